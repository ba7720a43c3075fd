// The melody on a staff, timed: a chant of 2,000 syllables (two neumes of three notes a
// syllable, a third of the notes lettered) laid out as data, and the staff window after
// an edit: the chant laid out afresh and the systems in view painted, as the window does
// when its chant changes. Goal: the window redrawn within 16 ms. Then the staff of a
// chant of 30,000 syllables written out as drawing operations (what `chant-tool render
// --staff --ops` does), without holding its layout.
//
// Usage: bench_ui_staff [RUNS]   (default 15; the median and the slowest run are shown,
// by CPU time of the thread and by the clock)
#include "bench/step_timer.h"
#include "bench/synthetic_collection.h"
#include "catalogue/font_registry.h"
#include "render/recording_surface.h"
#include "staff/paint_staff.h"
#include "staff/ui/staff_window.h"

#include <QApplication>
#include <QCoreApplication>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace chant;
using chantbench::StepTimer;

namespace {

struct Figures {
    std::vector<double> cpu;
    std::vector<double> wall;
    void add(const StepTimer& t) {
        cpu.push_back(static_cast<double>(t.cpuNs()) / 1e6);
        wall.push_back(static_cast<double>(t.wallNs()) / 1e6);
    }
    static double median(std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0 : v[v.size() / 2];
    }
    static double slowest(const std::vector<double>& v) {
        return v.empty() ? 0 : *std::max_element(v.begin(), v.end());
    }
    void print(const char* what) const {
        std::printf("%-58s cpu median %7.2f ms, slowest %7.2f; clock median %7.2f, slowest %7.2f\n",
                    what, median(cpu), slowest(cpu), median(wall), slowest(wall));
    }
};

class Discard : public SurfaceOpSink {
public:
    void add(const SurfaceOp& op) override {
        ++count;
        bytes += op.text.size();
    }
    long long count = 0;
    long long bytes = 0;
};

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication app(argc, argv);
    registerNeumeFonts(QCoreApplication::applicationDirPath());
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    NeumeCatalogue catalogue;
    if (!chantbench::readBenchCatalogue(catalogue))
        return 1;
    // The neume font draws the notes.
    catalogue.glyphFontName = QStringLiteral("Sangall Neumes");
    Chant chant = chantbench::makeCollection(1, 2000).front();

    Figures data;
    for (int r = 0; r < runs; ++r) {
        RecordingSurface metrics(9930, 10000);
        StepTimer t;
        const StaffLayout layout = layOutStaff(chant, 1, catalogue, StaffGeometry::display(9930),
                                               metrics);
        data.add(t);
        if (r == 0)
            std::printf("2,000 syllables: %zu systems, %d notes\n", layout.systems.size(),
                        layout.noteCount());
    }
    data.print("layout as data, 2,000 syllables");

    StaffWindow window(catalogue);
    window.resize(662, 600);
    window.show();
    window.showChant(chant, 1);
    window.picture()->repaint();
    Figures redraw;
    for (int r = 0; r < runs; ++r) {
        // An edit: one letter changed in the middle of the chant.
        Note& note = chant.syllable(1000).neume(1).note(1);
        note.mark = note.mark == 'g' ? 'h' : 'g';
        StepTimer t;
        window.showChant(chant, 1);
        window.picture()->repaint();
        redraw.add(t);
    }
    redraw.print("window after an edit (layout + paint), 2,000 syllables");

    const Chant longChant = chantbench::makeCollection(1, 30000).front();
    Figures ops;
    for (int r = 0; r < std::min(runs, 5); ++r) {
        RecordingSurface surface(9930, 19650);
        Discard sink;
        surface.setSink(&sink);
        StepTimer t;
        displayStaff(surface, catalogue, longChant, 1);
        ops.add(t);
        if (r == 0)
            std::printf("30,000 syllables: %lld operations\n", sink.count);
    }
    ops.print("drawing operations, 30,000 syllables");
    return 0;
}

// Time of laying out a long chant: 2,000 syllables of two neumes of three notes each, as
// data alone, laid out and drawn on the recording surface, and on the display window's
// raster image (CanvasSurface, drawing with the fonts), for the neume display and the notes
// display. (The lines keep the names they had when layout and drawing were one function.)
// Goal: a whole neume display on the raster image in under 50 ms.
//
// Usage: bench_layout [REPEATS]   (default 15; the median and the fastest run are shown)
#include "catalogue/font_registry.h"
#include "catalogue/neume_catalogue.h"
#include "model/vocabularies.h"
#include "render/displayed_neumes.h"
#include "render/paint_chant.h"
#include "render/qt/canvas_surface.h"
#include "render/recording_surface.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace chant;

namespace {

constexpr int kSyllables = 2000;
constexpr int kNeumesPerSyllable = 2;
constexpr int kNotesPerNeume = 3;
constexpr int kNeumes = kSyllables * kNeumesPerSyllable;

NeumeCatalogue benchCatalogue() {
    NeumeCatalogue c;
    c.reset(8);
    c.glyphFontName = QStringLiteral("Sangall Neumes");
    for (int t = 1; t <= 8; ++t) {
        c.neumeNames[t] = QStringLiteral("type%1").arg(t);
        c.glyphCodes[static_cast<size_t>(t)][2] = static_cast<qint16>(40 + 3 * t);      // plain
        c.glyphCodes[static_cast<size_t>(t)][0] = static_cast<qint16>(41 + 3 * t);      // liq.
        Neume tmpl = blankNeume();
        tmpl.typeIndex = static_cast<qint16>(t);
        tmpl.notes.assign(kNotesPerNeume, Note{RelPos::Up, NoteLength::Normal, 0});
        c.neumeTemplates[static_cast<size_t>(t)] = tmpl;
    }
    return c;
}

Chant benchChant() {
    static const char* const texts[] = {"Al", "le", "lu", "ia", "Pu", "er", "na", "tus",
                                        "est", "no", "bis", "Do", "mi", "nus", "dix", "it"};
    Chant chant;
    chant.fullName = QStringLiteral("Benchmark chant");
    for (int i = 0; i < kSyllables; ++i) {
        Syllable s;
        s.text = QString::fromLatin1(texts[i % 16]);
        s.verse = i % 40 == 0;
        s.phrase = i % 10 == 0;
        for (int j = 0; j < kNeumesPerSyllable; ++j) {
            Neume n = blankNeume();
            n.typeIndex = static_cast<qint16>(1 + (i + j) % 8);
            n.liquescent = (i + j) % 7 == 0;
            n.intervals = (i % 5 == 0) ? QStringLiteral("2") : QString();
            for (int k = 0; k < kNotesPerNeume; ++k)
                n.notes.push_back(Note{relPosAt((i + k) % kRelPosCount),
                                       noteLengthAt(k % kNoteLengthCount),
                                       static_cast<qint16>(k == 0 ? 'a' + i % 16 : 0)});
            s.neumes.push_back(n);
        }
        chant.syllables.push_back(s);
    }
    return chant;
}

struct Timing {
    double median = 0;
    double fastest = 0;
};

Timing timeRuns(int repeats, const std::function<void()>& run) {
    std::vector<double> ms;
    for (int r = 0; r < repeats; ++r) {
        QElapsedTimer timer;
        timer.start();
        run();
        ms.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return Timing{ms[ms.size() / 2], ms.front()};
}

void report(const char* what, const Timing& t) {
    std::printf("%-52s median %8.2f ms  fastest %8.2f ms  per neume %6.2f us\n", what,
                t.median, t.fastest, t.median * 1000.0 / kNeumes);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    const QStringList families = registerNeumeFonts(QString());
    std::printf("neume fonts: %s\n", qPrintable(families.join(QStringLiteral(", "))));

    const NeumeCatalogue catalogue = benchCatalogue();
    const Chant chant = benchChant();
    std::printf("chant: %d syllables, %d neumes, %d notes; %d runs each\n", kSyllables,
                kNeumes, kNeumes * kNotesPerNeume, repeats);

    for (const bool notes : {false, true}) {
        const char* display = notes ? "notes display" : "neume display";
        std::printf("\n%s\n", display);
        DisplayedNeumeTable table;

        report("layOutChant alone (the layout as data)", timeRuns(repeats, [&] {
                   const RecordingSurface metrics(9930, 19650);
                   layOutChant(chant, catalogue, PageGeometry::display(9930, notes), metrics);
               }));

        report("layoutChant, recording surface", timeRuns(repeats, [&] {
                   RecordingSurface surface(9930, notes ? 9630 : 19650);
                   displayChant(surface, catalogue, chant, notes, &table);
               }));

        // What the window then shows first: its top, painted from the canvas into a
        // screen-sized image, as the window's paint event does.
        QImage screen(662, 1310, QImage::Format_RGB32);
        const auto paintTop = [&screen](CanvasSurface& canvas) {
            QPainter painter(&screen);
            canvas.paintPicture(painter, screen.rect());
        };

        // As the program does it: the window's canvas is kept, cleared and drawn again.
        CanvasSurface kept(9930, notes ? 9630 : 19650);
        kept.setUnmergedFaces({catalogue.glyphFontName});
        report("layoutChant + paint, raster (window kept, redrawn)", timeRuns(repeats, [&] {
                   displayChant(kept, catalogue, chant, notes, &table);
                   paintTop(kept);
               }));

        report("layoutChant + paint, raster (new window each time)", timeRuns(repeats, [&] {
                   CanvasSurface fresh(9930, notes ? 9630 : 19650);
                   fresh.setUnmergedFaces({catalogue.glyphFontName});
                   displayChant(fresh, catalogue, chant, notes, &table);
                   paintTop(fresh);
               }));
        std::printf("window height after the layout: %.0f twips (%d x %d pixels)\n",
                    static_cast<double>(kept.height()), kept.pixelSize().width(),
                    kept.pixelSize().height());
    }
    return 0;
}

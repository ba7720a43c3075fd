// Speed of the entry line in the started program, on a chant of 2,000 syllables (or as
// many as asked): a line typed into the entry line key by key, then Enter, until the new
// syllable is shown (the data-entry window painted).
//
// Prints, over RUNS lines each, by wall clock and by the CPU time of the thread, the
// fastest, the median and the slowest Enter (the goal: under 16 ms; on a shared machine
// the slowest wall-clock time also holds the waits for a core, which the CPU time does
// not), and the slowest single key of the typing, for lines entered after the chant's
// first syllable (every syllable after it moves) and after its last.
//
// The program starts as `chant-entry FILE` does, with the catalogue and NABC table beside
// this benchmark (build/bin), on the offscreen platform unless another is asked for.
// Usage: bench_ui_entry_line [SYLLABLES [RUNS]]
#include "app/main_frame.h"
#include "app/startup.h"
#include "model/silent_prompter.h"
#include "bench/step_timer.h"
#include "bench/synthetic_collection.h"
#include "catalogue/catalogue_loader.h"
#include "entry/ui/data_entry_window.h"
#include "entry/ui/entry_line_field.h"
#include "files/chant_file.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace chant;
using namespace chantbench;

namespace {

double ms(qint64 ns) { return static_cast<double>(ns) / 1e6; }

void key(QWidget* to, int code, const QString& text) {
    QKeyEvent down(QEvent::KeyPress, code, Qt::NoModifier, text);
    QKeyEvent up(QEvent::KeyRelease, code, Qt::NoModifier, text);
    QApplication::sendEvent(to, &down);
    QApplication::sendEvent(to, &up);
}

struct Slowest {
    qint64 wall = 0;
    qint64 cpu = 0;
    void add(const StepTimer& timer) {
        wall = std::max(wall, timer.wallNs());
        cpu = std::max(cpu, timer.cpuNs());
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int syllables = argc > 1 ? std::atoi(argv[1]) : 2000;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 20;
    if (syllables < 1 || syllables > kMaxCount - 2 * 1000 || runs < 1 || runs > 1000) {
        std::fprintf(stderr, "usage: bench_ui_entry_line [SYLLABLES [RUNS]]\n");
        return 2;
    }

    const QString appPath = QCoreApplication::applicationDirPath();
    NeumeCatalogue catalogue;
    ReadError error;
    if (!readCatalogueFile(appPath + QStringLiteral("/neumes.dat"), catalogue, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error.toString()));
        return 1;
    }
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("long.cht"));
    QString why;
    if (!folder.isValid() ||
        !writeChantFile(file, makeCollection(1, syllables), catalogue, &why)) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(file), qPrintable(why));
        return 1;
    }
    SilentPrompter prompter(Answer::Ok);
    std::unique_ptr<Program> program =
        startProgram(AppPaths::at(folder.path(), appPath), prompter, {file});
    if (!program || program->store.chantCount() != 1) {
        std::fprintf(stderr, "the program did not start with the chant\n");
        return 1;
    }
    DataEntryWindow* form = program->dataEntryWindow();
    program->frame()->activateWindow();
    QApplication::setActiveWindow(program->frame());
    QCoreApplication::processEvents();
    form->onEntryLine();  // Ctrl+E
    EntryLineField* line = form->entryLine();

    std::printf("chant of %d syllables; %d lines each; wall clock [CPU time of the thread]\n",
                syllables, runs);
    const QString text = QStringLiteral("tus pe:gl cl.c:lk vi>:ml");
    for (const bool atEnd : {false, true}) {
        if (atEnd)
            form->findChild<QPushButton*>(QStringLiteral("SEnd"))->click();  // Last
        Best fastest;
        Slowest slowest;
        std::vector<qint64> walls;
        std::vector<qint64> cpus;
        Slowest slowestKey;
        for (int run = 0; run < runs; ++run) {
            line->setFocus();
            for (const QChar c : text) {
                StepTimer keyTimer;
                key(line, c == u' ' ? Qt::Key_Space : Qt::Key_unknown, QString(c));
                slowestKey.add(keyTimer);
            }
            StepTimer timer;
            key(line, Qt::Key_Return, QStringLiteral("\r"));
            form->repaint();  // the new syllable on the screen
            fastest.add(timer);
            slowest.add(timer);
            walls.push_back(timer.wallNs());
            cpus.push_back(timer.cpuNs());
            if (!line->text().isEmpty()) {
                std::fprintf(stderr, "the line was not entered: %s\n",
                             qPrintable(form->entryLineMessage()->text()));
                return 1;
            }
        }
        const int count = program->store.chant(1).syllableCount();
        std::sort(walls.begin(), walls.end());
        std::sort(cpus.begin(), cpus.end());
        std::printf("Enter after the %s syllable: fastest %6.2f ms [%6.2f], median %6.2f ms "
                    "[%6.2f], slowest %6.2f ms [%6.2f] (goal: under 16 ms)\n"
                    "    slowest key %5.2f ms [%5.2f]; the chant now has %d syllables\n",
                    atEnd ? "last " : "first", ms(fastest.wall), ms(fastest.cpu),
                    ms(walls[walls.size() / 2]), ms(cpus[cpus.size() / 2]), ms(slowest.wall),
                    ms(slowest.cpu), ms(slowestKey.wall), ms(slowestKey.cpu), count);
    }
    program.reset();
    return 0;
}

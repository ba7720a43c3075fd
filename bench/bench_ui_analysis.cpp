// Speed of the Check Letters, Search and Statistics windows and of the letter marks of a
// note-entry page, on the synthetic collection (by default 3,000 chants of 60 syllables).
//
// Prints, best of several runs, by wall clock and by the CPU time of the thread:
//   - a search typed into the search panel, from the query to the list painted with its
//     visible rows (the first one builds the index; the others reuse it), with the number
//     of excerpts that were made;
//   - the letter check of every chant listed and painted;
//   - the statistics of the collection as table and chart;
//   - the letter marks and lettered count of one note-entry page after a letter is typed,
//     on a chant of 60 and of 3,000 syllables.
//
// Runs on the offscreen platform unless another is asked for.
// Usage: bench_ui_analysis [CHANTS [SYLLABLES]]
#include "analysis/ui/letter_check_window.h"
#include "analysis/ui/place_list_view.h"
#include "analysis/ui/search_panel.h"
#include "analysis/ui/statistics_window.h"
#include "model/silent_prompter.h"
#include "bench/step_timer.h"
#include "bench/synthetic_collection.h"
#include "catalogue/catalogue_loader.h"
#include "model/prompter.h"
#include "noteentry/ui/letter_marks.h"
#include "entry/chant_document.h"
#include "model/app_paths.h"
#include "noteentry/ui/note_entry.h"
#include "noteentry/ui/note_entry_window.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

#include <cstdio>
#include <cstdlib>

using namespace chant;
using namespace chantbench;

namespace {

constexpr int kRuns = 5;

double ms(qint64 ns) { return static_cast<double>(ns) / 1e6; }

void report(const char* what, const Best& best, const QString& extra = {}) {
    std::printf("%-44s %8.2f ms [%8.2f ms]%s\n", what, ms(best.wall), ms(best.cpu),
                qPrintable(extra));
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    CollectionSize size;
    if (!collectionSizeFromArgs(argc, argv, "bench_ui_analysis", size))
        return 2;
    const int chantCount = size.chants;
    const int syllableCount = size.syllables;
    NeumeCatalogue catalogue;
    if (!readBenchCatalogue(catalogue))
        return 1;
    ChantStore store;
    store.chants = makeCollection(chantCount, syllableCount);
    store.currentChant = 1;
    std::printf("collection: %d chants x %d syllables x 2 neumes x 3 notes\n", chantCount,
                syllableCount);
    std::printf("best of %d runs; wall clock [CPU time of the thread]\n", kRuns);

    // ---- Search panel ----
    SearchPanel panel(store, catalogue);
    panel.resize(900, 500);
    panel.show();
    QCoreApplication::processEvents();
    auto* kind = panel.findChild<QComboBox*>(QStringLiteral("SearchKind"));
    const auto searchOnce = [&](int kindIndex, const char* text) {
        kind->setCurrentIndex(kindIndex);
        panel.queryEdit()->setText(QString::fromLatin1(text));
        panel.search();
        panel.results()->viewport()->repaint();  // the visible rows' excerpts
    };
    {
        Best first;
        for (int run = 0; run < kRuns; ++run) {
            panel.chantsChanged();  // the index is built again
            StepTimer timer;
            searchOnce(0, "kyrie");
            first.add(timer);
        }
        report("search panel: first search (index built)", first,
               QStringLiteral("  %1 index builds").arg(panel.indexBuilds()));
    }
    struct Query {
        int kind;
        const char* text;
    };
    const Query queries[] = {{0, "kyrie"}, {0, "e"},     {1, "pes clivis"},
                             {2, "+ + -"}, {3, "fgf"}, {3, "cdefg"}};
    for (const Query& q : queries) {
        Best best;
        for (int run = 0; run < kRuns; ++run) {
            StepTimer timer;
            searchOnce(q.kind, q.text);
            best.add(timer);
        }
        const QString label = QStringLiteral("search panel: %1 \"%2\"")
                                  .arg(kind->itemText(q.kind), QString::fromLatin1(q.text));
        report(label.toUtf8().constData(), best,
               QStringLiteral("  %1 matches, %2 excerpts made")
                   .arg(panel.resultModel().rowCount())
                   .arg(panel.resultModel().excerptsMade()));
    }

    // ---- Check Letters, all chants ----
    {
        LetterCheckWindow window(store);
        window.resize(900, 500);
        window.show();
        window.findChild<QComboBox*>(QStringLiteral("Scope"))->setCurrentIndex(1);
        Best best;
        for (int run = 0; run < kRuns; ++run) {
            StepTimer timer;
            window.check();
            window.list()->viewport()->repaint();
            best.add(timer);
        }
        report("check letters: all chants listed", best,
               QStringLiteral("  %1 rows").arg(window.rows().rowCount()));
    }

    // ---- Statistics, all chants ----
    {
        SilentPrompter prompter(Answer::Ok);
        StatisticsWindow window(store, catalogue, prompter, QString());
        window.resize(900, 500);
        window.show();
        window.findChild<QComboBox*>(QStringLiteral("Scope"))->setCurrentIndex(1);
        Best best;
        for (int run = 0; run < kRuns; ++run) {
            StepTimer timer;
            window.refresh();
            window.repaint();
            best.add(timer);
        }
        report("statistics: all chants, table and chart", best);
    }

    // ---- Letter marks of a note-entry page ----
    for (int length : {60, 3000}) {
        SilentPrompter prompter(Answer::Ok);
        AppPaths paths;
        ChantDocument document(catalogue, paths, prompter);
        ChantStore& one = document.store();
        one.chants = makeCollection(1, length);
        one.currentChant = 1;
        NoteEntry entry(document, [](NoteEntryWindow* window) { window->show(); });
        entry.enterNotes();
        NoteEntryWindow* page = entry.window();
        if (!page || page->letterBoxes().empty()) {
            std::fprintf(stderr, "no note-entry page\n");
            return 1;
        }
        LetterBox* box = page->letterBoxes().front();
        Best best;
        for (int run = 0; run < kRuns; ++run) {
            box->setText(run % 2 ? QStringLiteral("f") : QStringLiteral("g"));  // not stored
            StepTimer timer;
            showLetterAgreement(one.chant(1), *page);
            best.add(timer);
        }
        const QByteArray label =
            QStringLiteral("letter marks: a page of a %1-syllable chant").arg(length).toUtf8();
        report(label.constData(), best,
               QStringLiteral("  %1 boxes").arg(page->letterBoxes().size()));
    }
    return 0;
}

// Speed of the search, the letter check and the statistics over a large collection.
//
// Generates the synthetic collection of bench_chant_files (by default 3,000 chants of 60
// syllables, two neumes a syllable, three notes a neume: 1,080,000 notes) and prints, best
// of several runs, by wall clock and by the CPU time of the thread:
//   - building the search index once for the collection;
//   - each kind of query through the index, alone and with the excerpts of every match
//     (what chant-tool search and the search panel make of it);
//   - the letter check of every chant (disagreements and lettered count);
//   - the statistics of the collection.
// Goal: a query under 50 ms.
//
// Usage: bench_analysis [CHANTS [SYLLABLES]]
#include "analysis/letter_check.h"
#include "analysis/search_index.h"
#include "analysis/statistics.h"
#include "bench/step_timer.h"
#include "bench/synthetic_collection.h"
#include "catalogue/catalogue_loader.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

using namespace chant;
using namespace chantbench;

namespace {

constexpr int kRuns = 5;

double ms(qint64 ns) { return static_cast<double>(ns) / 1e6; }

void report(const char* what, const Best& best, const char* extra = "") {
    std::printf("%-44s %8.2f ms [%8.2f ms]%s\n", what, ms(best.wall), ms(best.cpu), extra);
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    CollectionSize size;
    if (!collectionSizeFromArgs(argc, argv, "bench_analysis", size))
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

    Best build;
    SearchIndex index;
    for (int run = 0; run < kRuns; ++run) {
        StepTimer timer;
        index = SearchIndex(store);
        build.add(timer);
    }
    report("search index: build", build);

    struct Query {
        SearchKind kind;
        const char* text;
        bool transpose;
    };
    const Query queries[] = {
        {SearchKind::Text, "kyrie", false},
        {SearchKind::Text, "alleluia", false},
        {SearchKind::Text, "e", false},
        {SearchKind::Neumes, "pes clivis", false},
        {SearchKind::Neumes, "pes * torculus", false},
        {SearchKind::Contour, "+ + -", false},
        {SearchKind::Contour, "* .5+ * .5-", false},
        {SearchKind::Letters, "fgf", false},
        {SearchKind::Letters, "fgf", true},
        {SearchKind::Letters, "cdefg", true},
    };
    for (const Query& q : queries) {
        QString problem;
        const auto query = parseSearchQuery(q.kind, QString::fromLatin1(q.text), catalogue,
                                            q.transpose, &problem);
        if (!query) {
            std::fprintf(stderr, "%s\n", qPrintable(problem));
            return 1;
        }
        Best search, withExcerpts;
        size_t hitCount = 0;
        for (int run = 0; run < kRuns; ++run) {
            StepTimer timer;
            const std::vector<SearchHit> hits = index.search(*query);
            search.add(timer);
            timer.restart();
            const std::vector<SearchHit> again = index.search(*query);
            qsizetype excerptChars = 0;
            for (const SearchHit& hit : again)
                excerptChars += searchExcerpt(store, catalogue, *query, hit).size();
            withExcerpts.add(timer);
            hitCount = hits.size();
            if (excerptChars < 0)
                return 1;
        }
        const QByteArray label = (searchKindName(q.kind) + QStringLiteral(" \"") +
                                  QString::fromLatin1(q.text) + QLatin1Char('"') +
                                  (q.transpose ? QStringLiteral(" transposed") : QString()))
                                     .toUtf8();
        const QByteArray hits = QStringLiteral("  %1 matches").arg(hitCount).toUtf8();
        report(("search " + label).constData(), search, hits.constData());
        report("  with the excerpt of every match", withExcerpts);
    }

    Best check;
    LetterCheck letters;
    for (int run = 0; run < kRuns; ++run) {
        StepTimer timer;
        letters = checkAllLetters(store);
        check.add(timer);
    }
    const QByteArray checkNote = QStringLiteral("  %1, %2 disagreements")
                                     .arg(letterCountText(letters.count))
                                     .arg(letters.disagreements.size())
                                     .toUtf8();
    report("letter check of every chant", check, checkNote.constData());

    Best statistics;
    qint64 counted = 0;
    for (int run = 0; run < kRuns; ++run) {
        StepTimer timer;
        counted = collectionStatistics(store, catalogue).notes;
        statistics.add(timer);
    }
    const QByteArray statisticsNote = QStringLiteral("  %1 notes").arg(counted).toUtf8();
    report("statistics of the collection", statistics, statisticsNote.constData());
    return 0;
}

// Speed of the interchange formats: a collection exported to MEI, one long chant exported
// to GABC and imported back.
//
// Uses the synthetic collection the other benchmarks measure (synthetic_collection.h: by
// default 3,000 chants of 60 syllables, two neumes a syllable, three notes a neume, a
// third of the notes with a letter) with its catalogue, and the NABC table shipped beside
// this program in the build's bin folder (it names the same neume types). Prints, for the
// best of five runs, by wall clock and by the CPU time of the thread:
//   - MEI: exporting the whole collection to bytes, and writing the file;
//   - GABC: exporting one chant of 2,000 syllables, and importing the score back (the
//     chant must come back whole);
//   - scholars' GABC: importing a score of 2,000 syllables written as scholars write NABC
//     (significant letters, liquescence, modifiers, punctis, joins, pitch descriptors,
//     spacing, clef changes), every descriptor read by the table's rules.
// Goals: the collection exports to MEI in well under a second; the scholars' score
// imports in well under 50 ms.
//
// Usage: bench_interchange [CHANTS [SYLLABLES [GABC_SYLLABLES]]]
#include "bench/step_timer.h"
#include "bench/synthetic_collection.h"
#include "catalogue/catalogue_loader.h"
#include "interchange/mei_table.h"
#include "files/file_saver.h"
#include "interchange/gabc_reader.h"
#include "interchange/gabc_writer.h"
#include "interchange/mei_writer.h"
#include "interchange/nabc_table.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

using namespace chant;
using namespace chantbench;

namespace {

constexpr int kRuns = 5;

// A score of `syllables` syllables with dense NABC, the way a transcription of a St. Gall
// manuscript is written.
QByteArray scholarScore(int syllables) {
    static const char* const groups[] = {
        "(f|ta>)",        "(fgf|to>lsc2)",    "(gh|pe-lsc2lst3)", "(hg|cl-lst2)",
        "(gi|pe>1lsc3)",  "(ih|clMlsx1)",     "(h|vihk)",         "(hjh|toS1lsc4lst3)",
        "(ghgf|pesu2)",   "(fe|cl~)",         "(hgfed|visu3lse7)", "(fghg|pe!clsu1)",
        "(hg/fe|clhg`clhe)", "(f|//pulti2)",  "(fhg|ql!cl)",      "(efgf|peppt1su1)"};
    QByteArray out = "name: Scholars' score;\nnabc-lines: 1;\n%%\n(c4) ";
    out.reserve(syllables * 24);
    for (int i = 0; i < syllables; ++i) {
        if (i % 200 == 199)
            out += i % 400 == 199 ? "(c3) " : "(c4) ";
        if (i % 12 == 11)
            out += "(;)\n";
        out += "syl";
        out += groups[i % 16];
        out += ' ';
    }
    out += "(::)\n";
    return out;
}

void print(const Best& best, const char* step, qsizetype bytes) {
    const auto ms = [](qint64 ns) { return static_cast<double>(ns) / 1e6; };
    const auto mbps = [&](qint64 ns) {
        return (static_cast<double>(bytes) / 1e6) / (static_cast<double>(ns) / 1e9);
    };
    std::printf("%-38s %8.1f ms wall %8.1f ms CPU  %7.1f MB/s wall %7.1f MB/s CPU\n", step,
                ms(best.wall), ms(best.cpu), mbps(best.wall), mbps(best.cpu));
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const int chantCount = argc > 1 ? std::atoi(argv[1]) : 3000;
    const int syllableCount = argc > 2 ? std::atoi(argv[2]) : 60;
    const int longSyllables = argc > 3 ? std::atoi(argv[3]) : 2000;
    if (chantCount < 1 || chantCount > kMaxCount || syllableCount < 1 ||
        syllableCount > kMaxCount || longSyllables < 1 || longSyllables > kMaxCount) {
        std::fprintf(stderr, "usage: bench_interchange [CHANTS [SYLLABLES [GABC_SYLLABLES]]]\n");
        return 2;
    }
    NeumeCatalogue catalogue;
    NabcTable table;
    MeiTable meiTable;
    ReadError error;
    const QString tablePath =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("neumes.nabc"));
    if (!parseCatalogue(kCatalogue, QStringLiteral("bench catalogue"), catalogue, &error) ||
        !readNabcTableFile(tablePath, table, &error) ||
        !loadMeiTableFor(tablePath, meiTable, nullptr, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error.toString()));
        return 1;
    }

    const std::vector<Chant> chants = makeCollection(chantCount, syllableCount);
    std::vector<MeiChant> list;
    for (int c = 0; c < chantCount; ++c)
        list.push_back({c + 1, &chants[static_cast<size_t>(c)]});
    const Chant longChant = makeCollection(1, longSyllables).front();

    QTemporaryDir dir;
    Best meiExport;
    Best meiWrite;
    qsizetype meiBytes = 0;
    for (int run = 0; run < kRuns; ++run) {
        StepTimer timer;
        const MeiExport mei = exportMei(list, catalogue, meiTable, QStringLiteral("bench"));
        meiExport.add(timer);
        meiBytes = mei.text.size();
        timer.restart();
        QString writeError;
        if (!saveFile(dir.filePath(QStringLiteral("bench.mei")), mei.text, &writeError)) {
            std::fprintf(stderr, "%s\n", qPrintable(writeError));
            return 1;
        }
        meiWrite.add(timer);
    }

    Best gabcExport;
    Best gabcImport;
    qsizetype gabcBytes = 0;
    for (int run = 0; run < kRuns; ++run) {
        StepTimer timer;
        const GabcExport gabc = exportGabc(longChant, catalogue, table);
        gabcExport.add(timer);
        gabcBytes = gabc.text.size();
        timer.restart();
        GabcImport back;
        if (!importGabc(gabc.text, QStringLiteral("bench.gabc"), catalogue, table, back, &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error.toString()));
            return 1;
        }
        gabcImport.add(timer);
        if (!(back.chant == longChant)) {
            std::fprintf(stderr, "the chant did not come back whole from GABC\n");
            return 1;
        }
    }

    const QByteArray scholars = scholarScore(longSyllables);
    Best scholarsImport;
    for (int run = 0; run < kRuns; ++run) {
        StepTimer timer;
        GabcImport read;
        if (!importGabc(scholars, QStringLiteral("scholars.gabc"), catalogue, table, read,
                        &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error.toString()));
            return 1;
        }
        scholarsImport.add(timer);
        if (read.chant.syllableCount() != longSyllables) {
            std::fprintf(stderr, "the scholars' score did not come in whole\n");
            return 1;
        }
    }

    std::printf("collection: %d chants of %d syllables (%d notes); MEI %.1f MB\n", chantCount,
                syllableCount, chantCount * syllableCount * 6, static_cast<double>(meiBytes) / 1e6);
    print(meiExport, "MEI export (to bytes)", meiBytes);
    print(meiWrite, "MEI file written", meiBytes);
    std::printf("long chant: %d syllables; GABC %.1f kB\n", longSyllables,
                static_cast<double>(gabcBytes) / 1e3);
    print(gabcExport, "GABC export", gabcBytes);
    print(gabcImport, "GABC import (chant comes back whole)", gabcBytes);
    std::printf("scholars' score: %d syllables of dense NABC; GABC %.1f kB\n", longSyllables,
                static_cast<double>(scholars.size()) / 1e3);
    print(scholarsImport, "GABC import, scholars' NABC", scholars.size());
    return 0;
}

// Speed of the interchange formats: a collection exported to MEI, one long chant exported
// to GABC and imported back.
//
// Generates a deterministic synthetic collection as bench_chant_files does (by default
// 3,000 chants of 60 syllables, two neumes a syllable, three notes a neume, letters on a
// third of the notes), with the shipped catalogue and NABC table (beside this program in
// the build's bin folder), and prints for the best of several runs, by wall clock and by
// the CPU time of the thread:
//   - MEI: exporting the whole collection to bytes, and writing the file;
//   - GABC: exporting one chant of 2,000 syllables, and importing the score back (the
//     chant must come back whole).
// Goal: the collection exports to MEI in well under a second.
//
// Usage: bench_interchange [CHANTS [SYLLABLES [GABC_SYLLABLES]]]
#include "catalogue/catalogue_loader.h"
#include "interchange/gabc_reader.h"
#include "interchange/gabc_writer.h"
#include "interchange/interchange_files.h"
#include "interchange/mei_writer.h"
#include "interchange/nabc_table.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

#if defined(Q_OS_UNIX)
#include <time.h>
#endif

using namespace chant;

namespace {

constexpr int kRuns = 5;

const char* const kSyllables[] = {"Al", "le", "lu", "ia", "Do", "mi", "nus", "san", "ctus",
                                  "glo", "ri", "a", "in", "ex", "cel", "sis", "De", "o",
                                  "Ky", "ri", "e", "e", "lei", "son", "Chri", "ste", "pa", "ter"};

struct Random {
    quint32 state = 12345;
    int below(int n) {
        state = state * 1664525u + 1013904223u;
        return static_cast<int>((state >> 8) % static_cast<quint32>(n));
    }
};

Chant makeChant(Random& random, int number, int syllableCount, const NeumeCatalogue& catalogue) {
    Chant chant;
    chant.fullName = QStringLiteral("Chant %1 of the synthetic collection").arg(number);
    chant.shortName = QStringLiteral("C%1").arg(number);
    chant.syllables.resize(static_cast<size_t>(syllableCount));
    const int base = random.below(6);
    for (int s = 0; s < syllableCount; ++s) {
        Syllable& syllable = chant.syllables[static_cast<size_t>(s)];
        syllable.text = QString::fromLatin1(kSyllables[random.below(int(std::size(kSyllables)))]);
        syllable.verse = s % 20 == 0;
        syllable.phrase = s % 5 == 0;
        syllable.neumes.resize(2);
        for (Neume& neume : syllable.neumes) {
            neume.typeIndex = static_cast<qint16>(1 + random.below(catalogue.neumeTypeCount));
            neume.liquescent = random.below(10) == 0;
            const int detail = random.below(10);
            if (detail < 6) {
                neume.details = TaggedValue::integer(0);
            } else if (detail < 9) {
                neume.details = TaggedValue::integer(static_cast<qint16>(detail - 5));
            } else {
                neume.detailKind = 1;
                neume.details = TaggedValue::text(QStringLiteral("c1tel"));
            }
            if (random.below(4) == 0)
                neume.intervals = QStringLiteral("a2");
            neume.notes.resize(3);
            for (Note& note : neume.notes) {
                note.relPos = static_cast<qint16>(random.below(10));
                note.length = static_cast<qint16>(random.below(3));
                note.mark = random.below(3) == 0
                                ? static_cast<qint16>("abcdefghiklmnop"[base + random.below(9)])
                                : qint16(0);
            }
        }
    }
    return chant;
}

class StepTimer {
public:
    StepTimer() { restart(); }
    void restart() {
        wall_.start();
        cpuStart_ = cpuNow();
    }
    qint64 wallNs() const { return wall_.nsecsElapsed(); }
    qint64 cpuNs() const { return cpuStart_ < 0 ? -1 : cpuNow() - cpuStart_; }

private:
    static qint64 cpuNow() {
#if defined(Q_OS_UNIX) && defined(CLOCK_THREAD_CPUTIME_ID)
        timespec t{};
        if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t) == 0)
            return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
#endif
        return -1;
    }
    QElapsedTimer wall_;
    qint64 cpuStart_ = 0;
};

struct Best {
    qint64 wall = -1;
    qint64 cpu = -1;
    void add(const StepTimer& timer) {
        const qint64 w = timer.wallNs();
        const qint64 c = timer.cpuNs();
        if (wall < 0 || w < wall)
            wall = w;
        if (c >= 0 && (cpu < 0 || c < cpu))
            cpu = c;
    }
    void print(const char* step, qsizetype bytes) const {
        const auto ms = [](qint64 ns) { return static_cast<double>(ns) / 1e6; };
        const auto mbps = [&](qint64 ns) {
            return (static_cast<double>(bytes) / 1e6) / (static_cast<double>(ns) / 1e9);
        };
        std::printf("%-34s %9.1f ms wall %9.1f ms CPU   %7.1f MB/s wall %7.1f MB/s CPU\n", step,
                    ms(wall), ms(cpu), mbps(wall), mbps(cpu));
    }
};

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
    const QString cataloguePath =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("neumes.dat"));
    NeumeCatalogue catalogue;
    NabcTable table;
    ReadError error;
    bool found = false;
    if (!readCatalogueFile(cataloguePath, catalogue, &error) ||
        !loadNabcTableFor(cataloguePath, table, &found, &error) || !found) {
        std::fprintf(stderr, "%s\n", qPrintable(found ? error.toString()
                                                      : QStringLiteral("no NABC table beside ") +
                                                            cataloguePath));
        return 1;
    }

    Random random;
    std::vector<Chant> chants;
    chants.reserve(static_cast<size_t>(chantCount));
    for (int c = 0; c < chantCount; ++c)
        chants.push_back(makeChant(random, c + 1, syllableCount, catalogue));
    std::vector<MeiChant> list;
    for (int c = 0; c < chantCount; ++c)
        list.push_back({c + 1, &chants[static_cast<size_t>(c)]});
    const Chant longChant = makeChant(random, 0, longSyllables, catalogue);

    QTemporaryDir dir;
    Best meiExport;
    Best meiWrite;
    qsizetype meiBytes = 0;
    for (int run = 0; run < kRuns; ++run) {
        StepTimer timer;
        const MeiExport mei = exportMei(list, catalogue, QStringLiteral("bench"));
        meiExport.add(timer);
        meiBytes = mei.text.size();
        timer.restart();
        QString writeError;
        if (!writeFileAtomically(dir.filePath(QStringLiteral("bench.mei")), mei.text, &writeError)) {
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

    std::printf("collection: %d chants of %d syllables (%d notes); MEI %.1f MB\n", chantCount,
                syllableCount, chantCount * syllableCount * 6, static_cast<double>(meiBytes) / 1e6);
    meiExport.print("MEI export (to bytes)", meiBytes);
    meiWrite.print("MEI file written", meiBytes);
    std::printf("long chant: %d syllables; GABC %.1f kB\n", longSyllables,
                static_cast<double>(gabcBytes) / 1e3);
    gabcExport.print("GABC export", gabcBytes);
    gabcImport.print("GABC import (chant comes back whole)", gabcBytes);
    return 0;
}

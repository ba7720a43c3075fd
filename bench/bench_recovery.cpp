// What recovery copies cost on a large collection (by default 3,000 chants of 60
// syllables, two neumes a syllable, three notes a neume):
//   - the look at the store's structure made at every change (is it a change of
//     structure, to be copied at once?);
//   - writing the copy: the chants all or nothing, synced to the disk, and its note;
//   - the next start's claim and read of a copy that was left behind.
// Goal: a change costs well under a millisecond; a copy of the large collection is
// written in well under a second, so that one every ten seconds goes unnoticed.
//
// Usage: bench_recovery [CHANTS [SYLLABLES]]
#include "bench/step_timer.h"
#include "bench/synthetic_collection.h"
#include "model/app_paths.h"
#include "recovery/recovery_folder.h"
#include "recovery/recovery_keeper.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

using namespace chant;
using namespace chantbench;

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    CollectionSize size;
    if (!collectionSizeFromArgs(argc, argv, "bench_recovery", size))
        return 2;
    NeumeCatalogue catalogue;
    if (!readBenchCatalogue(catalogue))
        return 1;
    QTemporaryDir dir;
    ChantStore store;
    store.chants = makeCollection(size.chants, size.syllables);
    store.currentChant = 1;
    AppPaths paths;
    paths.dataPath = dir.filePath(QStringLiteral("data"));
    paths.chantFilePath = dir.filePath(QStringLiteral("collection.cht"));
    const RecoveryFolder folder(paths.dataPath);
    constexpr int kRuns = 5;

    Best shape, write, claim;
    StoreShape seen;
    for (int run = 0; run < kRuns; ++run) {
        StepTimer timer;
        seen = StoreShape::of(store);
        shape.add(timer);
    }
    qint64 copyBytes = 0;
    {
        RecoveryKeeper keeper(folder, store, catalogue, paths);
        for (int run = 0; run < kRuns; ++run) {
            StepTimer timer;
            if (!keeper.writeCopy()) {
                std::fprintf(stderr, "the copy could not be written\n");
                return 1;
            }
            write.add(timer);
        }
        copyBytes = QFileInfo(keeper.copyPath()).size();
    }  // left behind, as after a crash
    for (int run = 0; run < kRuns; ++run) {
        std::vector<UnreadableCopy> unreadable;
        StepTimer timer;
        std::vector<RecoveredCopy> copies = folder.claimLeftCopies(catalogue, unreadable);
        claim.add(timer);
        if (copies.size() != 1 || copies[0].chants.size() != store.chants.size()) {
            std::fprintf(stderr, "the copy left behind was not found whole\n");
            return 1;
        }
        RecoveryFolder::release(copies[0]);
    }

    auto ms = [](qint64 ns) { return static_cast<double>(ns) / 1e6; };
    std::printf("collection: %zu chants of %zu syllables; copy %.1f MB\n", seen.chants,
                seen.syllables, static_cast<double>(copyBytes) / 1e6);
    std::printf("best of %d runs; ms by wall clock [by CPU time of the thread]\n", kRuns);
    std::printf("structure looked at, each change: %8.2f [%8.2f] ms\n", ms(shape.wall),
                ms(shape.cpu));
    std::printf("copy written (synced) and noted:  %8.2f [%8.2f] ms\n", ms(write.wall),
                ms(write.cpu));
    std::printf("left copy claimed and read:       %8.2f [%8.2f] ms\n", ms(claim.wall),
                ms(claim.cpu));
    return 0;
}

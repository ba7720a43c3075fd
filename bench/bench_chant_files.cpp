// Throughput of the chant file reader and writer, and the memory the loaded store takes.
//
// Generates a deterministic synthetic collection (by default 3,000 chants of 60 syllables,
// two neumes a syllable, three notes a neume), writes it through writeChantFile, reads it
// back through readChantFile and prints:
//   - write MB/s: serializing plus writing the file through QSaveFile;
//   - read MB/s: reading the file and parsing it into an empty store;
//   - store memory: heap bytes in use after the read minus before it (glibc's mallinfo2,
//     so malloc's own overhead counts), and the bytes found by walking the store (element
//     sizes times vector capacities plus text buffers, without malloc overhead).
// MB/s are given by wall clock and by the CPU time of the thread: on a shared machine the
// second shows what a step costs when it has a core to itself.
// Goals: read and write at least 150 MB/s, the store at most twice the file's size.
//
// Usage: bench_chant_files [CHANTS [SYLLABLES]]
#include "bench/step_timer.h"
#include "bench/synthetic_collection.h"
#include "catalogue/catalogue_loader.h"
#include "files/chant_file.h"

#include <QCoreApplication>
#include <QtGlobal>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <unordered_set>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
using namespace chant;
using namespace chantbench;

namespace {

// Heap bytes in use, malloc overhead included; -1 where that cannot be asked.
long long heapInUse() {
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long long>(info.uordblks + info.hblkhd);
#else
    return -1;
#endif
}

// Bytes the store holds, found by walking it: element sizes times vector capacities (a
// neume's notes only when they lie outside it), and each text buffer once (equal texts
// read from a file share one buffer).
class StoreWalk {
public:
    qsizetype bytes(const ChantStore& store) {
        qsizetype total = sizeof(ChantStore) + sizeof(Chant) * store.chants.capacity();
        for (const Chant& chant : store.chants) {
            total += text(chant.fullName) + text(chant.shortName);
            total += sizeof(Syllable) * chant.syllables.capacity();
            for (const Syllable& syllable : chant.syllables) {
                total += text(syllable.text) + sizeof(Neume) * syllable.neumes.capacity();
                for (const Neume& neume : syllable.neumes) {
                    total += text(neume.intervals);
                    if (!neume.notes.isInline())  // else the notes lie inside the neume
                        total += sizeof(Note) * neume.notes.capacity();
                    if (neume.details.isText())
                        total += text(neume.details.toText());
                }
            }
        }
        return total;
    }

private:
    // A text's buffer: a 16-byte header and its UTF-16 characters with a terminator; empty
    // texts hold no buffer.
    qsizetype text(const QString& value) {
        if (value.capacity() == 0 || !seen_.insert(value.constData()).second)
            return 0;
        return 16 + 2 * (value.capacity() + 1);
    }
    std::unordered_set<const QChar*> seen_;
};

double megabytesPerSecond(qsizetype bytes, qint64 nanoseconds) {
    return (static_cast<double>(bytes) / 1e6) / (static_cast<double>(nanoseconds) / 1e9);
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    CollectionSize size;
    if (!collectionSizeFromArgs(argc, argv, "bench_chant_files", size))
        return 2;
    const int chantCount = size.chants;
    const int syllableCount = size.syllables;

    NeumeCatalogue catalogue;
    if (!readBenchCatalogue(catalogue))
        return 1;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("collection.cht"));
    constexpr int kRuns = 5;

    Best write, serialize, read, parse;
    qsizetype fileSize = 0;
    ReadError error;
    {
        const std::vector<Chant> chants = makeCollection(chantCount, syllableCount);
        for (int run = 0; run < kRuns; ++run) {
            StepTimer timer;
            const QByteArray bytes = serializeChants(chants, catalogue);
            serialize.add(timer);
            fileSize = bytes.size();
            timer.restart();
            QString writeError;
            if (!writeChantFile(path, chants, catalogue, &writeError)) {
                std::fprintf(stderr, "%s\n", qPrintable(writeError));
                return 1;
            }
            write.add(timer);
            if (QFileInfo(path).size() != bytes.size()) {
                std::fprintf(stderr, "the written file differs from the serialized bytes\n");
                return 1;
            }
        }
    }

    for (int run = 0; run < kRuns; ++run) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return 1;
        const QByteArray data = file.readAll();
        file.close();
        std::vector<Chant> parsed;
        StepTimer timer;
        if (!parseChants(data, path, catalogue, parsed, {}, &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error.toString()));
            return 1;
        }
        parse.add(timer);
    }

    // The measured read: file and parse into an empty store, heap compared before and
    // after (the file's bytes are released by then, the store is alive).
    ChantStore store;
    const long long heapBefore = heapInUse();
    for (int run = 0; run < kRuns; ++run) {
        store = ChantStore();
        StepTimer timer;
        if (!readChantFile(path, catalogue, store, {}, &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error.toString()));
            return 1;
        }
        read.add(timer);
    }
    const long long heapAfter = heapInUse();
    const qsizetype walked = StoreWalk().bytes(store);

    auto rate = [fileSize](qint64 ns) {
        return ns > 0 ? megabytesPerSecond(fileSize, ns) : 0.0;
    };
    std::printf("collection: %d chants x %d syllables x 2 neumes x 3 notes, file %.1f MB\n",
                chantCount, syllableCount, static_cast<double>(fileSize) / 1e6);
    std::printf("best of %d runs; MB/s by wall clock [by CPU time of the thread]\n", kRuns);
    std::printf("write: %4.0f [%4.0f] MB/s  serialize + QSaveFile\n", rate(write.wall),
                rate(write.cpu));
    std::printf("       %4.0f [%4.0f] MB/s  serialize alone\n", rate(serialize.wall),
                rate(serialize.cpu));
    std::printf("read:  %4.0f [%4.0f] MB/s  file + parse into an empty store\n", rate(read.wall),
                rate(read.cpu));
    std::printf("       %4.0f [%4.0f] MB/s  parse alone\n", rate(parse.wall), rate(parse.cpu));
    if (heapBefore >= 0)
        std::printf("store: %.1f MB heap in use (%.2f x file size; mallinfo2 delta)\n",
                    static_cast<double>(heapAfter - heapBefore) / 1e6,
                    static_cast<double>(heapAfter - heapBefore) / static_cast<double>(fileSize));
    std::printf("store: %.1f MB by walking it (%.2f x file size; no malloc overhead)\n",
                static_cast<double>(walked) / 1e6,
                static_cast<double>(walked) / static_cast<double>(fileSize));
    return 0;
}

// The synthetic collection the benchmarks measure: a small catalogue of eight neume types
// and a deterministic generator of chants (every run makes the same chants), by default
// 3,000 chants of 60 syllables, two neumes a syllable, three notes a neume, a third of the
// notes with a letter a to p.
#pragma once

#include "catalogue/catalogue_loader.h"
#include "model/records.h"

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <cstdlib>

#include <iterator>
#include <vector>

namespace chantbench {

using namespace chant;

inline const QByteArray kCatalogue =
    "8,\"BenchNeumes\"\r\n"
    "\"virga\",0,1,0,0,33,34,35,36,37,\"+\"\r\n"
    "\"punctum\",0,1,0,0,38,39,40,41,42,\"-\"\r\n"
    "\"pes\",2,2,43,44,45,46,47,48,49,50,51,\"? +\"\r\n\"quadratus\",\"0 1\"\r\n"
    "\"rotundus\",\"1 0\"\r\n"
    "\"clivis\",0,2,52,0,53,54,55,56,57,\"? -\"\r\n"
    "\"torculus\",0,3,58,0,59,60,61,62,63,\"? + -\"\r\n"
    "\"porrectus\",0,3,64,0,65,66,67,68,69,\"? - +\"\r\n"
    "\"climacus\",0,3,70,0,71,72,73,74,75,\"? - -\"\r\n"
    "\"scandicus\",0,3,76,0,77,78,79,80,81,\"? + +\"\r\n";

// Reads kCatalogue into `catalogue`; false after saying why on standard error.
inline bool readBenchCatalogue(NeumeCatalogue& catalogue) {
    ReadError error;
    if (parseCatalogue(kCatalogue, QStringLiteral("bench.dat"), catalogue, &error))
        return true;
    std::fprintf(stderr, "%s\n", qPrintable(error.toString()));
    return false;
}

inline const char* const kSyllables[] = {"Al", "le", "lu", "ia", "Do", "mi", "nus", "san", "ctus",
                                  "glo", "ri", "a", "in", "ex", "cel", "sis", "De", "o",
                                  "Ky", "ri", "e", "e", "lei", "son", "Chri", "ste", "pa", "ter"};

// A small deterministic generator (so every run writes the same file).
struct Random {
    quint32 state = 12345;
    int below(int n) {
        state = state * 1664525u + 1013904223u;
        return static_cast<int>((state >> 8) % static_cast<quint32>(n));
    }
};

// The collection's size from a benchmark's command line, `NAME [CHANTS [SYLLABLES]]`:
// 3,000 chants of 60 syllables unless given, each from 1 to kMaxCount. Out of range, the
// usage goes to standard error and the answer is false.
struct CollectionSize {
    int chants = 3000;
    int syllables = 60;
};

inline bool collectionSizeFromArgs(int argc, char* argv[], const char* name,
                                   CollectionSize& size) {
    if (argc > 1)
        size.chants = std::atoi(argv[1]);
    if (argc > 2)
        size.syllables = std::atoi(argv[2]);
    if (size.chants < 1 || size.chants > kMaxCount || size.syllables < 1 ||
        size.syllables > kMaxCount) {
        std::fprintf(stderr, "usage: %s [CHANTS [SYLLABLES]]\n", name);
        return false;
    }
    return true;
}

inline std::vector<Chant> makeCollection(int chantCount, int syllableCount) {
    Random random;
    std::vector<Chant> chants(static_cast<size_t>(chantCount));
    for (int c = 0; c < chantCount; ++c) {
        Chant& chant = chants[static_cast<size_t>(c)];
        chant.fullName = QStringLiteral("Chant %1 of the synthetic collection").arg(c + 1);
        chant.shortName = QStringLiteral("C%1").arg(c + 1);
        chant.syllables.resize(static_cast<size_t>(syllableCount));
        for (int s = 0; s < syllableCount; ++s) {
            Syllable& syllable = chant.syllables[static_cast<size_t>(s)];
            syllable.text = QString::fromLatin1(
                kSyllables[random.below(static_cast<int>(std::size(kSyllables)))]);
            syllable.verse = s % 20 == 0;
            syllable.phrase = s % 5 == 0;
            syllable.neumes.resize(2);
            for (Neume& neume : syllable.neumes) {
                neume.typeIndex = static_cast<qint16>(1 + random.below(8));
                neume.liquescent = random.below(10) == 0;
                const int detail = random.below(10);
                if (detail < 6) {
                    neume.details = TaggedValue::integer(0);
                } else if (detail < 9) {
                    neume.details = TaggedValue::integer(static_cast<qint16>(detail - 5));
                } else {
                    neume.detailKind = DetailKind::NoteString;
                    neume.details = TaggedValue::text(QStringLiteral("c1tel"));
                }
                if (random.below(4) == 0)
                    neume.intervals = QStringLiteral("a2");
                neume.notes.resize(3);
                for (Note& note : neume.notes) {
                    note.relPos = relPosAt(random.below(kRelPosCount));
                    note.length = noteLengthAt(random.below(kNoteLengthCount));
                    note.mark = random.below(3) == 0 ? static_cast<qint16>('a' + random.below(16))
                                                     : qint16(0);
                }
            }
        }
    }
    return chants;
}

}  // namespace chantbench

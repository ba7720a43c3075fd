/*
 * Builds a chant's verse table by counting the syllables between verse-flagged syllables, and
 * measures the unflagged run that comes before the first flag.
 */
#include "noteentry/verse_table.h"

#include "model/records.h"

#include <vector>

namespace chant {

void prepareNotes(Chant& chant) {
    const int count = chant.syllableCount();
    int verseCount = 0;
    for (int s = 1; s <= count; ++s)
        if (chant.syllable(s).verse)
            ++verseCount;

    // Lengths of runs 0..verseCount.
    std::vector<int> runLength(static_cast<size_t>(verseCount) + 1, 0);
    int run = 0;
    int firstSyllable = 1;
    for (int s = 1; s <= count; ++s) {
        if (chant.syllable(s).verse) {
            // Each flagged syllable closes the run before it, so run `run` gets the syllables from
            // firstSyllable to s - 1. For example, with 6 syllables and flags on 1 and 4, the runs
            // are 0, 3 and 3, and the table is {0, 3, 6}.
            runLength[static_cast<size_t>(run)] = s - firstSyllable;
            firstSyllable = s;
            ++run;
        }
    }
    runLength[static_cast<size_t>(run)] = count - firstSyllable + 1;
    if (count == 0)
        runLength[0] = 0;

    std::vector<qint16> table(static_cast<size_t>(verseCount) + 1, 0);
    for (int v = 1; v <= verseCount; ++v)
        table[static_cast<size_t>(v)] = static_cast<qint16>(
            table[static_cast<size_t>(v - 1)] + runLength[static_cast<size_t>(v)]);
    chant.verseSyllableStarts = std::move(table);
}

int leadingRunLength(const Chant& chant) {
    const int count = chant.syllableCount();
    for (int s = 1; s <= count; ++s)
        if (chant.syllable(s).verse)
            return s - 1;
    return count;
}

}  // namespace chant

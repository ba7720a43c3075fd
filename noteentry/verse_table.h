// The verse table of a chant: where its verses end, counted in syllables. Note entry
// builds it once per chant and pages through the chant by it.
#pragma once

namespace chant {

struct Chant;

// Builds `chant.verseSyllableStarts` afresh from the syllables' verse flags.
//
// A syllable with its verse flag begins a verse. The syllables fall into runs: run 0 holds
// the syllables before the first flagged one (none when syllable 1 is flagged), run v the
// v-th flagged syllable and those after it up to the next flagged one. Entry 0 of the
// table is 0 and entry v is entry v - 1 plus the length of run v; run 0 is counted in no
// entry. So when syllable 1 begins a verse, entry v is the number of the last syllable
// of verse v. The table is kept exactly so; the paging code (note_pages.h) takes care of
// a chant whose run 0 is not empty.
void prepareNotes(Chant& chant);

// The number of syllables before the chant's first flagged syllable: all of them when
// none is flagged.
int leadingRunLength(const Chant& chant);

}  // namespace chant

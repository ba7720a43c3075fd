// The note-entry page window: which run of syllables of a chant the note-entry window
// shows. A page is about thirty syllables long and is cut at a verse end when one lies
// near the cut. Pure arithmetic over the chant and its verse table; nothing is drawn.
#pragma once

#include <vector>

namespace chant {

struct Chant;

// The syllables of the page shown (or about to be shown). For a page with syllables,
// 1 <= pageFirstSyllable <= pageLastSyllable <= syllableCount. After Forward on the
// chant's last page the state is the empty page after the last: pageFirstSyllable is
// syllableCount + 1 and pageLastSyllable is syllableCount.
struct NotePageState {
    int pageFirstSyllable = 0;
    int pageLastSyllable = 0;

    bool isEmpty() const { return pageFirstSyllable > pageLastSyllable; }
    bool operator==(const NotePageState&) const = default;
};

// The verse ends the pages are cut at, as syllable numbers: entry 0 is 0, the entries
// rise strictly, and the last one is the chant's syllableCount (a chant without
// syllables has the single entry 0).
//
// They come from the chant's verse table (verse_table.h). That table counts from the
// first flagged syllable on: when syllables come before it (run 0 is not empty) its
// totals fall short of the syllable numbers by the length of run 0. The pages then
// treat run 0 as a verse of its own, ending at syllable "first flagged syllable - 1",
// and shift every later total by that length, so that every verse ends where it really
// ends and the chant's last syllables are reachable. The last verse always ends with the
// chant's last syllable. A table built before later edits is used as far as it fits the
// chant: totals at or beyond syllableCount are dropped and syllableCount closes the list,
// so every syllable lies in some range.
std::vector<int> pageVerseEnds(const Chant& chant);

// The verse number that the page shows beside syllable `syllable`: the number of the
// verse of the chant's verse table that contains it. Syllables before the first flagged
// one (run 0) are in verse 0. 0 also when the syllable lies outside the chant.
int verseNumberAt(const Chant& chant, int syllable);

// Moves the page window one page forward or backward; draws nothing.
//
// Forward: the page starts after the current last syllable and tentatively ends 30
// syllables later. A cut lying 9 or fewer syllables after a verse end moves back to that
// end; otherwise a cut lying 9 or fewer syllables before the end of its verse moves
// forward to that end; a cut beyond the chant's end moves to the end.
//
// Backward: the page ends before the current first syllable and tentatively starts 30
// syllables earlier, the start moving to a near verse boundary by the same rules. When
// the tentative start lies before syllable 1 the page is the first page (as First
// shows it); when it lies beyond the chant's end the page is the 30 syllables ending at
// the new last syllable.
void turnNotePage(NotePageState& state, const Chant& chant, bool forward);

// The first page, as Enter Notes and the First button show it.
void firstPage(NotePageState& state, const Chant& chant);
// The last page, as the Last button shows it.
void lastPage(NotePageState& state, const Chant& chant);

// The paging buttons of the note-entry window.
enum class PageButton { First, Back, Forward, Last };
void pressPageButton(NotePageState& state, const Chant& chant, PageButton button);

}  // namespace chant

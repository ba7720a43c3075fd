// How the rows of a chant's drawing are filled: where a row starts and ends, how far
// neumes and notes advance, and how much room a syllable needs. The display layout, the
// note-entry pages and the neume drawing share these rules.
//
// A syllable keeps its neumes together: when they (with their notes) or its text do not
// fit in what is left of the row, the syllable starts the next row. Only a syllable wider
// than a whole row breaks inside its neumes. The texts of neighbouring syllables in a row
// stay at least kSyllableTextGap apart.
#pragma once

#include "model/records.h"

namespace chant {

// Every row starts here, in twips from the surface's left edge.
inline constexpr float kRowStart = 400;
// A neume whose x lies more than this left of the surface's right edge starts a new row;
// so does a note, with kNoteRoom.
inline constexpr float kNeumeRoom = 1000;
inline constexpr float kNoteRoom = 700;
// From one neume to the next, after its last note column; from one note to the next.
inline constexpr float kNeumeAdvance = 400;
inline constexpr float kNoteAdvance = 250;
// The least room between the end of a syllable's text and the start of the next
// syllable in the same row (its phrase mark or its text): about two word spaces of the
// display's text, so that texts never touch.
inline constexpr float kSyllableTextGap = 120;

// True when `syllable`, starting at x with its text ending at textEnd, fits in the rest
// of the row on a surface `width` twips wide: none of its neumes (with drawNotes, none of
// their notes) would be moved to the next row, and its text ends within the room a note
// needs at the row's end.
bool syllableFitsRow(const Syllable& syllable, float x, float textEnd, float width,
                     bool drawNotes);

// Where the syllable after one whose text ends at textEnd starts, when its neumes left x
// in the same row.
inline float nextSyllableX(float x, float textEnd) {
    return x < textEnd + kSyllableTextGap ? textEnd + kSyllableTextGap : x;
}

}  // namespace chant

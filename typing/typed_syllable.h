// A line of the entry line made into a syllable of the current chant.
#pragma once

#include "entry/edit_context.h"
#include "typing/entry_line.h"

namespace chant {

// The syllable `typed` describes, standing as syllable `position` of `chant` (after the
// chant's syllables 1 .. position - 1).
//
// - Flags: `||` a verse and a phrase, `|` a phrase; the chant's first syllable begins both.
// - Neumes: the type's template, with the liquescent and quilisma flags and the detail
//   code of the line. With letters, one note per letter carrying it, and each note's
//   relative position follows from its letter and the letter of the note before ("+"
//   higher, "-" lower, "=" the same; "?" for the chant's first note); where either note
//   has no pitch, the template's position stays ("?" past the template's notes).
//   Without letters, the template's notes, the first one turned as choosing the type by
//   name turns it (and raised for a quilisma, as ticking Quilisma does).
// - Lengths: as the details list sets them for the detail.
Syllable makeTypedSyllable(const TypedSyllable& typed, const Chant& chant, int position,
                           const NeumeCatalogue& catalogue);

// The entry line's command. The syllable goes after the selected one, or into the
// selected one when that is blank (no text, no neumes), or at the end when the Add column
// is selected. It becomes the selected syllable, shown in the syllable window, with its
// neume window at the start. A note right after it whose relative position its letters
// contradict gets the position its letter has against the new syllable's last note.
// Changes nothing with no current chant, or with a chant of 32767 syllables (a beep).
CommandResult enterTypedSyllable(EditContext& ctx, const TypedSyllable& typed);

// Where the entry line's next syllable goes, as the line tells it: "after syllable 3
// “ta”", "into syllable 2" (a blank one), "as syllable 1"; "" with no current chant.
QString entryLinePlace(const ChantStore& store, const ColumnState& columns);

}  // namespace chant

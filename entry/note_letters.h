// Note entry's one edit: the letter of a note, typed into its letter box on a note page.
#pragma once

#include "entry/edit_context.h"

namespace chant {

// The note a letter is typed for: its chant (its number in the store) and its syllable, neume and note
// (1-based).
struct LetteredNote {
    int chant = 0;
    int syllable = 0;
    int neume = 0;
    int note = 0;
};

// Gives the note at `place` the letter `mark`; nothing when there is no such note. Asks
// for no refresh: the data-entry window shows no letters.
CommandResult storeNoteLetter(EditContext& ctx, const LetteredNote& place, qint16 mark);

}  // namespace chant

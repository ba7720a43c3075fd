// Showing one place of the chants in the data-entry window: a chant made current with one
// of its syllables, neumes or notes selected, as the results of the letter check and of a
// search point to them.
#pragma once

#include "entry/edit_context.h"

namespace chant {

// Makes chant `chant` current and moves the three column windows so that syllable
// `syllable`, neume `neume` of it and note `note` of that neume are selected, each with the
// element before it still in view. A neume or note of 0, or one the chant does not have,
// leaves that window at its start (the chant's first syllable likewise). The focus goes to
// the note's relative position, or to the syllable's text when no note is named. Changes
// nothing when the store has no such chant.
CommandResult showPlace(EditContext& ctx, int chant, int syllable, int neume, int note);

}  // namespace chant

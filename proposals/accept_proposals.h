// Accepting proposed letters, as commands on the chants: each acceptance is one step of
// the edit history (run through ChantDocument::runCommand).
#pragma once

#include "entry/edit_context.h"

namespace chant {

class LetterProposals;

// Fills the offered letters of syllable `syllable` (0: of every syllable) into chant
// number `chantNumber`, on notes that still have no letter. Nothing changes, with a status
// saying so, when there is nothing to fill in or the chant is gone.
CommandResult acceptProposedLetters(EditContext& ctx, int chantNumber,
                                    const LetterProposals& proposals, int syllable);

}  // namespace chant

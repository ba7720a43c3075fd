// Restore: the chants of a recovered copy take the place of what the store held.
#pragma once

#include "entry/edit_context.h"

namespace chant {

struct AppPaths;
struct RecoveredCopy;

// Puts the copy's chants in the store in place of its chants, as Open puts a file's:
// chant 1 current, the syllable window at its first columns. The file the copy belongs
// to becomes the one Save writes to (without a dialog). The result tells of a change, so
// that the chants count as unsaved, and asks for the chant (or the no-chant state) to be
// shown.
CommandResult restoreRecoveredChants(EditContext& ctx, AppPaths& paths, RecoveredCopy& copy);

}  // namespace chant

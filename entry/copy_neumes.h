// Copy neumes: the neumes selected on the neume display, appended to the selected
// syllable of the current chant.
#pragma once

#include "entry/edit_context.h"
#include "model/records.h"
#include "render/displayed_neumes.h"

#include <vector>

namespace chant {

class Prompter;

// The selected neumes in table order. With none selected it shows "No neumes
// highlighted" and returns false.
bool collectSelectedNeumes(const DisplayedNeumeTable& table, Prompter& prompter,
                           std::vector<Neume>& copied);

// Copy neumes: appends copies of the selected neumes, in table order, to the selected
// syllable of the current chant, each through Neume > Add. `displayRan` says whether
// Display Neumes has run; before that the command only shows "Use the Display button,
// then select the neumes". With no current chant it does nothing. `copied` (optional)
// receives the gathered neumes.
CommandResult copyNeumes(EditContext& ctx, const DisplayedNeumeTable& table, bool displayRan,
                         std::vector<Neume>* copied = nullptr);

}  // namespace chant

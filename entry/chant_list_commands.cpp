#include "entry/commands.h"

namespace chant {

CommandResult findChant(EditContext&) { return {}; }
CommandResult addChant(EditContext&) { return {}; }
CommandResult deleteChant(EditContext&) { return {}; }

}  // namespace chant

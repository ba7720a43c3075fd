#include "entry/commands.h"

namespace chant {

CommandResult addSyllable(EditContext&) { return {}; }
CommandResult insertSyllableBefore(EditContext&) { return {}; }
CommandResult deleteSyllable(EditContext&) { return {}; }
CommandResult addNeume(EditContext&) { return {}; }
CommandResult insertNeumeBefore(EditContext&) { return {}; }
CommandResult deleteNeume(EditContext&) { return {}; }
CommandResult addNote(EditContext&) { return {}; }
CommandResult insertNoteBefore(EditContext&) { return {}; }
CommandResult deleteNote(EditContext&) { return {}; }

}  // namespace chant

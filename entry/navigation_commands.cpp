#include "entry/commands.h"

namespace chant {

CommandResult firstChant(EditContext&) { return {}; }
CommandResult previousChant(EditContext&) { return {}; }
CommandResult nextChant(EditContext&) { return {}; }
CommandResult lastChant(EditContext&) { return {}; }
CommandResult syllablesFirst(EditContext&) { return {}; }
CommandResult syllablesLast(EditContext&) { return {}; }
CommandResult syllablesBack(EditContext&) { return {}; }
CommandResult syllablesForward(EditContext&) { return {}; }
CommandResult fastBackward(EditContext&) { return {}; }
CommandResult fastForward(EditContext&) { return {}; }
CommandResult neumesBack(EditContext&) { return {}; }
CommandResult neumesForward(EditContext&) { return {}; }
CommandResult notesBack(EditContext&) { return {}; }
CommandResult notesForward(EditContext&) { return {}; }
CommandResult selectSyllableColumn(EditContext&, int) { return {}; }
CommandResult selectNeumeColumn(EditContext&, int) { return {}; }
CommandResult selectNoteColumn(EditContext&, int) { return {}; }

}  // namespace chant

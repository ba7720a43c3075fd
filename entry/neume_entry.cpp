#include "entry/commands.h"

namespace chant {

CommandResult chooseNeumeType(EditContext&, int, const QString&) { return {}; }
QString nothingSelectedWarning(int k) {
    return QStringLiteral("Warning : you have not yet selected anything for neume number ") +
           QString::number(k);
}
CommandResult paletteClick(EditContext&, int, int) { return {}; }
int firstNoteAdjustment(const QString&, const QString&, const QString&) { return -1; }

}  // namespace chant

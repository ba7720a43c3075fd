#include "entry/commands.h"

namespace chant {

CommandResult storeFullName(EditContext&, const QString&) { return {}; }
CommandResult storeShortName(EditContext&, const QString&) { return {}; }
CommandResult storeSyllableText(EditContext&, int, const QString&) { return {}; }
CommandResult storeVerse(EditContext&, int, bool) { return {}; }
CommandResult storePhrase(EditContext&, int, bool) { return {}; }
CommandResult storeLiquescent(EditContext&, int, bool) { return {}; }
CommandResult storeQuilisma(EditContext&, int, bool) { return {}; }
CommandResult storeRelPos(EditContext&, int, const QString&) { return {}; }
CommandResult storeLength(EditContext&, int, const QString&) { return {}; }

}  // namespace chant

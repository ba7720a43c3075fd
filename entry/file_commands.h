// The File menu of the data-entry window: Open, Save and Save As with their questions and
// dialogs, and the question asked when the window closes. None of them stores pending
// edits: the window does that first. After each of them the working directory is the
// application folder again, whatever happened.
#pragma once

#include "entry/edit_context.h"

namespace chant {

struct AppPaths;
struct NeumeCatalogue;
class Prompter;

struct FileCommandContext {
    ChantStore& store;
    ColumnState& columns;
    const NeumeCatalogue& catalogue;
    Prompter& prompter;
    AppPaths& paths;
    // Set by openChants: the chants loaded before were given up ("No" to keeping them).
    bool chantsDropped = false;
};

// Texts of the questions and messages.
namespace filetext {
inline const QString kSaveFirst = QStringLiteral("Do you want to save these chants first?");
inline const QString kRetain = QStringLiteral("Do you want to retain chants already loaded?");
inline const QString kNothingToSave = QStringLiteral("Nothing to save");
inline const QString kSaveAtExit = QStringLiteral("Do you want to save the chants?");
}  // namespace filetext

enum class SaveOutcome {
    Saved,
    Cancelled,      // the user cancelled the save dialog: nothing written
    NothingToSave,  // no chants: told so
    Failed,         // the file could not be written: told why; the old file is intact
};

// File > Open: offers to save first, asks whether to keep the chants loaded, lets the
// user choose a ".cht" file and reads it. On success chant 1 of the store is current and
// the file becomes the one Save writes to. A file that cannot be read is reported and
// leaves the chants loaded before as they were. After "No" to keeping the chants and a
// cancelled dialog the store is empty and no chant is current.
// The result asks for showChant of the current chant, or for the no-chant state.
CommandResult openChants(FileCommandContext& ctx);

// File > Save: writes every chant to the file last opened, or, when none was opened,
// to a file chosen in the save dialog.
SaveOutcome saveChants(FileCommandContext& ctx);
// File > Save As: writes every chant to a file chosen in the save dialog. The file last
// opened stays the one a later Save writes to.
SaveOutcome saveChantsAs(FileCommandContext& ctx);

// Asked when the data-entry window is about to close: offers to save when chants are
// loaded. Returns true when the program may end: always, unless the user wanted the
// chants saved and saving failed.
bool queryUnload(FileCommandContext& ctx);

}  // namespace chant

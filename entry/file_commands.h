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
    // The chants hold changes that no file has yet: Open and the question at exit offer
    // to save only then. The commands clear it when the chants were saved or read from a
    // file, and set it when a file's chants were added to others.
    bool unsaved = false;
    // Set by openChants: the chants loaded before were given up ("No" to keeping them).
    bool chantsDropped = false;
};

// Texts of the questions and messages, in the language of the interface.
namespace filetext {
QString saveFirst();      // "Do you want to save these chants first?"
QString retain();         // "Do you want to retain chants already loaded?"
QString nothingToSave();  // "Nothing to save"
QString saveAtExit();     // "Do you want to save the chants?"
}  // namespace filetext

enum class SaveOutcome {
    Saved,
    Cancelled,      // the user cancelled the save dialog: nothing written
    NothingToSave,  // no chants: told so
    Failed,         // the file could not be written: told why; the old file is intact
};

// File > Open: offers to save first when there are unsaved changes (Yes, No, Cancel;
// Cancel, or a save that is cancelled or fails, ends the Open with nothing changed),
// asks whether to keep the chants loaded, lets the user choose a ".cht" file and reads
// it. On success chant 1 of the store is current and the file becomes the one Save
// writes to. A file that cannot be read is reported and leaves the chants loaded before
// as they were. After "No" to keeping the chants and a cancelled dialog the store is
// empty and no chant is current.
// The result asks for showChant of the current chant, or for the no-chant state; nothing
// when the Open was given up at the first question.
CommandResult openChants(FileCommandContext& ctx);

// File > New: offers to save first when there are unsaved changes, as Open does (Cancel,
// or a save that is cancelled or fails, changes nothing); then the chants are one blank
// chant, current, with no file to save to and nothing unsaved. The result asks to show it
// with the keyboard in its full name.
CommandResult newCollection(FileCommandContext& ctx);

// The files named when the program starts: each is read as Open reads a file whose
// chants are added to those loaded, without questions; one that cannot be read is
// reported as Open reports it. The last file read becomes the one Save writes to, and
// chant 1 the current chant.
CommandResult openChantFiles(FileCommandContext& ctx, const QStringList& files);

// File > Save: writes every chant to the file last opened or saved, or, when there is
// none yet, to a file chosen in the save dialog.
SaveOutcome saveChants(FileCommandContext& ctx);
// File > Save As: writes every chant to a file chosen in the save dialog, which becomes
// the file a later Save writes to.
SaveOutcome saveChantsAs(FileCommandContext& ctx);

// Asked when the program is about to end: offers to save when there are unsaved changes
// (Yes, No, Cancel). Returns true when the program may end: after No, after a save, and
// when there was nothing to save; false after Cancel and when the user wanted the chants
// saved but they were not (the dialog was cancelled or writing failed).
bool queryUnload(FileCommandContext& ctx);

}  // namespace chant

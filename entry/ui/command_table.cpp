#include "entry/ui/command_table.h"

#include "entry/commands.h"
#include "entry/ui/data_entry_window.h"
#include "entry/ui/object_names.h"

namespace chant {

namespace {

using Commit = ChantDocument::Commit;
namespace on = objectname;

WindowCommand item(const char* menu, const char* name, const char* caption,
                   QList<QKeySequence> shortcuts, CommandFunction function,
                   const char* undoLabel = "", Commit commit = Commit::None) {
    return {CommandPlace::Menu, menu, name, caption, std::move(shortcuts), undoLabel, commit,
            function};
}

// Every command of the Chant, Syllable, Neume and Note menus stores the pending edit
// first: choosing a menu item takes no focus from the field being typed in.
WindowCommand edit(const char* menu, const char* name, const char* caption,
                   const char* undoLabel, EditCommand function, QList<QKeySequence> shortcuts = {}) {
    return {CommandPlace::Menu, menu, name, caption, std::move(shortcuts), undoLabel,
            Commit::First, function};
}

WindowCommand separator(const char* menu) {
    return {CommandPlace::Separator, menu, "", "", {}, "", Commit::None, {}};
}

// A button's click; the focus change it makes stores the pending edit, unless asked
// otherwise.
WindowCommand button(const char* name, const char* undoLabel, CommandFunction function,
                     Commit commit = Commit::None) {
    return {CommandPlace::Button, "", name, "", {}, undoLabel, commit, function};
}

QKeySequence keys(const char* text) { return QKeySequence(QString::fromLatin1(text)); }

}  // namespace

const std::vector<MenuCaption>& windowMenus() {
    static const std::vector<MenuCaption> menus{
        {on::kFileMenu, "&File"},         {on::kEditMenu, "&Edit"},
        {on::kChantMenu, "&Chant"},       {on::kSyllableMenu, "&Syllable"},
        {on::kNeumeMenu, "&Neume"},       {on::kNoteMenu, "&Note"},
        {on::kWindowMenu, "&Window"},
    };
    return menus;
}

const std::vector<WindowCommand>& windowCommands() {
    using W = DataEntryWindow;
    static const std::vector<WindowCommand> commands{
        item(on::kFileMenu, on::kOpenItem, "&Open...", {QKeySequence(QKeySequence::Open)},
             &W::onOpen),
        item(on::kFileMenu, on::kSaveItem, "&Save...", {QKeySequence(QKeySequence::Save)},
             &W::onSave),
        item(on::kFileMenu, on::kSaveAsItem, "Save &As...", {keys("Ctrl+Shift+S")}, &W::onSaveAs),
        separator(on::kFileMenu),
        item(on::kFileMenu, on::kPrintNeumesItem, "&PrintNeumes", {QKeySequence(QKeySequence::Print)},
             &W::onPrintNeumes),
        item(on::kFileMenu, on::kPrintNotesItem, "Print&Notes", {}, &W::onPrintNotes),
        item(on::kFileMenu, on::kPrintSetupItem, "P&rint Setup", {}, &W::onPrintSetup),
        separator(on::kFileMenu),
        item(on::kFileMenu, on::kExitItem, "E&xit", {keys("Ctrl+Q")}, &W::onExit),

        item(on::kEditMenu, on::kUndoItem, "&Undo", {keys("Ctrl+Z")}, &W::onUndo),
        item(on::kEditMenu, on::kRedoItem, "&Redo", {keys("Ctrl+Shift+Z"), keys("Ctrl+Y")},
             &W::onRedo),
        separator(on::kEditMenu),
        item(on::kEditMenu, on::kEntryLineItem, "&Entry line", {keys("Ctrl+E")},
             &W::onEntryLine),

        edit(on::kChantMenu, on::kFindChantItem, "&Find...", "Find chant", &findChant,
             {QKeySequence(QKeySequence::Find)}),
        edit(on::kChantMenu, on::kAddChantItem, "&Add", "Add chant", &addChant),
        edit(on::kChantMenu, on::kDeleteChantItem, "&Delete", "Delete chant", &deleteChant),

        edit(on::kSyllableMenu, on::kAddSyllableItem, "&Add", "Add syllable", &addSyllable),
        edit(on::kSyllableMenu, on::kInsertSyllableItem, "&Insert before", "Insert syllable",
             &insertSyllableBefore),
        edit(on::kSyllableMenu, on::kDeleteSyllableItem, "&Delete", "Delete syllable",
             &deleteSyllable),

        edit(on::kNeumeMenu, on::kAddNeumeItem, "&Add", "Add neume", &addNeume),
        edit(on::kNeumeMenu, on::kInsertNeumeItem, "&Insert before", "Insert neume",
             &insertNeumeBefore),
        edit(on::kNeumeMenu, on::kDeleteNeumeItem, "&Delete", "Delete neume", &deleteNeume),

        edit(on::kNoteMenu, on::kAddNoteItem, "&Add", "Add note", &addNote),
        edit(on::kNoteMenu, on::kInsertNoteItem, "&Insert before", "Insert note",
             &insertNoteBefore),
        edit(on::kNoteMenu, on::kDeleteNoteItem, "&Delete", "Delete note", &deleteNote),

        // Cascade and Close Window (which closes the display and note-entry windows) are
        // carried out by the frame.
        item(on::kWindowMenu, on::kCascadeItem, "&Cascade", {}, {}),
        item(on::kWindowMenu, on::kCloseWindowItem, "Cl&ose Window", {keys("Ctrl+F4"), keys("Ctrl+W")},
             {}),
        // Help is an entry of the menu bar itself: choosing it opens the help.
        {CommandPlace::MenuBar, "", on::kHelpItem, "&Help",
         {QKeySequence(QKeySequence::HelpContents)}, "", Commit::None, {}},

        button(on::kFirstChant, "First chant", &firstChant),
        button(on::kPreviousChant, "Previous chant", &previousChant),
        button(on::kNextChant, "Next chant", &nextChant),
        button(on::kLastChant, "Last chant", &lastChant),
        button(on::kFirstSyllables, "First syllables", &syllablesFirst),
        button(on::kLastSyllables, "Last syllables", &syllablesLast),
        button(on::kSyllablesBack, "Syllables back", &syllablesBack),
        button(on::kSyllablesForward, "Syllables forward", &syllablesForward),
        button(on::kFastBackward, "Fast backward", &fastBackward, Commit::First),
        button(on::kFastForward, "Fast forward", &fastForward, Commit::First),
        button(on::kNeumesBack, "Neumes back", &neumesBack),
        button(on::kNeumesForward, "Neumes forward", &neumesForward),
        button(on::kNotesBack, "Notes back", &notesBack),
        button(on::kNotesForward, "Notes forward", &notesForward),
        button(on::kDisplayNeumes, "", &W::onDisplayNeumes),
        button(on::kDisplayNotes, "", &W::onDisplayNotes),
        button(on::kEnterNotes, "", &W::onEnterNotes),
        button(on::kCopyNeumes, "", &W::onCopyNeumes),
    };
    return commands;
}

}  // namespace chant

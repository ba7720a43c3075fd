/*
 * Builds the data-entry window's command table: the menu titles, then one WindowCommand for each
 * menu item, separator, menu-bar entry and button. Each entry ties an object name, caption,
 * shortcuts, undo label and commit rule to a handler. Handlers are DataEntryWindow members or free
 * edit commands. Both tables are function-local statics built on the first call and returned by
 * const reference, so every caller reads the same vectors.
 */
#include "entry/ui/command_table.h"

#include "entry/commands.h"
#include "entry/ui/data_entry_window.h"
#include "entry/ui/object_names.h"

#include <QCoreApplication>

namespace chant {

namespace {

using Commit = ChantDocument::Commit;
namespace on = objectname;

// A menu entry whose undo label and commit rule are optional, defaulting to empty and
// Commit::None. The File, Edit and Window items pass neither.
WindowCommand item(const char* menu, const char* name, const char* caption,
                   QList<QKeySequence> shortcuts, CommandFunction function,
                   const char* undoLabel = "", Commit commit = Commit::None) {
    // Aggregate initialization: the values must follow WindowCommand's member order, which is
    // place, menu, name, caption, shortcuts, undo label, commit and function.
    return {CommandPlace::Menu, menu, name, caption, std::move(shortcuts), undoLabel, commit,
            function};
}

// Every command of the Chant, Syllable, Neume and Note menus stores the pending edit
// first: choosing a menu item takes no focus from the field being typed in.
WindowCommand edit(const char* menu, const char* name, const char* caption,
                   const char* undoLabel, EditCommand function, QList<QKeySequence> shortcuts = {}) {
    // Commit::First is fixed here rather than taken as a parameter, so each command built with
    // edit stores the pending edit before it runs. Shortcuts come last so that most entries can
    // omit them.
    return {CommandPlace::Menu, menu, name, caption, std::move(shortcuts), undoLabel,
            Commit::First, function};
}

// A separator carries only its place and its menu.
WindowCommand separator(const char* menu) {
    // Empty name, caption and undo label, no commit and an empty function: nothing runs for it.
    return {CommandPlace::Separator, menu, "", "", {}, "", Commit::None, {}};
}

// A button's click; the focus change it makes stores the pending edit, unless asked
// otherwise.
WindowCommand button(const char* name, const char* undoLabel, CommandFunction function,
                     Commit commit = Commit::None) {
    // Buttons have no menu and no caption. The commit rule defaults to None, and only Fast
    // backward and Fast forward pass Commit::First.
    return {CommandPlace::Button, "", name, "", {}, undoLabel, commit, function};
}

// Parses portable text such as "Ctrl+Shift+S". Where Qt has a standard key, such as New, Open or
// Find, the table uses QKeySequence's standard key instead, so the platform's binding applies.
QKeySequence keys(const char* text) { return QKeySequence(QString::fromLatin1(text)); }

}  // namespace

// The captions are marked for translation here ("CommandTable") and translated where the
// menus are built; the undo steps ("UndoStep") where the Edit menu names them. The table
// keeps the English texts.
const std::vector<MenuCaption>& windowMenus() {
    // Each entry pairs a menu's object name with its caption, where & marks the mnemonic letter.
    // QT_TRANSLATE_NOOP returns the English text unchanged, so the vector holds untranslated
    // captions.
    static const std::vector<MenuCaption> menus{
        {on::kFileMenu, QT_TRANSLATE_NOOP("CommandTable", "&File")},
        {on::kEditMenu, QT_TRANSLATE_NOOP("CommandTable", "&Edit")},
        {on::kChantMenu, QT_TRANSLATE_NOOP("CommandTable", "&Chant")},
        {on::kSyllableMenu, QT_TRANSLATE_NOOP("CommandTable", "&Syllable")},
        {on::kNeumeMenu, QT_TRANSLATE_NOOP("CommandTable", "&Neume")},
        {on::kNoteMenu, QT_TRANSLATE_NOOP("CommandTable", "&Note")},
        {on::kWindowMenu, QT_TRANSLATE_NOOP("CommandTable", "&Window")},
    };
    return menus;
}

// The function field takes both window members (W::...) and free command functions. The Chant,
// Syllable, Neume and Note items use the free functions through edit, and so do the navigation
// buttons.
const std::vector<WindowCommand>& windowCommands() {
    using W = DataEntryWindow;
    // Entries given an empty function ({}) have no handler in this table: the two separators,
    // Cascade, Close Window and Help. Select Last and the Last syllables button share
    // syllablesLast and the same undo label. The four display and copy buttons have empty undo
    // labels.
    static const std::vector<WindowCommand> commands{
        item(on::kFileMenu, on::kNewItem, QT_TRANSLATE_NOOP("CommandTable", "Ne&w"),
             {QKeySequence(QKeySequence::New)}, &W::onNew),
        item(on::kFileMenu, on::kOpenItem, QT_TRANSLATE_NOOP("CommandTable", "&Open..."),
             {QKeySequence(QKeySequence::Open)}, &W::onOpen),
        item(on::kFileMenu, on::kSaveItem, QT_TRANSLATE_NOOP("CommandTable", "&Save..."),
             {QKeySequence(QKeySequence::Save)}, &W::onSave),
        item(on::kFileMenu, on::kSaveAsItem, QT_TRANSLATE_NOOP("CommandTable", "Save &As..."),
             {keys("Ctrl+Shift+S")}, &W::onSaveAs),
        separator(on::kFileMenu),
        item(on::kFileMenu, on::kPrintNeumesItem, QT_TRANSLATE_NOOP("CommandTable", "&PrintNeumes"),
             {QKeySequence(QKeySequence::Print)}, &W::onPrintNeumes),
        item(on::kFileMenu, on::kPrintNotesItem, QT_TRANSLATE_NOOP("CommandTable", "Print&Notes"),
             {}, &W::onPrintNotes),
        item(on::kFileMenu, on::kPrintSetupItem, QT_TRANSLATE_NOOP("CommandTable", "P&rint Setup"),
             {}, &W::onPrintSetup),
        separator(on::kFileMenu),
        item(on::kFileMenu, on::kExitItem, QT_TRANSLATE_NOOP("CommandTable", "E&xit"),
             {keys("Ctrl+Q")}, &W::onExit),

        item(on::kEditMenu, on::kUndoItem, QT_TRANSLATE_NOOP("CommandTable", "&Undo"),
             {keys("Ctrl+Z")}, &W::onUndo),
        item(on::kEditMenu, on::kRedoItem, QT_TRANSLATE_NOOP("CommandTable", "&Redo"),
             {keys("Ctrl+Shift+Z"), keys("Ctrl+Y")}, &W::onRedo),
        separator(on::kEditMenu),
        item(on::kEditMenu, on::kEntryLineItem, QT_TRANSLATE_NOOP("CommandTable", "&Entry line"),
             {keys("Ctrl+E")}, &W::onEntryLine),

        edit(on::kChantMenu, on::kFindChantItem, QT_TRANSLATE_NOOP("CommandTable", "&Find..."),
             QT_TRANSLATE_NOOP("UndoStep", "Find chant"), &findChant,
             {QKeySequence(QKeySequence::Find)}),
        edit(on::kChantMenu, on::kAddChantItem, QT_TRANSLATE_NOOP("CommandTable", "&Add"),
             QT_TRANSLATE_NOOP("UndoStep", "Add chant"), &addChant),
        edit(on::kChantMenu, on::kDeleteChantItem, QT_TRANSLATE_NOOP("CommandTable", "&Delete"),
             QT_TRANSLATE_NOOP("UndoStep", "Delete chant"), &deleteChant),

        edit(on::kSyllableMenu, on::kAddSyllableItem, QT_TRANSLATE_NOOP("CommandTable", "&Add"),
             QT_TRANSLATE_NOOP("UndoStep", "Add syllable"), &addSyllable),
        edit(on::kSyllableMenu, on::kInsertSyllableItem,
             QT_TRANSLATE_NOOP("CommandTable", "&Insert before"),
             QT_TRANSLATE_NOOP("UndoStep", "Insert syllable"), &insertSyllableBefore),
        edit(on::kSyllableMenu, on::kDeleteSyllableItem,
             QT_TRANSLATE_NOOP("CommandTable", "&Delete"),
             QT_TRANSLATE_NOOP("UndoStep", "Delete syllable"), &deleteSyllable),
        // The last syllable selected: a chant opened again is continued at its end.
        edit(on::kSyllableMenu, on::kLastSyllableItem,
             QT_TRANSLATE_NOOP("CommandTable", "Select &Last"),
             QT_TRANSLATE_NOOP("UndoStep", "Last syllables"), &syllablesLast, {keys("Ctrl+End")}),

        edit(on::kNeumeMenu, on::kAddNeumeItem, QT_TRANSLATE_NOOP("CommandTable", "&Add"),
             QT_TRANSLATE_NOOP("UndoStep", "Add neume"), &addNeume),
        edit(on::kNeumeMenu, on::kInsertNeumeItem,
             QT_TRANSLATE_NOOP("CommandTable", "&Insert before"),
             QT_TRANSLATE_NOOP("UndoStep", "Insert neume"), &insertNeumeBefore),
        edit(on::kNeumeMenu, on::kDeleteNeumeItem, QT_TRANSLATE_NOOP("CommandTable", "&Delete"),
             QT_TRANSLATE_NOOP("UndoStep", "Delete neume"), &deleteNeume),

        edit(on::kNoteMenu, on::kAddNoteItem, QT_TRANSLATE_NOOP("CommandTable", "&Add"),
             QT_TRANSLATE_NOOP("UndoStep", "Add note"), &addNote),
        edit(on::kNoteMenu, on::kInsertNoteItem,
             QT_TRANSLATE_NOOP("CommandTable", "&Insert before"),
             QT_TRANSLATE_NOOP("UndoStep", "Insert note"), &insertNoteBefore),
        edit(on::kNoteMenu, on::kDeleteNoteItem, QT_TRANSLATE_NOOP("CommandTable", "&Delete"),
             QT_TRANSLATE_NOOP("UndoStep", "Delete note"), &deleteNote),

        // Cascade and Close Window (which closes the display and note-entry windows) are
        // carried out by the frame.
        item(on::kWindowMenu, on::kCascadeItem, QT_TRANSLATE_NOOP("CommandTable", "&Cascade"), {},
             {}),
        item(on::kWindowMenu, on::kCloseWindowItem,
             QT_TRANSLATE_NOOP("CommandTable", "Cl&ose Window"), {keys("Ctrl+F4"), keys("Ctrl+W")},
             {}),
        // Help is an entry of the menu bar itself: choosing it opens the help.
        {CommandPlace::MenuBar, "", on::kHelpItem, QT_TRANSLATE_NOOP("CommandTable", "&Help"),
         {QKeySequence(QKeySequence::HelpContents)}, "", Commit::None, {}},

        button(on::kFirstChant, QT_TRANSLATE_NOOP("UndoStep", "First chant"), &firstChant),
        button(on::kPreviousChant, QT_TRANSLATE_NOOP("UndoStep", "Previous chant"), &previousChant),
        button(on::kNextChant, QT_TRANSLATE_NOOP("UndoStep", "Next chant"), &nextChant),
        button(on::kLastChant, QT_TRANSLATE_NOOP("UndoStep", "Last chant"), &lastChant),
        button(on::kFirstSyllables, QT_TRANSLATE_NOOP("UndoStep", "First syllables"),
               &syllablesFirst),
        button(on::kLastSyllables, QT_TRANSLATE_NOOP("UndoStep", "Last syllables"), &syllablesLast),
        button(on::kSyllablesBack, QT_TRANSLATE_NOOP("UndoStep", "Syllables back"), &syllablesBack),
        button(on::kSyllablesForward, QT_TRANSLATE_NOOP("UndoStep", "Syllables forward"),
               &syllablesForward),
        button(on::kFastBackward, QT_TRANSLATE_NOOP("UndoStep", "Fast backward"), &fastBackward,
               Commit::First),
        button(on::kFastForward, QT_TRANSLATE_NOOP("UndoStep", "Fast forward"), &fastForward,
               Commit::First),
        button(on::kNeumesBack, QT_TRANSLATE_NOOP("UndoStep", "Neumes back"), &neumesBack),
        button(on::kNeumesForward, QT_TRANSLATE_NOOP("UndoStep", "Neumes forward"), &neumesForward),
        button(on::kNotesBack, QT_TRANSLATE_NOOP("UndoStep", "Notes back"), &notesBack),
        button(on::kNotesForward, QT_TRANSLATE_NOOP("UndoStep", "Notes forward"), &notesForward),
        button(on::kDisplayNeumes, "", &W::onDisplayNeumes),
        button(on::kDisplayNotes, "", &W::onDisplayNotes),
        button(on::kEnterNotes, "", &W::onEnterNotes),
        button(on::kCopyNeumes, "", &W::onCopyNeumes),
    };
    // Const and built once, so later calls return the same entries without rebuilding them.
    return commands;
}

}  // namespace chant

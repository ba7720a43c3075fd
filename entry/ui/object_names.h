// The object names of the data-entry window, its controls and its menus: the names by
// which tests, the help page and scripts find them ("Form1", "SylText(3)",
// "mnuOpenItem"). They are the window's names of long standing, kept whatever the code
// calls the controls, and they stand here and nowhere else.
#pragma once

#include <QString>

namespace chant::objectname {

// The window.
inline constexpr char kDataEntryWindow[] = "Form1";

// The chant's names and the buttons beside them.
inline constexpr char kFullNameLabel[] = "Label1";
inline constexpr char kFullName[] = "Text1";
inline constexpr char kShortNameLabel[] = "Label2";
inline constexpr char kShortName[] = "Text2";
inline constexpr char kFirstChant[] = "SHFirst";
inline constexpr char kPreviousChant[] = "SHBack";
inline constexpr char kNextChant[] = "SHForward";
inline constexpr char kLastChant[] = "SHLast";
inline constexpr char kDisplayNeumes[] = "displayy";
inline constexpr char kDisplayNotes[] = "DispNotes";
inline constexpr char kEnterNotes[] = "EnterNotes";

// The syllable columns.
inline constexpr char kSyllablesLabel[] = "Label3";
inline constexpr char kFirstSyllables[] = "SFirst";
inline constexpr char kLastSyllables[] = "SEnd";
inline constexpr char kSyllablesBack[] = "Back";
inline constexpr char kSyllablesForward[] = "Forward";
inline constexpr char kFastBackward[] = "fastBack";
inline constexpr char kFastForward[] = "FastForward";

// The neume columns.
inline constexpr char kNeumesLabel[] = "Label4";
inline constexpr char kCopyNeumes[] = "NeumeCopy";
inline constexpr char kNeumesBack[] = "NeumeBack";
inline constexpr char kNeumesForward[] = "NeumeForward";

// The note columns.
inline constexpr char kNotesLabel[] = "Label5";
inline constexpr char kNotesBack[] = "NoteBack";
inline constexpr char kNotesForward[] = "NoteForward";

// The rules between the areas.
inline constexpr char kNameRule[] = "Line2";
inline constexpr char kSyllableRule[] = "Line3";
inline constexpr char kNeumeRule[] = "Line1";
inline constexpr char kEntryLineRule[] = "Line4";

// The entry line.
inline constexpr char kEntryLineLabel[] = "EntryLineLabel";
inline constexpr char kEntryLine[] = "EntryLine";
inline constexpr char kEntryLineMessage[] = "EntryLineMessage";
inline constexpr char kEntryLinePlace[] = "EntryLinePlace";

// A control of column k (1..5), or of palette button or type j: "SylText(3)".
inline QString indexed(const char* name, int k) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(k);
}
inline QString syllableButton(int k) { return indexed("Syllable", k); }
inline QString syllableText(int k) { return indexed("SylText", k); }
inline QString verse(int k) { return indexed("Verse", k); }
inline QString phrase(int k) { return indexed("Phrase", k); }
inline QString neumeButton(int k) { return indexed("Neume", k); }
inline QString neumeFrame(int k) { return indexed("Frame2", k); }
inline QString neumeTypeList(int k) { return indexed("NeumeText1", k); }
inline QString liquescent(int k) { return indexed("Liq", k); }
inline QString quilisma(int k) { return indexed("Quil", k); }
inline QString detailsButton(int k) { return indexed("Detail", k); }
inline QString detailsText(int k) { return indexed("Label6", k); }
inline QString noteButton(int k) { return indexed("Note1", k); }
inline QString noteFrame(int k) { return indexed("Frame1", k); }
inline QString notePosition(int k) { return indexed("RelPos", k); }
inline QString noteLength(int k) { return indexed("Length", k); }
// Palette button j (0: the hidden template) and the label of neume type t.
inline QString paletteButton(int j) { return indexed("charac", j); }
inline QString paletteLabel(int t) { return indexed("Label8", t); }

// The menus.
inline constexpr char kFileMenu[] = "mnuFileMenu";
inline constexpr char kEditMenu[] = "mnuEditMenu";
inline constexpr char kChantMenu[] = "mnuChantMenu";
inline constexpr char kSyllableMenu[] = "mnuSyllableMenu";
inline constexpr char kNeumeMenu[] = "mnuNeumeMenu";
inline constexpr char kNoteMenu[] = "mnuNoteMenu";
inline constexpr char kWindowMenu[] = "MnuWindow";

// The menu items.
inline constexpr char kNewItem[] = "mnuNewItem";
inline constexpr char kOpenItem[] = "mnuOpenItem";
inline constexpr char kSaveItem[] = "mnuSaveItem";
inline constexpr char kSaveAsItem[] = "MnuSaveAs";
inline constexpr char kPrintNeumesItem[] = "MnuPrint";
inline constexpr char kPrintNotesItem[] = "MnuPrintNotes";
inline constexpr char kPrintSetupItem[] = "MnuPrtSet";
inline constexpr char kExitItem[] = "mnuExitItem";
inline constexpr char kUndoItem[] = "mnuUndoItem";
inline constexpr char kRedoItem[] = "mnuRedoItem";
inline constexpr char kEntryLineItem[] = "mnuEntryLineItem";
inline constexpr char kFindChantItem[] = "mnuFindItem";
inline constexpr char kAddChantItem[] = "mnuAddItem";
inline constexpr char kDeleteChantItem[] = "mnuDeleteItem";
inline constexpr char kAddSyllableItem[] = "mnuAddSyllableItem";
inline constexpr char kInsertSyllableItem[] = "mnuInsertSyllableItem";
inline constexpr char kDeleteSyllableItem[] = "mnuDeleteSyllableItem";
inline constexpr char kLastSyllableItem[] = "mnuLastSyllableItem";
inline constexpr char kAddNeumeItem[] = "mnuAddNeumeItem";
inline constexpr char kInsertNeumeItem[] = "mnuInsertNeumeItem";
inline constexpr char kDeleteNeumeItem[] = "mnuDeleteNeumeItem";
inline constexpr char kAddNoteItem[] = "mnuAddNoteItem";
inline constexpr char kInsertNoteItem[] = "mnuInsertNoteItem";
inline constexpr char kDeleteNoteItem[] = "mnuDeleteNoteItem";
inline constexpr char kCascadeItem[] = "MnuCascade";
inline constexpr char kCloseWindowItem[] = "MnuCloseWindow";
inline constexpr char kHelpItem[] = "MnuHelp";

}  // namespace chant::objectname

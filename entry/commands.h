// The commands of the data-entry window, on the chant store and the column state. None of
// them stores pending edits: the document does that first where a command needs it.
//
// "Needs the pending edits stored first" below: the command runs with
// ChantDocument::Commit::First, so that the field being edited has stored its value.
// Buttons that take the focus when clicked get the same effect from the focus change; if a
// button does not take the focus, its command runs with Commit::First as well.
//
// Every command is safe whatever the state: with no current chant, or with a selected
// column that shows no element, a command that has nothing to work on changes nothing.
#pragma once

#include "catalogue/neume_catalogue.h"
#include "entry/edit_context.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace chant {

// ---- Structure editing (Syllable, Neume and Note menus) ----
// Every command does nothing while no chant is current. An Add or Insert that would take
// a sequence past kMaxCount elements changes nothing and beeps (result.changed false).
// A delete that would leave the selected column past the end of its sequence brings the
// selection back to the last element (or the Add column of an empty sequence).
//
// Needs the pending edits stored first: every command here except addNeume and addNote.
// addSyllable and addNeume: with ctx.deferRefresh they neither refresh nor move the focus
// (the caller fills the new element and refreshes); the new element is the last one.
// Focus: the new syllable's text (addSyllable, insertSyllableBefore), the new neume's type
// list (addNeume, insertNeumeBefore), the new note's relative position (addNote,
// insertNoteBefore), each in the selected column.
CommandResult addSyllable(EditContext& ctx);
CommandResult insertSyllableBefore(EditContext& ctx);
CommandResult deleteSyllable(EditContext& ctx);        // only syllable: made blank
CommandResult addNeume(EditContext& ctx);
CommandResult insertNeumeBefore(EditContext& ctx);
CommandResult deleteNeume(EditContext& ctx);
CommandResult addNote(EditContext& ctx);
CommandResult insertNoteBefore(EditContext& ctx);
CommandResult deleteNote(EditContext& ctx);  // refreshes even when there is no note

// Moves a window over a sequence of `count` elements to its end: the last element is
// shown and selected.
void moveWindowToEnd(ColumnWindow& at, qint16& slot, int count, int slots);
// After a delete left `count` elements: a selected column past the last element moves
// one column left; when that is still past the end (column 1 was selected, or the window
// lay past the end), the window moves back so that the selected column shows the last
// element, or the Add column (index 1) of an empty sequence.
void keepSelectionInSequence(ColumnWindow& at, qint16& slot, int count, int slots);

// ---- Navigation ----
// Buttons: the pending edit is stored by the focus change (see above). fastBackward and
// fastForward need the pending edits stored first in any case. The chant buttons and
// syllablesFirst leave the focus where it is. A Forward whose window already shows the
// Add column (its button is disabled then) moves nothing.
// select*Column(k) on a column past the end runs the Add command of its window (on a
// failing Add the selection stays where it was).
CommandResult firstChant(EditContext& ctx);
CommandResult previousChant(EditContext& ctx);
CommandResult nextChant(EditContext& ctx);
CommandResult lastChant(EditContext& ctx);
CommandResult syllablesFirst(EditContext& ctx);
CommandResult syllablesLast(EditContext& ctx);
CommandResult syllablesBack(EditContext& ctx);
CommandResult syllablesForward(EditContext& ctx);
CommandResult fastBackward(EditContext& ctx);
CommandResult fastForward(EditContext& ctx);
CommandResult neumesBack(EditContext& ctx);
CommandResult neumesForward(EditContext& ctx);
CommandResult notesBack(EditContext& ctx);
CommandResult notesForward(EditContext& ctx);
CommandResult selectSyllableColumn(EditContext& ctx, int k);
CommandResult selectNeumeColumn(EditContext& ctx, int k);
CommandResult selectNoteColumn(EditContext& ctx, int k);

// ---- Neume entry ----
// chooseNeumeType stores the neume type list of column k when it loses the focus (or is
// double-clicked); paletteClick needs no pending edit stored. Neither moves the focus.
// The type named `typeName` (the entry selected in the type list of column k, "" when
// none) chosen in// neume column k. Asks "Did you mean to replace neume number N" before replacing a typed
// neume; applies the first-note adjustment. Nothing chosen changes nothing, in the Add
// column too (no blank neume is appended).
CommandResult chooseNeumeType(EditContext& ctx, int k, const QString& typeName);
// A palette button of neume type `type` and glyph variant `variant`: appends a neume of
// that type and variant to the selected syllable, with the lengths its detail gives (as
// choosing the detail in Neume Details) and its first note adjusted as chooseNeumeType
// adjusts it.
CommandResult paletteClick(EditContext& ctx, int type, GlyphVariant variant);
// The first-note adjustment: the relative position that note 1 of a new neume of type
// `typeName` gets after a neume of type `previousTypeName` whose last note has the symbol
// `previousSymbol`; nothing when the template's value stays.
std::optional<RelPos> firstNoteAdjustment(const QString& typeName,
                                          const QString& previousTypeName,
                                          const QString& previousSymbol);

// ---- Field editing (stored when a control loses the focus) ----
// These are the lost-focus handlers. Only storeSyllableText on the Add column refreshes
// (it appends the syllable and asks for the focus back in the new syllable's text box),
// and storeQuilisma when it raised note 1 (so that the note column shows it); the others
// return Refresh::None. storeSyllableText sets verseAndPhraseColumn when it set the verse and
// phrase flags. storeQuilisma raises note 1 only when the flag goes from false to true.
CommandResult storeFullName(EditContext& ctx, const QString& text);
CommandResult storeShortName(EditContext& ctx, const QString& text);
CommandResult storeSyllableText(EditContext& ctx, int k, const QString& text);
CommandResult storeVerse(EditContext& ctx, int k, bool checked);
CommandResult storePhrase(EditContext& ctx, int k, bool checked);
// storeLiquescent: for a type named in `typesWithLiquescentNote`, whose liquescent form
// has one note more than the type's template, ticking the box on a neume with just the
// template's notes appends that note (a blank note, "?"), and unticking removes the last
// note again when the neume has exactly one more than the template and that note carries
// no letter; both then ask for a refresh.
CommandResult storeLiquescent(EditContext& ctx, int k, bool checked,
                              const QStringList& typesWithLiquescentNote = {});
CommandResult storeQuilisma(EditContext& ctx, int k, bool checked);
CommandResult storeNotePosition(EditContext& ctx, int k, const QString& shownItem);
CommandResult storeLength(EditContext& ctx, int k, const QString& shownItem);

// ---- Chant list (Chant menu) ----
// Needs the pending edits stored first: all three. findChant gives up the current chant before it
// asks for a name (the window may show no chant before calling it): the chant whose short
// name it is, or else the chants whose short or full name holds it (letters in either
// case), listed to choose from when there are several. It ends with Refresh::ShowNoChant
// when nothing is found ("Can't find it"), the answer is empty or the list is cancelled.
// addChant focuses the full name. deleteChant asks "Are you sure?" ("No chant to delete"
// when none is current); deleting the only chant ends with Refresh::ShowNoChant.
CommandResult findChant(EditContext& ctx);
// The chants findChant finds for `name`, in their order.
std::vector<int> chantsNamed(const ChantStore& store, const QString& name);
CommandResult addChant(EditContext& ctx);
CommandResult deleteChant(EditContext& ctx);

}  // namespace chant

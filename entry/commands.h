// The commands of the data-entry window, on the chant store and the column state. None of
// them stores pending edits: the window does that first where a command needs it.
#pragma once

#include "entry/edit_context.h"

#include <QString>

#include <array>

namespace chant {

// ---- Structure editing (Syllable, Neume and Note menus) ----
// Every command does nothing while no chant is current. An Add that would take a
// sequence past kMaxCount elements changes nothing and beeps.
CommandResult addSyllable(EditContext& ctx);
CommandResult insertSyllableBefore(EditContext& ctx);
CommandResult deleteSyllable(EditContext& ctx);
CommandResult addNeume(EditContext& ctx);
CommandResult insertNeumeBefore(EditContext& ctx);
CommandResult deleteNeume(EditContext& ctx);
CommandResult addNote(EditContext& ctx);
CommandResult insertNoteBefore(EditContext& ctx);
CommandResult deleteNote(EditContext& ctx);

// Moves a window over a sequence of `count` elements to its end: the last element is
// shown and selected.
void moveWindowToEnd(std::array<qint16, 6>& at, qint16& slot, int count, int slots);

// ---- Navigation ----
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
// The type named `typeName` (the entry selected in NeumeText1(k), "" when none) chosen in
// neume column k. Asks "Did you mean to replace neume number N" before replacing a typed
// neume; applies the first-note adjustment.
CommandResult chooseNeumeType(EditContext& ctx, int k, const QString& typeName);
// The warning shown when the focus leaves NeumeText1(k) with nothing selected.
QString nothingSelectedWarning(int k);
// A palette button of neume type `type` and glyph variant `variant`: appends a neume of
// that type and variant to the selected syllable.
CommandResult paletteClick(EditContext& ctx, int type, int variant);
// The first-note adjustment: the relPos that note 1 of a new neume of type `typeName`
// gets after a neume of type `previousTypeName` whose last note has the symbol
// `previousSymbol`; -1 when the template's value stays.
int firstNoteAdjustment(const QString& typeName, const QString& previousTypeName,
                        const QString& previousSymbol);

// ---- Field editing (stored when a control loses the focus) ----
CommandResult storeFullName(EditContext& ctx, const QString& text);
CommandResult storeShortName(EditContext& ctx, const QString& text);
CommandResult storeSyllableText(EditContext& ctx, int k, const QString& text);
CommandResult storeVerse(EditContext& ctx, int k, bool checked);
CommandResult storePhrase(EditContext& ctx, int k, bool checked);
CommandResult storeLiquescent(EditContext& ctx, int k, bool checked);
CommandResult storeQuilisma(EditContext& ctx, int k, bool checked);
CommandResult storeRelPos(EditContext& ctx, int k, const QString& shownItem);
CommandResult storeLength(EditContext& ctx, int k, const QString& shownItem);

// ---- Chant list (Chant menu) ----
CommandResult findChant(EditContext& ctx);
CommandResult addChant(EditContext& ctx);
CommandResult deleteChant(EditContext& ctx);

}  // namespace chant

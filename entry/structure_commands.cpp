// The Syllable, Neume and Note menus: Add, Insert before and Delete.
#include "entry/command_support.h"
#include "entry/commands.h"
#include "model/prompter.h"
#include "model/vocabularies.h"

#include <iterator>

namespace chant {

using namespace entrysupport;

namespace {

// In a sequence of syllables, neumes or notes (a std::vector or a NoteList).
template <typename Items>
void insertAt(Items& items, int position, const typename Items::value_type& item) {
    // Positions are 1-based: position p goes before element p, and p = count + 1 appends. For
    // example, 3 into a sequence of 2 puts the item at the end. Callers check the range first.
    items.insert(items.begin() + (position - 1), item);
}

template <typename Items>
void removeAt(Items& items, int position) {
    // Removes element p, counting from 1; the caller must keep p between 1 and the count.
    items.erase(items.begin() + (position - 1));
}

// True (after a beep) when a sequence of `count` elements cannot take another one.
bool full(EditContext& ctx, int count) {
    // A sequence holding kMaxCount or more elements is full. The beep is the user's only signal,
    // and every caller then returns unchanged.
    if (count < kMaxCount)
        return false;
    ctx.prompter.beep();
    return true;
}

}  // namespace

// Appends a blank syllable and moves the syllable window so the new last syllable is selected. The
// neume window restarts because the selected syllable is now a different one.
CommandResult addSyllable(EditContext& ctx) {
    Chant* chant = ctx.store.current();
    if (!chant || full(ctx, chant->syllableCount()))
        return unchanged();
    chant->syllables.push_back(blankSyllable());
    ColumnState& cs = ctx.columns;
    cs.resetNeumeWindow();
    moveWindowToEnd(cs.syllableAt, cs.syllableSlot, chant->syllableCount(),
                    ColumnState::syllableSlots);
    // With deferRefresh set, the addition still counts as a change, but no focus target is
    // requested and the refresh is left to the caller.
    if (ctx.deferRefresh)
        return unchanged(true);
    return shown(FocusTarget::SyllableText, cs.syllableSlot, true);
}

CommandResult insertSyllableBefore(EditContext& ctx) {
    Chant* chant = ctx.store.current();
    if (!chant)
        return unchanged();
    // The selected syllable is the insertion point. The blank one takes its slot and the old one
    // moves right. A selection one past the last, which the check allows, appends.
    const int p = ctx.columns.selectedSyllable();
    if (p < 1 || p > chant->syllableCount() + 1 || full(ctx, chant->syllableCount()))
        return unchanged();
    insertAt(chant->syllables, p, blankSyllable());
    ctx.columns.resetNeumeWindow();
    return shown(FocusTarget::SyllableText, ctx.columns.syllableSlot, true);
}

CommandResult deleteSyllable(EditContext& ctx) {
    Chant* chant = ctx.store.current();
    if (!chant)
        return unchanged();
    ColumnState& cs = ctx.columns;
    if (chant->syllableCount() <= 1) {
        // A chant always keeps one syllable: the only one becomes blank.
        chant->syllables.assign(1, blankSyllable());
    } else {
        // A selection past the last syllable removes the last one.
        const int p = minOf(static_cast<int>(cs.selectedSyllable()),
                            static_cast<int>(chant->syllableCount()));
        // The minOf and maxOf clamp the selection into 1..count. For example, with 5 syllables and
        // 7 selected, minOf gives 5 and the fifth goes; 0 or below removes the first.
        removeAt(chant->syllables, maxOf(p, 1));
    }
    // Pulls the window and slot back if they now point past the shortened sequence. The neume
    // window restarts because the selected syllable's neumes have changed.
    keepSelectionInSequence(cs.syllableAt, cs.syllableSlot, chant->syllableCount(),
                            ColumnState::syllableSlots);
    cs.resetNeumeWindow();
    return shown(FocusTarget::Unchanged, 0, true);
}

// Same steps as addSyllable, one level down. chooseNeumeType and paletteClick reach it through
// addNeumeDeferred and then overwrite the blank neume with a template.
CommandResult addNeume(EditContext& ctx) {
    Syllable* syllable = selectedSyllable(ctx);
    if (!syllable || full(ctx, syllable->neumeCount()))
        return unchanged();
    syllable->neumes.push_back(blankNeume());
    ColumnState& cs = ctx.columns;
    moveWindowToEnd(cs.neumeAt, cs.neumeSlot, syllable->neumeCount(), ColumnState::neumeSlots);
    cs.resetNoteWindow();
    if (ctx.deferRefresh)
        return unchanged(true);
    return shown(FocusTarget::NeumeTypeList, cs.neumeSlot, true);
}

CommandResult insertNeumeBefore(EditContext& ctx) {
    Syllable* syllable = selectedSyllable(ctx);
    if (!syllable)
        return unchanged();
    const int p = ctx.columns.selectedNeume();
    if (p < 1 || p > syllable->neumeCount() + 1 || full(ctx, syllable->neumeCount()))
        return unchanged();
    insertAt(syllable->neumes, p, blankNeume());
    ctx.columns.resetNoteWindow();
    return shown(FocusTarget::NeumeTypeList, ctx.columns.neumeSlot, true);
}

CommandResult deleteNeume(EditContext& ctx) {
    Syllable* syllable = selectedSyllable(ctx);
    if (!syllable)
        return unchanged();
    ColumnState& cs = ctx.columns;
    bool changed = false;
    // Unlike a chant's syllables, a syllable may be left with no neumes. An already empty syllable
    // changes nothing, yet its windows are still adjusted and a shown result returned.
    if (syllable->neumeCount() == 1) {
        syllable->neumes.clear();  // the only neume goes, whichever column is selected
        changed = true;
    } else if (syllable->neumeCount() > 1) {
        // A selection past the last neume removes the last one.
        const int p = minOf(static_cast<int>(cs.selectedNeume()),
                            static_cast<int>(syllable->neumeCount()));
        removeAt(syllable->neumes, maxOf(p, 1));
        changed = true;
    }
    keepSelectionInSequence(cs.neumeAt, cs.neumeSlot, syllable->neumeCount(),
                            ColumnState::neumeSlots);
    cs.resetNoteWindow();
    return shown(FocusTarget::Unchanged, 0, changed);
}

// There is no deferRefresh check here: the focus always goes to the new note's relative position.
CommandResult addNote(EditContext& ctx) {
    Neume* neume = selectedNeume(ctx);
    if (!neume || full(ctx, neume->noteCount()))
        return unchanged();
    neume->notes.push_back(blankNote());
    ColumnState& cs = ctx.columns;
    moveWindowToEnd(cs.noteAt, cs.noteSlot, neume->noteCount(), ColumnState::noteSlots);
    return shown(FocusTarget::NotePosition, cs.noteSlot, true);
}

CommandResult insertNoteBefore(EditContext& ctx) {
    Neume* neume = selectedNeume(ctx);
    if (!neume)
        return unchanged();
    const int p = ctx.columns.selectedNote();
    if (p < 1 || p > neume->noteCount() + 1 || full(ctx, neume->noteCount()))
        return unchanged();
    insertAt(neume->notes, p, blankNote());
    return shown(FocusTarget::NotePosition, ctx.columns.noteSlot, true);
}

CommandResult deleteNote(EditContext& ctx) {
    Neume* neume = selectedNeume(ctx);
    if (!neume)  // still refreshed while a chant is shown
        return ctx.store.current() ? shown() : unchanged();
    ColumnState& cs = ctx.columns;
    bool changed = false;
    if (neume->noteCount() == 1) {
        neume->notes.clear();  // the only note goes, whichever column is selected
        changed = true;
    } else if (neume->noteCount() > 1) {
        // A selection past the last note removes the last one.
        const int p = minOf(static_cast<int>(cs.selectedNote()),
                            static_cast<int>(neume->noteCount()));
        removeAt(neume->notes, maxOf(p, 1));
        changed = true;
    }
    // Only after a real removal is the note window pulled back; an empty neume keeps its window as
    // it was.
    if (changed)
        keepSelectionInSequence(cs.noteAt, cs.noteSlot, neume->noteCount(),
                                ColumnState::noteSlots);
    return shown(FocusTarget::Unchanged, 0, changed);
}

}  // namespace chant

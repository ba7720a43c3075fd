#include "entry/keyboard_moves.h"

#include "entry/command_support.h"

namespace chant {

using namespace entrysupport;

namespace {

// Brings element `target` of a window into view and returns its column. An element one
// past either edge moves the window by one column. The selected element stays selected
// while it is shown; when it leaves the window the selected column stays where it was
// and the function returns with `selectionMoved` set, so that the caller resets the
// windows below.
int bringIntoWindow(ColumnWindow& at, qint16& slot, int target, int columnCount,
                    bool& selectionMoved) {
    selectionMoved = false;
    if (target >= at[1] && target <= at[columnCount])
        return target - at[1] + 1;
    const int selected = at[slot];
    const int first = target < at[1] ? target : target - columnCount + 1;
    showFrom(at, first, columnCount);
    const int column = selected - first + 1;
    if (column >= 1 && column <= columnCount)
        slot = static_cast<qint16>(column);
    else
        selectionMoved = true;
    return target - first + 1;
}

// The neume window of the selected syllable brought to its Add column, whose type list
// gets the focus. When the window had to move, the last neume becomes the selected one.
CommandResult toNeumeAddColumn(EditContext& ctx) {
    Syllable* syllable = selectedSyllable(ctx);
    if (!syllable)
        return unchanged();
    ColumnState& cs = ctx.columns;
    bool moved = false;
    const int column = bringIntoWindow(cs.neumeAt, cs.neumeSlot, syllable->neumeCount() + 1,
                                       ColumnState::neumeSlots, moved);
    if (moved) {
        cs.neumeSlot = static_cast<qint16>(maxOf(1, column - 1));
        cs.resetNoteWindow();
    }
    return shown(FocusTarget::NeumeTypeList, column);
}

}  // namespace

CommandResult tabFromSyllableText(EditContext& ctx, int syllable, bool forward) {
    const Chant* chant = ctx.store.current();
    if (!chant)
        return unchanged();
    const int target = syllable + (forward ? 1 : -1);
    if (target < 1 || target > chant->syllableCount() + 1)
        return unchanged();
    ColumnState& cs = ctx.columns;
    bool moved = false;
    const int column = bringIntoWindow(cs.syllableAt, cs.syllableSlot, target,
                                       ColumnState::syllableSlots, moved);
    if (moved)
        cs.resetNeumeWindow();
    return shown(FocusTarget::SyllableText, column);
}

CommandResult enterNeumesOfSyllable(EditContext& ctx, int k) {
    const Chant* chant = ctx.store.current();
    if (!chant || !validColumn(k, ColumnState::syllableSlots))
        return unchanged();
    ColumnState& cs = ctx.columns;
    if (!chant->hasSyllable(cs.syllableAt[k]))
        return unchanged();
    cs.syllableSlot = static_cast<qint16>(k);
    cs.resetNeumeWindow();
    return toNeumeAddColumn(ctx);
}

CommandResult tabFromNeumeList(EditContext& ctx, int neume, bool forward) {
    const Syllable* syllable = selectedSyllable(ctx);
    if (!syllable)
        return unchanged();
    const int target = neume + (forward ? 1 : -1);
    if (target < 1 || target > syllable->neumeCount() + 1)
        return unchanged();
    ColumnState& cs = ctx.columns;
    bool moved = false;
    const int column =
        bringIntoWindow(cs.neumeAt, cs.neumeSlot, target, ColumnState::neumeSlots, moved);
    if (moved)
        cs.resetNoteWindow();
    return shown(FocusTarget::NeumeTypeList, column);
}

CommandResult notesOfNeume(EditContext& ctx, int neume) {
    const Syllable* syllable = selectedSyllable(ctx);
    if (!syllable || !syllable->hasNeume(neume) || syllable->neume(neume).noteCount() == 0)
        return unchanged();
    ColumnState& cs = ctx.columns;
    bool moved = false;
    const int column =
        bringIntoWindow(cs.neumeAt, cs.neumeSlot, neume, ColumnState::neumeSlots, moved);
    if (cs.neumeSlot != column) {
        cs.neumeSlot = static_cast<qint16>(column);
        cs.resetNoteWindow();
    }
    if (cs.noteAt[cs.noteSlot] > syllable->neume(neume).noteCount())
        cs.resetNoteWindow();
    return shown(FocusTarget::NotePosition, cs.noteSlot);
}

CommandResult nextSyllableNeumes(EditContext& ctx) {
    const Chant* chant = ctx.store.current();
    if (!chant || !selectedSyllable(ctx))
        return unchanged();
    ColumnState& cs = ctx.columns;
    const int next = cs.selectedSyllable() + 1;
    bool moved = false;
    const int column = bringIntoWindow(cs.syllableAt, cs.syllableSlot, next,
                                       ColumnState::syllableSlots, moved);
    if (next > chant->syllableCount()) {
        // After the last syllable: its Add column, ready for the next text.
        if (moved)
            cs.resetNeumeWindow();
        return shown(FocusTarget::SyllableText, column);
    }
    cs.syllableSlot = static_cast<qint16>(column);
    cs.resetNeumeWindow();
    return toNeumeAddColumn(ctx);
}

}  // namespace chant

#include "entry/show_place.h"

#include "entry/command_support.h"

namespace chant {

using namespace entrysupport;

namespace {

// Moves a window of `columnCount` columns so that element `element` is selected with the element
// before it in the column to its left. False (the window untouched) for an element the
// sequence of `count` does not have.
bool selectInWindow(ColumnWindow& at, qint16& slot, int element, int count,
                    int columnCount) {
    if (element < 1 || element > count)
        return false;
    const int first = maxOf(1, element - 1);
    showFrom(at, first, columnCount);
    slot = static_cast<qint16>(element - first + 1);
    return true;
}

}  // namespace

CommandResult showPlace(EditContext& ctx, int chantNumber, int syllable, int neume, int note) {
    if (!ctx.store.hasChant(chantNumber))
        return unchanged();
    ctx.store.currentChant = static_cast<qint16>(chantNumber);
    ColumnState& cs = ctx.columns;
    cs.resetSyllableWindow();
    const Chant& chant = ctx.store.chant(chantNumber);
    if (!selectInWindow(cs.syllableAt, cs.syllableSlot, syllable, chant.syllableCount(),
                        ColumnState::syllableSlots))
        return shown(FocusTarget::SyllableText, cs.syllableSlot);
    const Syllable& shownSyllable = chant.syllable(syllable);
    if (!selectInWindow(cs.neumeAt, cs.neumeSlot, neume, shownSyllable.neumeCount(),
                        ColumnState::neumeSlots))
        return shown(FocusTarget::SyllableText, cs.syllableSlot);
    if (!selectInWindow(cs.noteAt, cs.noteSlot, note, shownSyllable.neume(neume).noteCount(),
                        ColumnState::noteSlots))
        return shown(FocusTarget::SyllableText, cs.syllableSlot);
    return shown(FocusTarget::NotePosition, cs.noteSlot);
}

}  // namespace chant

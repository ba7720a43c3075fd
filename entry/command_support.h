// Small helpers shared by the data-entry commands: finding the selected elements safely
// and building the results the commands return. Private to entry/*.cpp.
#pragma once

#include "entry/edit_context.h"

namespace chant::entrysupport {

// The selected syllable of the current chant, or nullptr (no chant, or the selected column
// shows no syllable).
inline Syllable* selectedSyllable(EditContext& ctx) {
    Chant* chant = ctx.store.current();
    if (!chant || !chant->hasSyllable(ctx.columns.selectedSyllable()))
        return nullptr;
    return &chant->syllable(ctx.columns.selectedSyllable());
}

// The selected neume of the selected syllable, or nullptr.
inline Neume* selectedNeume(EditContext& ctx) {
    Syllable* syllable = selectedSyllable(ctx);
    if (!syllable || !syllable->hasNeume(ctx.columns.selectedNeume()))
        return nullptr;
    return &syllable->neume(ctx.columns.selectedNeume());
}

inline bool validColumn(int k, int columnCount) { return k >= 1 && k <= columnCount; }

// A result that refreshes the window and moves the focus.
inline CommandResult shown(FocusTarget focus = FocusTarget::Unchanged, int column = 0,
                           bool changed = false) {
    CommandResult r;
    r.refresh = Refresh::ShowChant;
    r.focus = focus;
    r.focusColumn = focus == FocusTarget::Unchanged ? 0 : column;
    r.changed = changed;
    return r;
}

// A result that leaves the window as it is.
inline CommandResult unchanged(bool changed = false) {
    CommandResult r;
    r.changed = changed;
    return r;
}

// Sets every column of a window to consecutive indexes starting at `first`.
inline void showFrom(ColumnWindow& at, int first, int columnCount) {
    for (int k = 1; k <= columnCount; ++k)
        at[k] = static_cast<qint16>(first + k - 1);
}

}  // namespace chant::entrysupport

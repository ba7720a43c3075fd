// Moving through the data-entry window with the keyboard, so that a chant can be typed
// without the mouse: its syllable texts one after another with Tab, then each syllable's
// neumes by the first letters of their type names.
//
//   - Tab and Shift+Tab in a syllable text go to the next and the previous syllable's
//     text, the Add column included; at the window's edge the syllable window moves one
//     column to bring it in.
//   - Enter in a syllable text selects that syllable and goes to the type list of its
//     neume Add column.
//   - Tab, Shift+Tab and Enter in a type list go to the next and the previous neume's
//     list in the same way; Enter in the Add column's list with no type chosen goes on to
//     the next syllable's neumes (or to the syllables' Add column after the last).
//
//   - Ctrl+Down and Ctrl+Up go between the rows: from a syllable text down to its
//     neumes (as Enter), from a type list down to the relative position of its neume's
//     selected note, from a relative position to the length below it, and back up.
//
// The window stores what the control holds before it asks for the move (a syllable typed
// into the Add column is then appended, a type chosen in a list applied), so the
// functions below see the chant as it is after that. Each returns where the focus goes in
// result.focus and result.focusColumn, and asks for a refresh when a window moved or the
// selection changed; FocusTarget::Unchanged means that the window's ordinary tab order
// decides (there is no such syllable or neume).
#pragma once

#include "entry/edit_context.h"

namespace chant {

// Tab (forward) or Shift+Tab from the text box that showed syllable `syllable`.
CommandResult tabFromSyllableText(EditContext& ctx, int syllable, bool forward);

// Enter in the text box of syllable column k: the syllable shown there becomes the
// selected one, the neume window shows the syllable's Add column, and the focus goes to
// that column's type list. Nothing happens in the Add column (no syllable is made).
CommandResult enterNeumesOfSyllable(EditContext& ctx, int k);

// Tab (forward) or Shift+Tab from the type list that showed neume `neume` of the selected
// syllable.
CommandResult tabFromNeumeList(EditContext& ctx, int neume, bool forward);

// Ctrl+Down from the type list that showed neume `neume` of the selected syllable: that
// neume becomes the selected one (shown in the neume window) and the focus goes to the
// relative position of its selected note; when the note window shows none of its notes,
// it goes back to the first ones. Nothing happens for the Add column or a neume without
// notes.
CommandResult notesOfNeume(EditContext& ctx, int neume);

// Enter in the Add column's type list with no type chosen: the next syllable becomes the
// selected one and the focus goes to the type list of its Add column; after the last
// syllable, to the text box of the syllables' Add column.
CommandResult nextSyllableNeumes(EditContext& ctx);

}  // namespace chant

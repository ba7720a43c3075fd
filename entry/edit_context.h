// What the data-entry commands work on, and what they tell the window to do afterwards.
// The commands live in the library; the window calls them (after storing pending edits
// where a command asks for that), then refreshes and moves the focus as the result says.
#pragma once

#include "entry/column_state.h"
#include "model/records.h"

#include <QString>

namespace chant {

struct NeumeCatalogue;
class Prompter;

struct EditContext {
    ChantStore& store;
    ColumnState& columns;
    const NeumeCatalogue& catalogue;
    Prompter& prompter;
    // True while a command that appends a syllable or a neume fills it itself: the Add
    // commands then neither ask for a refresh nor move the focus.
    bool deferRefresh = false;
};

// The field that should get the keyboard focus after a command.
enum class FocusTarget {
    Unchanged,      // leave the focus where it is
    FullName,       // the chant's full name
    SyllableText,   // the text of the syllable in the column
    NeumeTypeList,  // the neume type list of the column
    NotePosition,   // the relative position of the note in the column
};

enum class Refresh {
    None,        // the window is left as it is
    ShowChant,   // showChant(currentChant)
    ShowNoChant, // showNoChant
};

struct CommandResult {
    Refresh refresh = Refresh::None;
    FocusTarget focus = FocusTarget::Unchanged;
    int focusColumn = 0;    // 1..5 for the fields of a column
    bool changed = false;   // the chant store was changed
    // The syllable-text rule set the verse and phrase flags of the syllable in this column
    // (1..5): the window ticks its "V" and "P" boxes. 0: none.
    int verseAndPhraseColumn = 0;
    // A short message for the status bar, saying why the command did nothing; "": none.
    QString status;
};

}  // namespace chant

// What the data-entry window shows for a chant and the column state: for every control
// its caption or text, whether it is enabled, whether it is checked, which list entry is
// selected and how column buttons are marked. The window writes its controls from this,
// so the refresh rules can be checked without any widget.
#pragma once

#include "entry/column_state.h"
#include "model/records.h"

#include <QString>

#include <array>

namespace chant {

struct NeumeCatalogue;

// The background of a column button: the button face, or magenta for the selected column.
enum class ColumnMark { Face, Selected };

struct ColumnButtonView {
    QString caption;  // the element number, or "Add"
    bool enabled = false;
    ColumnMark mark = ColumnMark::Face;
};

struct SyllableColumnView {
    ColumnButtonView button;  // Syllable(k)
    QString text;             // the syllable text of column k
    bool textEnabled = false;
    bool verse = false;  // Verse(k)
    bool phrase = false;  // Phrase(k)
    bool flagsEnabled = false;  // Verse(k) and Phrase(k)
};

struct NeumeColumnView {
    ColumnButtonView button;  // Neume(k)
    bool listEnabled = false;  // the neume type list of column k
    int listRow = -1;          // selected entry (type listRow + 1); -1: none, first entry in view
    bool liquescent = false;   // Liq(k)
    bool quilisma = false;     // Quil(k)
    bool flagsEnabled = false;  // Liq(k) and Quil(k)
    bool detailEnabled = false;  // Detail(k)
    QString detailsText;  // Label6(k)
};

struct NoteColumnView {
    ColumnButtonView button;  // Note1(k)
    bool fieldsEnabled = false;  // relative position and length
    int relPosRow = 0;  // entry shown as relative position; -1 when the value has no symbol
    int lengthRow = 0;  // entry shown in Length(k); -1 when the value has no word
};

struct FormView {
    // The full and the short name. showChant always enables them together with the display buttons
    // (displayy, DispNotes, EnterNotes) and every palette button.
    QString fullName;
    QString shortName;

    Columns<SyllableColumnView> syllables;
    Columns<NeumeColumnView> neumes;
    Columns<NoteColumnView> notes;

    bool syllablesForward = false;  // Forward, SEnd, FastForward
    bool syllablesBack = false;     // Back, fastBack, SFirst
    bool neumesForward = false;     // NeumeForward
    bool neumesBack = false;        // NeumeBack
    bool notesForward = false;      // NoteForward
    bool notesBack = false;         // NoteBack
    bool chantsBack = false;        // SHFirst, SHBack
    bool chantsForward = false;     // SHForward, SHLast
};

// The view of chant n (1..chantCount; 0, or a number outside the store, shows the blank
// chant) through the column state. The chant buttons follow the store's current chant,
// not n.
FormView computeFormView(const ChantStore& store, int n, const ColumnState& columns,
                         const NeumeCatalogue& catalogue);

// The text under a neume column: its details text, a blank, its intervals.
QString neumeDetailsText(const Neume& neume, const NeumeCatalogue& catalogue);

}  // namespace chant

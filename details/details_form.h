// What the details dialog shows for one neume, as a plain value: the dialog fills its
// controls from it and reads it back, and filling it from a neume, checking it and
// applying it to the neume happen here, without any window.
#pragma once

#include "model/records.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace chant {

struct NeumeCatalogue;

// The option button selected in one note column of the dialog.
enum class NoteMark { None, C, T, Epi, Long, Blank };

struct DetailsForm {
    static constexpr int kColumns = 7;

    // The detail list: "", "c", "t", "ep", "long", then the named details of the type.
    QStringList detailItems;
    int selectedDetail = -1;  // index into detailItems; -1: nothing selected
    // Index 1..7 is the note column; index 0 is unused.
    std::array<NoteMark, kColumns + 1> marks{};
    std::array<bool, kColumns + 1> columnVisible{};
    // The text of the item selected in interval list i, untrimmed; "": none selected.
    std::array<QString, kColumns + 1> intervalCodes;
    QString otherText;          // "Other Length"
    QString otherIntervalText;  // "Other Interval"
    // Shown under the columns when the neume has more notes than the dialog has columns.
    QString noteLimitNotice;

    bool operator==(const DetailsForm&) const = default;
};

// The notice shown for a neume of more than seven notes.
QString noteLimitNoticeText();
// The items of interval list i (1..7), in their sorted order: the blank item (two
// spaces in lists 1, 6 and 7, one space in lists 2 to 5), then the ten interval codes.
QStringList intervalListItems(int i);
// The ten interval codes "a", "e", "eq", "i", "io", "iu", "iv", "m", "s", "x".
const QStringList& intervalCodes();

// The per-note detail string: "c", the digits of the notes marked c, "t" and those
// marked t, "e" and those marked epi, "l" and those marked long (c13tel2, cte3l).
QString perNoteDetailString(const std::array<NoteMark, DetailsForm::kColumns + 1>& marks);
// The marks a per-note detail string gives the columns 1..7; digits outside 1..7 and
// characters other than digits are ignored.
std::array<NoteMark, DetailsForm::kColumns + 1> marksFromDetailString(const QString& text);
// The interval code of each note (index = note number) that a per-note interval string
// (a2iv5) gives to notes 1..noteCount; "" where a note has none.
std::vector<QString> codesFromIntervalString(const QString& text, int noteCount);

// The dialog's content for neume `neume`.
DetailsForm fillDetailsForm(const Neume& neume, const NeumeCatalogue& catalogue);
// "" when the form may be applied; otherwise the message to show:
// "Only one sort of length entry please" or "Only one sort of pitch entry please".
QString checkDetailsForm(const DetailsForm& form);
// Stores the form's details and intervals in the neume and derives note lengths and
// relative positions from them, each only where its own part changed; but a detail (c,
// t, ep, long or a named one) that stays puts right the lengths that disagree with it
// (a note with interval code "x" stays Long). Notes beyond the seventh keep their values. With no detail item selected at all (not even the empty
// one), no other-length text and no marks, a stored detail code stays as it is.
// True when the neume changed.
bool applyDetailsForm(const DetailsForm& form, Neume& neume, const NeumeCatalogue& catalogue);

// What getting the focus does to the rest of the dialog.
// A c, t, epi or long button: the empty detail item is selected, "Other Length" emptied.
void onMarkFocus(DetailsForm& form);
// "Other Length": the empty detail item is selected, every c, t, epi and long mark
// cleared (blank marks stay).
void onOtherTextFocus(DetailsForm& form);
// "Other Interval": no interval list keeps a selection.
void onOtherIntervalFocus(DetailsForm& form);

}  // namespace chant

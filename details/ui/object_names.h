// The object names of the Neume Details dialog and its controls: the names by which tests,
// the help page and scripts find them ("Form2", "detlist", "c(3)"). They are the dialog's
// names of long standing, kept whatever the code calls the controls, and they stand here
// and nowhere else.
#pragma once

#include <QString>

namespace chant::objectname::detailsdialog {

// The dialog.
inline constexpr char kDialog[] = "Form2";

// The detail list and the length written out.
inline constexpr char kDetailList[] = "detlist";
inline constexpr char kOtherLengthLabel[] = "Other";
inline constexpr char kOtherLength[] = "Othertext";
inline constexpr char kNoteLimit[] = "NoteLimit";

// The note columns: their heading, the labels of the mark rows (top to bottom) and, in
// column i, the frame, its number and the option buttons of the marks.
inline constexpr char kNotesLabel[] = "Label1";
inline constexpr const char* kMarkRowLabels[] = {"clab", "tlab", "epilab", "longlab", "blanklab"};
inline constexpr char kCeleriterButton[] = "c";
inline constexpr char kTeneteButton[] = "t";
inline constexpr char kEpisemaButton[] = "epi";
inline constexpr char kLongButton[] = "longo";
inline constexpr char kBlankButton[] = "blank";

// The intervals: their heading, and in row i the number and the list of interval codes.
inline constexpr char kIntervalsLabel[] = "Interval";
inline constexpr char kOtherIntervalLabel[] = "OthInt";
inline constexpr char kOtherInterval[] = "OthIntText";

// The buttons.
inline constexpr char kOk[] = "Command1";
inline constexpr char kCancel[] = "Command2";

// A control of note column or interval row i (1..7): "c(3)".
inline QString indexed(const char* name, int i) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i);
}
inline QString noteFrame(int i) { return indexed("Frame1", i); }
inline QString noteNumber(int i) { return indexed("nlab", i); }
inline QString intervalNumber(int i) { return QStringLiteral("Int%1").arg(i); }
inline QString intervalList(int i) { return indexed("Intlist", i); }

}  // namespace chant::objectname::detailsdialog

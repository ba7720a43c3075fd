// The object names of the note-entry window and its controls: the names by which tests, the
// help page and scripts find them ("report2", "Text1(4)"). They are the window's names of
// long standing, kept whatever the code calls the controls, and they stand here and
// nowhere else.
#pragma once

#include <QString>

namespace chant::objectname::noteentry {

// The window.
inline constexpr char kWindow[] = "report2";

// The page buttons and the count of lettered notes between them.
inline constexpr char kFirstPage[] = "First";
inline constexpr char kPreviousPage[] = "Back";
inline constexpr char kNextPage[] = "Forward";
inline constexpr char kLastPage[] = "Last";
inline constexpr char kLetterCount[] = "LetterCount";

// The letter box of note n (1-based, in the page's order): "Text1(4)".
inline QString letterBox(int n) { return QStringLiteral("Text1(%1)").arg(n); }

}  // namespace chant::objectname::noteentry

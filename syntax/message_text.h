// Texts from a file as they appear in a message: a file may hold anything, and a message
// must stay one readable line that is safe to print on a terminal.
#pragma once

#include <QString>
#include <QStringView>

namespace chant {

// Most characters of a file's text that a message shows; longer texts end in "…".
inline constexpr int kMaxShownCharacters = 40;

// `text` cut to kMaxShownCharacters characters (then "…" added) with every control
// character written as an escape: \r, \n, \t, \xHH for the other C0 and C1 controls and
// DEL, and \u{HHHH} for the characters that change the direction or the lines of a text
// or are invisible (line and paragraph separators, direction marks and overrides, the
// byte-order mark).
QString shownText(QStringView text);

}  // namespace chant

// Syllable texts in GABC. Some characters mean something there (notes in parentheses,
// tags in angle brackets, comments after "%") or reach TeX as commands; a syllable text
// holding them is written so that Gregorio typesets the character itself and our import
// reads it back. The table of these spellings is kept here and nowhere else:
//
//   ( ) [ ] < > % | \        "$" before the character (Gregorio's escape)
//   $ { }                    <v>\textdollar{}</v>  <v>\{</v>  <v>\}</v>   (TeX's spellings:
//                            Gregorio hands these to TeX as they are, where "$" would begin
//                            mathematics; inside <v> a "$" would escape the "<" of </v>)
//   ~                        <sp>~</sp>             (Gregorio's special tilde)
//   ^                        <v>\textasciicircum{}</v>
//
// A space at either end of a text would be taken for a word end, so it is escaped with
// "$" as well. Line ends and other control characters cannot stand in a syllable: they
// are written as spaces and counted.
#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace chant {

// `text` as a GABC syllable text; `controls` (when given) counts the control characters
// written as spaces.
QString escapeGabcText(const QString& text, int* controls = nullptr);

// The text that `<tag>content</tag>` stands for in a syllable: our own spellings above,
// and Gregorio's special characters (<sp>ae</sp> is "æ", <sp>V/</sp> "℣", ...). Nothing
// for anything else.
std::optional<QString> gabcTaggedText(QStringView tag, QStringView content);

// A header value on one line: control characters (line ends) become spaces, and a value
// ending in ";" gets a space after it. `changed` tells whether import will read back
// something else (see gabcHeaderLineValue).
QString gabcHeaderValue(const QString& value, bool* changed = nullptr);

// The value a header line gives, from what follows its "name:": up to the last ";" that
// only spaces or a comment ("% ...") follow, or up to a final ";;", trimmed. Nothing when
// the line does not end the value (it goes on to a line ending in ";;").
std::optional<QString> gabcHeaderLineValue(const QString& rest);

}  // namespace chant

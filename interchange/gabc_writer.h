// Writing a chant as a GABC score with NABC: Gregorio typesets it as square notes with
// the St. Gall neumes above them.
//
// The score has a header (name, short-name, the chant's properties (gabc_headers.h),
// nabc-lines, and a comment on the hollow notes
// and the "%@" comments), the clef that fits the chant (gabc_staff.h), then one syllable a
// line: its text and, in parentheses, for each neume its notes, "|" and its NABC glyph
// (nabc_table.h): "Ky(fh|pe|/hr!g|cl)". Notes without a letter are written hollow (punctum
// cavum, "fr") where their relative position puts them; "!" keeps a hollow note apart from
// a solid one (Gregorio would draw their whole glyph hollow). A verse start is a divisio maior
// "(:)" on the line before the syllable, a phrase start a divisio minor "(;)"; the score
// ends in a divisio finalis "(::)". What GABC cannot hold of a syllable is kept in its
// line's "%@" comment (gabc_kept_data.h), from which our import reads it back.
#pragma once

#include "model/records.h"

#include <QByteArray>
#include <QStringList>

namespace chant {

struct NeumeCatalogue;
class NabcTable;

struct GabcExport {
    QByteArray text;       // UTF-8
    QStringList warnings;  // what a reader of the score should know: types without a glyph, ...
};

// `tableFile` names the table where a warning says that there is none.
GabcExport exportGabc(const Chant& chant, const NeumeCatalogue& catalogue,
                      const NabcTable& table, const QString& tableFile = QString());

}  // namespace chant

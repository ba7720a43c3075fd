// The GABC header fields that carry a chant's properties (model/chant_properties.h): the
// headers scholars write (office-part, occasion, mode, mode-differentia, manuscript,
// manuscript-reference, book, transcriber, transcription-date, user-notes) are the
// fields they name; a field without a header of its own is written under its key
// ("cantus-id: g00512;"); every other header is kept as a further pair under its name.
#pragma once

#include "model/chant_properties.h"

#include <QString>
#include <QStringList>

namespace chant {

// The headers the score's own reading and writing take care of: "name", "short-name",
// "nabc-lines" and "staff-lines" (the staff the exported notes stand on).
bool isOwnGabcHeader(const QString& header);

// Keeps header `header` with `value` (not one of the score's own): in its field, or, when
// it names no field or its field was given before, as a further pair. Control characters
// other than line ends become spaces; an empty value is nothing to keep.
void keepGabcHeader(ChantProperties& properties, const QString& header, const QString& value);

// The header lines of `properties`, in their order ("manuscript: CH-SGs 359;\n" ...).
// What GABC cannot hold (a pair whose key is no header name or is one of the score's
// own) is left out and told in `warnings`.
QString gabcHeaderLines(const ChantProperties& properties, QStringList& warnings);

}  // namespace chant

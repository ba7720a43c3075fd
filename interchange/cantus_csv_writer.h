// Writing chants as a CSV file in the Cantus Database's columns, one row a chant:
//
//   siglum, folio, sequence, incipit, feast, office, genre, position, cantus_id, mode,
//   finalis, differentia, fulltext, volpiano
//
// The properties give the siglum, folio, feast, office, genre, position, Cantus ID, mode,
// finalis and differentia (model/chant_properties.h). The sequence numbers the chants of one
// manuscript and folio in the order of the collection, from 1 (empty when a chant has no
// folio). The full text is the syllables' texts joined into words: a word ends where a
// syllable's text ends with a space, the next begins with one, or the next begins a phrase
// or a verse; a syllable ending in "-" is joined to the next without it. The incipit is the
// first words of the full text (at most four, within the first phrase). The Volpiano is
// the chant's line of the Volpiano export (volpiano_writer.h) as it is. A chant without a
// value leaves its cell empty.
//
// The file is UTF-8, each row ends in CR LF (RFC 4180); a cell holding a comma, a double
// quote or a line end is quoted. A cell a spreadsheet would take for a formula (it begins
// with "=", "+", "-", "@" or a tab) gets an apostrophe before it, and that is warned of.
#pragma once

#include "model/records.h"

#include <QByteArray>
#include <QStringList>

#include <vector>

namespace chant {

struct CantusCsvExport {
    QByteArray text;
    QStringList warnings;
};

// The full text of a chant as words, and its incipit.
QString chantFullText(const Chant& chant);
QString chantIncipit(const Chant& chant);

CantusCsvExport exportCantusCsv(const std::vector<const Chant*>& chants);

}  // namespace chant

// Reading a GABC score, with or without NABC, into a new chant: the header's name is its
// full name (its short-name, where the score has one, the short name), its other headers
// its properties (gabc_headers.h), every syllable a
// syllable, the NABC glyphs neumes through the NABC table, the pitches notes whose letters
// come from the clef (hollow notes have no letter) and whose relative positions come from
// the pitch before (gabc_import_rules.h). A "%@" comment at the end of a line gives back
// what our export kept there (gabc_kept_data.h).
//
// What a chant cannot hold (accidentals, styled text, translations, a second NABC line) is
// left out and listed in the warnings, each with its line. A file that is no GABC score, or
// a glyph with no neume type in the catalogue, is one error naming the file, the line and
// what was expected; nothing is imported then.
#pragma once

#include "files/reader_messages.h"
#include "syntax/read_error.h"
#include "model/records.h"

#include <QByteArray>

namespace chant {

struct NeumeCatalogue;
class NabcTable;

struct GabcImport {
    Chant chant;
    ReaderMessages warnings;  // each with its line; the first few hundred kept
};

// The largest score read (a chant of thousands of syllables takes well under a megabyte).
inline constexpr qint64 kMaxGabcBytes = 16 << 20;
// The most notes one score may hold (a chant of thousands of syllables has some ten
// thousand), so that memory stays bounded whatever the score.
inline constexpr qint64 kMaxGabcNotes = 4'000'000;

bool importGabc(const QByteArray& data, const QString& fileName,
                const NeumeCatalogue& catalogue, const NabcTable& table, GabcImport& result,
                ReadError* error);
bool readGabcFile(const QString& path, const NeumeCatalogue& catalogue, const NabcTable& table,
                  GabcImport& result, ReadError* error);

}  // namespace chant

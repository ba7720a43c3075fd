// A heighted source of a chant, read for its pitches: a GABC score (square notes, with or
// without NABC), an MEI file with pitches, or Volpiano (a pasted line or a file). Which of
// them a text is, its content tells: XML whose root is <mei> is MEI, a text that begins
// with a clef and a dash (1---) is Volpiano, anything else is read as GABC.
#pragma once

#include "files/reader_messages.h"
#include "model/records.h"
#include "syntax/read_error.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace chant {

struct NeumeCatalogue;

enum class SourceFormat { Gabc, Mei, Volpiano };

struct HeightedSource {
    SourceFormat format = SourceFormat::Gabc;
    QString name;               // the file's name, or "" for pasted text
    std::vector<Chant> chants;  // at least one when read
    ReaderMessages warnings;    // what the reader left out, each with its line
};

// The format `data` is in, by its content.
SourceFormat sourceFormatOf(const QByteArray& data);
// "GABC", "MEI", "Volpiano".
QString sourceFormatName(SourceFormat format);

// Reads `data` (named `fileName` in messages) in the format its content tells. GABC and MEI
// read their neume types through the tables beside the catalogue at `cataloguePath`
// (without a table the pitches still read). False, with `error` set, when nothing could be
// read or the source holds no lettered note.
bool readHeightedSource(const QByteArray& data, const QString& fileName,
                        const NeumeCatalogue& catalogue, const QString& cataloguePath,
                        HeightedSource& source, ReadError* error);
// The same for the file at `path`.
bool readHeightedSourceFile(const QString& path, const NeumeCatalogue& catalogue,
                            const QString& cataloguePath, HeightedSource& source,
                            ReadError* error);

// The chant of `source` that `transcription` fits best (the lowest alignment cost); 0 when
// it holds one. At most the first 256 chants are tried.
int bestSourceChant(const Chant& transcription, const HeightedSource& source);

}  // namespace chant

// Reading the neume catalogue file ("neumes.dat").
#pragma once

#include "catalogue/neume_catalogue.h"
#include "syntax/read_error.h"
#include "syntax/text_encoding.h"

#include <QByteArray>
#include <QString>

namespace chant {

class Prompter;
struct AppPaths;

// Most notes a type without named details may have (a type with named details has at
// most NeumeCatalogue::kMaxPatternNotes). Notes after the tenth get relative position 0.
inline constexpr int kMaxTypeNotes = 99;
// Glyph codes are character codes 0..255 of the neume font; 0 means no glyph (a code below
// 0 is read as 0, except for the plain glyph, whose code must be from 0 to 255).
inline constexpr int kMaxGlyphCode = 255;

// Parses a catalogue held in `data`. On failure `catalogue` is unchanged. `decoding`
// tells how the bytes were read (UTF-8 or Windows-1252).
bool parseCatalogue(const QByteArray& data, const QString& fileName, NeumeCatalogue& catalogue,
                    ReadError* error, TextDecoding* decoding = nullptr);
// Reads the catalogue file at `path`, a regular file of at most 1 GiB.
bool readCatalogueFile(const QString& path, NeumeCatalogue& catalogue, ReadError* error,
                       TextDecoding* decoding = nullptr);

// The start-up load: writes the working directory to the log, reads "neumes.dat" from the
// application folder (or, when it is not there, from the installation's share folder, see
// model/installed_files.h) and, when that fails for any reason, asks for a catalogue file
// in the open dialog (initial folder: the documents folder, filter: neume files). Returns false
// when the user cancels that dialog or the chosen file is no catalogue; `failure` then
// says why. `path` (when given) gets the file the catalogue was read from. The working
// directory is the application folder again on return.
bool loadCatalogue(const AppPaths& paths, Prompter& prompter, NeumeCatalogue& catalogue,
                   QString* failure, QString* path = nullptr);

}  // namespace chant

// The properties file: what scholars record about each chant of a collection (see
// model/chant_properties.h). It lies beside the chant file, with the same name and the
// extension ".properties" (kyrie.cht, kyrie.properties), so that the chant file keeps its
// format, and is saved with it all or nothing (facsimile/facsimile_saving.h). Its lines:
//
//   chant-entry properties 1
//   chant 1
//   siglum "CH-SGs 359"
//   folio "p. 117"
//   pair "manuscript-storage-place" "St. Gallen, Stiftsbibliothek"
//
// `chant N` starts the part of chant N (1-based, in the order of the chant file); each
// line after it is one entry, in the chant's order: FIELD "VALUE" for a field, whose key is
// one of "siglum", "folio", "position", "cantus-id", "genre", "office", "feast", "mode",
// "differentia", "finalis", "transcriber", "date", "source" and "notes", or pair "KEY"
// "VALUE" for a further pair. Texts are in double quotes, with \" \\ \n \r \t inside; a
// line starting with # is a comment.
#pragma once

#include "files/reader_messages.h"
#include "model/records.h"
#include "syntax/read_error.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace chant {

// The largest properties file read: 16 MiB.
inline constexpr qint64 kMaxPropertiesFileBytes = qint64(16) << 20;
// The longest line of a properties file, in characters (a value, quoted, and its key).
inline constexpr int kMaxPropertiesLineChars = 2 * kMaxPropertyValueChars + 2 * kMaxPropertyKeyChars + 16;

// "kyrie.properties" for "kyrie.cht" (the extension replaced, or added when there is none).
QString propertiesPathFor(const QString& chantPath);

// True when a chant, or one of the chants, has properties.
bool hasProperties(const std::vector<Chant>& chants);

// The properties file of `chants`.
QByteArray serializeProperties(const std::vector<Chant>& chants);

// Reads a properties file held in `data` into `chants`, the chants of the chant file
// beside it, in its order: their properties are replaced by the file's. On failure
// `chants` are left as they were, `error` says where and why, and false is returned. A
// chant the chant file does not have is told through `messages` and left out.
bool parseProperties(const QByteArray& data, const QString& fileName,
                     std::vector<Chant>& chants, const ReaderMessageSink& messages,
                     ReadError* error);

// True when the file at `path` is a properties file the reader takes (whatever chants it
// names); a save keeps one that is not aside instead of replacing it.
bool isReadablePropertiesFile(const QString& path);

// Reads the properties file beside the chant file `chantPath` into `chants`, when there
// is one (a regular file of at most kMaxPropertiesFileBytes). True when there is none or
// it was read; on failure `chants` are as they were and `error` says why.
bool readPropertiesBeside(const QString& chantPath, std::vector<Chant>& chants,
                          const ReaderMessageSink& messages, ReadError* error);

}  // namespace chant

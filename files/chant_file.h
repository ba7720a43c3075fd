// Reading and writing ".cht" chant collections.
#pragma once

#include "syntax/read_error.h"
#include "files/reader_messages.h"
#include "syntax/text_encoding.h"
#include "model/records.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace chant {

struct NeumeCatalogue;
class FileSaver;

// Parses a whole chant file held in `data` into `chants` (appended). On failure `chants`
// is left as it was, `error` says where and why, and false is returned. The reader's
// messages go to `messages` as they arise; `decoding` tells how the bytes were read.
bool parseChants(const QByteArray& data, const QString& fileName,
                 const NeumeCatalogue& catalogue, std::vector<Chant>& chants,
                 const ReaderMessageSink& messages, ReadError* error,
                 TextDecoding* decoding = nullptr);

// Reads the file at `path` (a regular file of at most 1 GiB, see files/file_bytes.h) into
// `chants`, touching no store. `alreadyLoaded` chants count towards the store's limit.
bool readChantFile(const QString& path, const NeumeCatalogue& catalogue, size_t alreadyLoaded,
                   std::vector<Chant>& chants, const ReaderMessageSink& messages,
                   ReadError* error, TextDecoding* decoding = nullptr);

// Reads the file at `path` and appends its chants to the store; on success the store's
// current chant becomes 1. On failure the store is exactly as before.
bool readChantFile(const QString& path, const NeumeCatalogue& catalogue, ChantStore& store,
                   const ReaderMessageSink& messages, ReadError* error,
                   TextDecoding* decoding = nullptr);

// The bytes of a chant file holding `chants`.
QByteArray serializeChants(const std::vector<Chant>& chants, const NeumeCatalogue& catalogue);

// Writes all chants to `path` through a temporary file that replaces the old file only
// when everything was written and synced to the disk (see files/file_saver.h). On failure
// the old file is untouched and `error` holds the reason.
bool writeChantFile(const QString& path, const std::vector<Chant>& chants,
                    const NeumeCatalogue& catalogue, QString* error);
// The same through a saver made by the caller; on failure saver.errorString() says why.
bool writeChantFile(FileSaver& saver, const std::vector<Chant>& chants,
                    const NeumeCatalogue& catalogue);

}  // namespace chant

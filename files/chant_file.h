// Reading and writing ".cht" chant collections.
#pragma once

#include "syntax/read_error.h"
#include "model/records.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

namespace chant {

struct NeumeCatalogue;

// Receives the reader's messages about names and symbols it could not find ("Bad neume
// name", "Bad details", "Bad relpos", "Bad long"); reading goes on after each.
using ReaderMessageSink = std::function<void(const QString& message)>;

// Parses a whole chant file held in `data` into `chants` (appended). On failure `chants`
// is left as it was, `error` says where and why, and false is returned.
bool parseChants(const QByteArray& data, const QString& fileName,
                 const NeumeCatalogue& catalogue, std::vector<Chant>& chants,
                 const ReaderMessageSink& messages, ReadError* error);

// Reads the file at `path` and appends its chants to the store; on success the store's
// current chant becomes 1. On failure the store is exactly as before.
bool readChantFile(const QString& path, const NeumeCatalogue& catalogue, ChantStore& store,
                   const ReaderMessageSink& messages, ReadError* error);

// The bytes of a chant file holding `chants`.
QByteArray serializeChants(const std::vector<Chant>& chants, const NeumeCatalogue& catalogue);

// Writes all chants to `path` through a temporary file that replaces the old file only
// when everything was written. On failure the old file is untouched and `error` holds the
// reason.
bool writeChantFile(const QString& path, const std::vector<Chant>& chants,
                    const NeumeCatalogue& catalogue, QString* error);

}  // namespace chant

// Saving and reading a chant file together with its facsimile file (see
// facsimile/facsimile_file.h).
#pragma once

#include "files/reader_messages.h"
#include "model/records.h"
#include "syntax/read_error.h"

#include <QString>

#include <vector>

namespace chant {

class FileSaver;
struct NeumeCatalogue;

// Writes `chants` through `chantSaver` and, when they have a facsimile or properties, the
// facsimile file and the properties file (properties/properties_file.h) beside it, all or
// nothing: every file is written and synced before any replaces its old file, so a
// failure leaves all as they were. When the chants have no facsimile (no properties), a
// facsimile (properties) file left by an earlier save goes once the chant file is written. On failure
// `error` says why (chantSaver.replaced() tells whether the chant file was replaced).
bool writeChantsAndFacsimile(FileSaver& chantSaver, const std::vector<Chant>& chants,
                             const NeumeCatalogue& catalogue, QString* error);

// Reads the facsimile file beside the chant file `chantPath` into `chants` (the chants of
// that file, in its order), when there is one. True when there is none or it was read; on
// failure `chants` are as they were and `error` says why.
bool readFacsimileBeside(const QString& chantPath, std::vector<Chant>& chants,
                         const ReaderMessageSink& messages, ReadError* error);

}  // namespace chant

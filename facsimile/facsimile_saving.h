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
// facsimile (properties) file left by an earlier save goes once the chant file is written.
// A facsimile beyond the bounds of facsimile/facsimile_limits.h is not written (nor the
// chant file): the save fails and `error` says what is too large. An old facsimile file
// that the reader cannot take (someone else's, or one of a later version) is neither
// replaced nor removed: it is renamed beside it ("kyrie.facsimile.unreadable") and
// `keptAside` names where it went. On failure `error` says why (chantSaver.replaced()
// tells whether the chant file was replaced).
bool writeChantsAndFacsimile(FileSaver& chantSaver, const std::vector<Chant>& chants,
                             const NeumeCatalogue& catalogue, QString* error,
                             QString* keptAside = nullptr);

// Reads the facsimile file beside the chant file `chantPath` into `chants` (the chants of
// that file, in its order), when there is one. True when there is none or it was read; on
// failure `chants` are as they were and `error` says why.
bool readFacsimileBeside(const QString& chantPath, std::vector<Chant>& chants,
                         const ReaderMessageSink& messages, ReadError* error);

}  // namespace chant

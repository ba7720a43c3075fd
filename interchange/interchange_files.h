// Files of the interchange formats: writing an export so that a failure never leaves a
// half-written file, and finding the NABC table that goes with a catalogue.
#pragma once

#include "syntax/read_error.h"

#include <QByteArray>
#include <QString>

namespace chant {

class NabcTable;

// Writes `bytes` to `path` through a temporary file that replaces `path` only when
// everything was written. On failure `path` is untouched and `error` says why
// ("PATH: cannot be written: REASON").
bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error);

// The NABC table beside the catalogue at `cataloguePath` (nabcTablePathFor). When there is
// no such file, `table` is empty, `found` false and the result true; a table that cannot
// be read or is malformed gives false and `error` (file, line, what).
bool loadNabcTableFor(const QString& cataloguePath, NabcTable& table, bool* found,
                      ReadError* error);

}  // namespace chant

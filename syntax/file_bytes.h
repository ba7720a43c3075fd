// Reading a whole data file (a chant file, a catalogue, a score) into memory, within bounds:
// only regular files are read, never a folder, a device or a pipe, and a file larger
// than any real collection is refused before it is read.
#pragma once

#include "syntax/read_error.h"

#include <QByteArray>
#include <QString>

namespace chant {

// The largest file read: 1 GiB. A chant file of a thousand chants takes a few MB.
inline constexpr qint64 kMaxFileBytes = qint64(1) << 30;

// False when `path` names something other than a regular file (a folder, a device, a
// pipe); `error` then says so. A name that names nothing passes: opening it says why.
bool isReadableFileKind(const QString& path, ReadError* error);
// What is said of a file of `size` bytes or more, beyond `maxBytes`.
QString fileTooLarge(qint64 size, qint64 maxBytes = kMaxFileBytes);

// The bytes of the file at `path`, a file of at most `maxBytes`. On failure `error` says
// why (with no line) and false is returned; the file is closed again either way.
bool readFileBytes(const QString& path, QByteArray& data, ReadError* error,
                   qint64 maxBytes = kMaxFileBytes);

}  // namespace chant

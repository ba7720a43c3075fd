// What went wrong while reading a file: the file, the line and what was expected.
#pragma once

#include <QString>

namespace chant {

struct ReadError {
    QString file;
    int line = 0;  // 1-based; 0 when no line applies (the file could not be opened)
    QString what;

    // "FILE:LINE: what", or "FILE: what" when no line applies.
    QString toString() const {
        return line > 0 ? QStringLiteral("%1:%2: %3").arg(file).arg(line).arg(what)
                        : QStringLiteral("%1: %2").arg(file, what);
    }
};

}  // namespace chant

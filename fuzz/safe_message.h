// What the fuzz targets ask of every error message: one short line with no control
// characters, whatever the file held.
#pragma once

#include <QString>

inline bool safeToPrint(const QString& message) {
    if (message.size() > 2000)
        return false;
    for (const QChar c : message) {
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7F && u <= 0x9F) || u == 0x2028 || u == 0x2029 || u == 0x202E)
            return false;
    }
    return true;
}

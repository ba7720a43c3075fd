/*
 * Trims a user's name, replaces control characters and characters file systems forbid with
 * underscores, and falls back when nothing remains.
 */
#include "files/file_names.h"

namespace chant {

QString fileNameOf(const QString& name, const QString& fallback) {
    QString out;
    for (const QChar c : name.trimmed())
        out += (c.unicode() < 0x20 || QStringView(u"/\\:*?\"<>|").contains(c)) ? QChar(u'_') : c;
    return out.isEmpty() ? fallback : out;
}

}  // namespace chant

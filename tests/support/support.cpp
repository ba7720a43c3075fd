/*
 * Builds test paths from the folders the build passes in as macros, and reads or writes whole
 * files with QFile.
 */
#include "support/support.h"

#include <QFile>

namespace chanttest {

QString dataPath(const QString& name) {
    return QStringLiteral(CHANT_TEST_DATA_DIR "/") + name;
}

QString shippedCataloguePath() {
    return QStringLiteral(CHANT_SOURCE_DIR "/resources/neumes.dat");
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // A short write counts as a failure, as does a failed open.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace chanttest

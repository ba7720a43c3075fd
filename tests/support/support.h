// Small helpers shared by the tests: paths of the test data and of the shipped catalogue,
// a file's bytes, writing a file.
#pragma once

#include <QByteArray>
#include <QString>

namespace chanttest {

// A file in tests/data.
QString dataPath(const QString& name);
// The catalogue that ships with the program (resources/neumes.dat).
QString shippedCataloguePath();
// The bytes of the file at `path`; empty when it cannot be read.
QByteArray fileBytes(const QString& path);
// Writes `bytes` to the file at `path`, replacing it; false when they could not all be
// written.
[[nodiscard]] bool writeFile(const QString& path, const QByteArray& bytes);

}  // namespace chanttest

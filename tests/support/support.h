// Small helpers shared by the tests: paths of the test data and of the shipped catalogue.
#pragma once

#include <QString>

namespace chanttest {

// A file in tests/data.
QString dataPath(const QString& name);
// The catalogue that ships with the program (resources/neumes.dat).
QString shippedCataloguePath();

}  // namespace chanttest

#include "support/support.h"

namespace chanttest {

QString dataPath(const QString& name) {
    return QStringLiteral(CHANT_TEST_DATA_DIR "/") + name;
}

QString shippedCataloguePath() {
    return QStringLiteral(CHANT_SOURCE_DIR "/resources/neumes.dat");
}

}  // namespace chanttest

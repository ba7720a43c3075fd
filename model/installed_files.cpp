#include "model/installed_files.h"

#include <QDir>
#include <QFileInfo>

// The build gives the installation's folders relative to one another, so that an
// installation moved to another prefix (or unpacked from a package into any folder)
// still finds its files.
#if !defined(CHANT_DATA_FROM_BIN) || !defined(CHANT_DATA_FROM_HELPER) || \
    !defined(CHANT_HELPER_FROM_BIN)
#error "the build names the installation's folders (CMakeLists.txt)"
#endif

namespace chant {

namespace {

// `name` beside the program, else in `installedFolder` (relative to the program's
// folder), else beside the program again.
QString firstPresent(const QString& programFolder, const char* installedFolder,
                     const QString& name) {
    const QDir folder(programFolder);
    const QString beside = folder.filePath(name);
    if (QFileInfo::exists(beside))
        return beside;
    const QString installed =
        QDir::cleanPath(folder.filePath(QLatin1String(installedFolder) + QLatin1Char('/') + name));
    if (QFileInfo::exists(installed))
        return installed;
    return beside;
}

}  // namespace

QString programDataFile(const QString& programFolder, const QString& fileName,
                        InstalledIn place) {
    return firstPresent(programFolder,
                        place == InstalledIn::HelperFolder ? CHANT_DATA_FROM_HELPER
                                                           : CHANT_DATA_FROM_BIN,
                        fileName);
}

QString programHelper(const QString& programFolder, const QString& name) {
    return firstPresent(programFolder, CHANT_HELPER_FROM_BIN, name);
}

}  // namespace chant

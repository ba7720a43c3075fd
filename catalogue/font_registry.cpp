// Registration of the built-in neume font and of the fonts lying beside the program.
#include "catalogue/font_registry.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHash>
#include <QtGlobal>

// The font resource is compiled into the core library, a static library: its initializer
// must be called by name, from outside any namespace.
static void initFontResource() {
    Q_INIT_RESOURCE(fonts);
}

namespace chant {

namespace {

// Name filters match regardless of case: "*.ttf" also finds "NEUMES.TTF".
const QStringList kFontFilters{QStringLiteral("*.ttf"), QStringLiteral("*.otf")};

// The families of every font file registered so far, by file path.
QHash<QString, QStringList>& registeredFiles() {
    static QHash<QString, QStringList> files;
    return files;
}

QStringList registerFontFile(const QString& path) {
    auto& files = registeredFiles();
    const auto known = files.constFind(path);
    if (known != files.constEnd())
        return *known;
    const int id = QFontDatabase::addApplicationFont(path);
    if (id < 0) {
        qWarning("Not a usable font file: %s", qPrintable(QDir::toNativeSeparators(path)));
        return {};
    }
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    files.insert(path, families);
    return families;
}

QStringList fontFilesIn(const QString& folder) {
    QStringList paths;
    const QFileInfoList entries =
        QDir(folder).entryInfoList(kFontFilters, QDir::Files | QDir::Readable, QDir::Name);
    for (const QFileInfo& entry : entries)
        paths.append(entry.absoluteFilePath());
    return paths;
}

}  // namespace

QStringList registerNeumeFonts(const QString& appPath) {
    initFontResource();
    QStringList paths = fontFilesIn(QStringLiteral(":/fonts"));
    if (!appPath.isEmpty())
        paths += fontFilesIn(appPath);

    QStringList families;
    for (const QString& path : paths) {
        for (const QString& family : registerFontFile(path)) {
            if (!families.contains(family))
                families.append(family);
        }
    }
    return families;
}

}  // namespace chant

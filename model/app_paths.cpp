#include "model/app_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace chant {

namespace {

struct PathTexts {
    Q_DECLARE_TR_FUNCTIONS(chant::AppPaths)
};

// A folder path without a trailing separator (the root folder stays "/").
QString withoutTrailingSeparator(const QString& path) {
    return path.isEmpty() ? QString() : QDir::cleanPath(path);
}

}  // namespace

AppPaths AppPaths::fromSystem() {
    AppPaths paths = at(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                        QCoreApplication::applicationDirPath());
    paths.dataPath = withoutTrailingSeparator(
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    return paths;
}

AppPaths AppPaths::at(const QString& documentsPath, const QString& appPath) {
    AppPaths paths;
    paths.documentsPath = withoutTrailingSeparator(documentsPath);
    paths.appPath = withoutTrailingSeparator(appPath);
    return paths;
}

QString AppPaths::logPath() const { return documentsPath + QStringLiteral("/Logfile1.log"); }

bool writeLog(const AppPaths& paths, const QString& line, QString* error) {
    // Without a documents folder there is no log: it never goes to the root folder.
    if (paths.documentsPath.isEmpty()) {
        if (error)
            *error = PathTexts::tr("no documents folder for the log");
        return false;
    }
    // A documents folder that does not exist yet (a new account) is made.
    if (!QDir().mkpath(paths.documentsPath)) {
        if (error)
            *error = PathTexts::tr("%1: the folder cannot be made").arg(paths.documentsPath);
        return false;
    }
    QFile log(paths.logPath());
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append)) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(log.fileName(), log.errorString());
        return false;
    }
    const QByteArray bytes = line.toUtf8() + "\r\n";
    const bool written = log.write(bytes) == bytes.size() && log.flush();
    if (!written && error)
        *error = QStringLiteral("%1: %2").arg(log.fileName(), log.errorString());
    log.close();
    return written;
}

}  // namespace chant

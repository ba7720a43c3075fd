#include "facsimile/facsimile_saving.h"

#include "facsimile/facsimile_file.h"
#include "files/chant_file.h"
#include "files/file_saver.h"

#include <QFile>
#include <QFileInfo>

namespace chant {

namespace {

// Renames the facsimile file at `path` to a free name beside it; that name, or an empty
// text when it could not be renamed.
QString keepAside(const QString& path) {
    for (int n = 1; n <= 1000; ++n) {
        const QString aside = n == 1 ? path + QStringLiteral(".unreadable")
                                     : path + QStringLiteral(".unreadable-%1").arg(n);
        if (QFileInfo::exists(aside) || QFileInfo(aside).isSymLink())
            continue;
        return QFile::rename(path, aside) ? aside : QString();
    }
    return QString();
}

}  // namespace

bool writeChantsAndFacsimile(FileSaver& chantSaver, const std::vector<Chant>& chants,
                             const NeumeCatalogue& catalogue, QString* error,
                             QString* keptAside) {
    auto failed = [&](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    if (keptAside)
        keptAside->clear();
    const QString facsimilePath = facsimilePathFor(chantSaver.path());
    const QString chantFolder = QFileInfo(chantSaver.path()).absolutePath();
    const QString beyond = facsimileBeyondLimits(chants, chantFolder);
    if (!beyond.isEmpty())
        return failed(QStringLiteral("%1: %2").arg(facsimilePath, beyond));
    // A facsimile file the reader cannot take still holds someone's zones: it goes aside,
    // never away.
    const QFileInfo old(facsimilePath);
    if (old.exists() && !old.isSymLink() && old.isFile() && !isReadableFacsimileFile(facsimilePath, nullptr)) {
        const QString aside = keepAside(facsimilePath);
        if (aside.isEmpty())
            return failed(QStringLiteral("%1: cannot be read, and cannot be renamed to keep it")
                              .arg(facsimilePath));
        if (keptAside)
            *keptAside = aside;
    }
    if (!hasFacsimile(chants)) {
        if (!writeChantFile(chantSaver, chants, catalogue))
            return failed(chantSaver.errorString());
        // The chants have no facsimile any more: the file of an earlier one would tie zones
        // to them when they are read again.
        const QFileInfo left(facsimilePath);
        if (left.isFile() && !left.isSymLink() && !QFile::remove(facsimilePath))
            return failed(QStringLiteral("%1: cannot be removed").arg(facsimilePath));
        return true;
    }
    FileSaver facsimileSaver(facsimilePath);
    const QByteArray facsimile = serializeFacsimile(chants, chantFolder);
    if (!facsimileSaver.open() || !facsimileSaver.write(facsimile) || !facsimileSaver.prepare())
        return failed(facsimileSaver.errorString());
    if (!chantSaver.open() || !chantSaver.write(serializeChants(chants, catalogue)) ||
        !chantSaver.prepare()) {
        facsimileSaver.discard();
        return failed(chantSaver.errorString());
    }
    // Both are on the disk; only their renames are left, each of which replaces a file
    // whole.
    if (!facsimileSaver.commit()) {
        chantSaver.discard();
        return failed(facsimileSaver.errorString());
    }
    if (!chantSaver.commit())
        return failed(chantSaver.errorString());
    return true;
}

bool readFacsimileBeside(const QString& chantPath, std::vector<Chant>& chants,
                         const ReaderMessageSink& messages, ReadError* error) {
    const QString path = facsimilePathFor(chantPath);
    if (!QFileInfo::exists(path))
        return true;
    return readFacsimileFile(path, chants, messages, error);
}

}  // namespace chant

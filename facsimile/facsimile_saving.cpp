#include "facsimile/facsimile_saving.h"

#include "facsimile/facsimile_file.h"
#include "files/chant_file.h"
#include "files/file_saver.h"

#include <QFile>
#include <QFileInfo>

namespace chant {

bool writeChantsAndFacsimile(FileSaver& chantSaver, const std::vector<Chant>& chants,
                             const NeumeCatalogue& catalogue, QString* error) {
    auto failed = [&](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    const QString facsimilePath = facsimilePathFor(chantSaver.path());
    if (!hasFacsimile(chants)) {
        if (!writeChantFile(chantSaver, chants, catalogue))
            return failed(chantSaver.errorString());
        // The chants have no facsimile any more: the file of an earlier one would tie zones
        // to them when they are read again.
        const QFileInfo old(facsimilePath);
        if (old.isFile() && !old.isSymLink() && !QFile::remove(facsimilePath))
            return failed(QStringLiteral("%1: cannot be removed").arg(facsimilePath));
        return true;
    }
    FileSaver facsimileSaver(facsimilePath);
    const QByteArray facsimile =
        serializeFacsimile(chants, QFileInfo(chantSaver.path()).absolutePath());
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

#include "facsimile/facsimile_saving.h"

#include "facsimile/facsimile_file.h"
#include "files/chant_file.h"
#include "files/file_saver.h"
#include "properties/properties_file.h"

#include <QFile>
#include <QFileInfo>

#include <iterator>
#include <memory>

namespace chant {

bool writeChantsAndFacsimile(FileSaver& chantSaver, const std::vector<Chant>& chants,
                             const NeumeCatalogue& catalogue, QString* error) {
    auto failed = [&](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    // The files beside the chant file: written with it when the chants have what they
    // hold, removed once it is written when they have not (an old one would give the
    // chants what they no longer have when they are read again).
    struct Companion {
        QString path;
        bool wanted;
        std::unique_ptr<FileSaver> saver;
    };
    const QString chantFolder = QFileInfo(chantSaver.path()).absolutePath();
    Companion companions[] = {
        {facsimilePathFor(chantSaver.path()), hasFacsimile(chants), nullptr},
        {propertiesPathFor(chantSaver.path()), hasProperties(chants), nullptr},
    };
    const auto removeUnwanted = [&] {
        for (const Companion& c : companions) {
            const QFileInfo old(c.path);
            if (!c.wanted && old.isFile() && !old.isSymLink() && !QFile::remove(c.path))
                return failed(QStringLiteral("%1: cannot be removed").arg(c.path));
        }
        return true;
    };
    if (!companions[0].wanted && !companions[1].wanted) {
        if (!writeChantFile(chantSaver, chants, catalogue))
            return failed(chantSaver.errorString());
        return removeUnwanted();
    }
    const auto discardCompanions = [&] {
        for (Companion& c : companions) {
            if (c.saver)
                c.saver->discard();
        }
    };
    for (size_t i = 0; i < std::size(companions); ++i) {
        Companion& c = companions[i];
        if (!c.wanted)
            continue;
        c.saver = std::make_unique<FileSaver>(c.path);
        const QByteArray bytes =
            i == 0 ? serializeFacsimile(chants, chantFolder) : serializeProperties(chants);
        if (!c.saver->open() || !c.saver->write(bytes) || !c.saver->prepare()) {
            const QString why = c.saver->errorString();
            discardCompanions();
            return failed(why);
        }
    }
    if (!chantSaver.open() || !chantSaver.write(serializeChants(chants, catalogue)) ||
        !chantSaver.prepare()) {
        discardCompanions();
        return failed(chantSaver.errorString());
    }
    // Every file is on the disk; only their renames are left, each of which replaces a
    // file whole.
    for (Companion& c : companions) {
        if (c.saver && !c.saver->commit()) {
            const QString why = c.saver->errorString();
            chantSaver.discard();
            discardCompanions();
            return failed(why);
        }
    }
    if (!chantSaver.commit())
        return failed(chantSaver.errorString());
    return removeUnwanted();
}

bool readFacsimileBeside(const QString& chantPath, std::vector<Chant>& chants,
                         const ReaderMessageSink& messages, ReadError* error) {
    const QString path = facsimilePathFor(chantPath);
    if (!QFileInfo::exists(path))
        return true;
    return readFacsimileFile(path, chants, messages, error);
}

}  // namespace chant

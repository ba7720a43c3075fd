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

namespace {

// Renames the file at `path` to a free name beside it; that name, or an empty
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
    const QString chantFolder = QFileInfo(chantSaver.path()).absolutePath();
    if (keptAside)
        keptAside->clear();
    const QString facsimilePath = facsimilePathFor(chantSaver.path());
    const QString beyond = facsimileBeyondLimits(chants, chantFolder);
    if (!beyond.isEmpty())
        return failed(QStringLiteral("%1: %2").arg(facsimilePath, beyond));
    // A facsimile or properties file the reader cannot take still holds someone's work: it
    // goes aside, never away, once everything else is written (a save that fails leaves
    // it in place).
    const QString propertiesPath = propertiesPathFor(chantSaver.path());
    const auto unreadable = [](const QString& path, bool (*readable)(const QString&)) {
        const QFileInfo present(path);
        return present.exists() && !present.isSymLink() && present.isFile() && !readable(path);
    };
    const bool facsimileUnreadable = unreadable(facsimilePath, [](const QString& path) {
        return isReadableFacsimileFile(path, nullptr);
    });
    const bool propertiesUnreadable = unreadable(propertiesPath, &isReadablePropertiesFile);
    const auto putOldAside = [&] {
        for (const auto& [path, unread] : {std::pair{facsimilePath, facsimileUnreadable},
                                           std::pair{propertiesPath, propertiesUnreadable}}) {
            if (!unread)
                continue;
            const QString aside = keepAside(path);
            if (aside.isEmpty())
                return failed(QStringLiteral("%1: cannot be read, and cannot be renamed to keep it")
                                  .arg(path));
            if (keptAside)
                *keptAside = keptAside->isEmpty() ? aside : *keptAside + QLatin1Char('\n') + aside;
        }
        return true;
    };
    // The files beside the chant file: written with it when the chants have what they
    // hold, removed once it is written when they have not (an old one would give the
    // chants what they no longer have when they are read again).
    struct Companion {
        QString path;
        bool wanted;
        std::unique_ptr<FileSaver> saver;
    };
    Companion companions[] = {
        {facsimilePath, hasFacsimile(chants), nullptr},
        {propertiesPath, hasProperties(chants), nullptr},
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
        return putOldAside() && removeUnwanted();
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
    if (!putOldAside()) {
        chantSaver.discard();
        discardCompanions();
        return false;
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

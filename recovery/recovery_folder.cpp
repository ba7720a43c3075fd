/*
 * Finds the recovery copies that programs no longer running left in the folder, claims each by
 * taking its lock, and reads its note, chants, facsimile and properties. A copy read whole is
 * returned still holding its lock, so no other program can claim it while the user decides. A copy
 * that fails anywhere is moved to "unreadable" by setAside and its lock let go. Leftovers without
 * chants are removed. discard and release end a claim: discard removes the files, and both unlock.
 */
#include "recovery/recovery_folder.h"

#include "facsimile/facsimile_saving.h"
#include "properties/properties_file.h"
#include "files/chant_file.h"
#include "files/save_calls.h"
#include "syntax/file_bytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace chant {

namespace {

// The suffixes after a copy's ID; every path below is the folder path, '/', the ID and one of
// these.
const QString kChants = QStringLiteral(".cht");
const QString kNote = QStringLiteral(".note");
const QString kLock = QStringLiteral(".lock");
const QString kFacsimile = QStringLiteral(".facsimile");
const QString kProperties = QStringLiteral(".properties");
const QString kUnreadable = QStringLiteral("unreadable");
// A note is a line or two; anything larger is no note.
constexpr qint64 kMaxNoteBytes = 64 * 1024;

// A name in "unreadable" that no file there has yet: `name`, or `name` with a number.
QString freeName(const QDir& folder, const QString& name) {
    // The plain name is tried first, then the name with a number before it, from 2 up: with
    // "ID.cht" and "2-ID.cht" already there, the result is "3-ID.cht".
    if (!folder.exists(name))
        return name;
    for (int n = 2;; ++n) {
        const QString numbered = QStringLiteral("%1-%2").arg(n).arg(name);
        if (!folder.exists(numbered))
            return numbered;
    }
}

}  // namespace

RecoveredCopy::RecoveredCopy() = default;
RecoveredCopy::~RecoveredCopy() = default;
RecoveredCopy::RecoveredCopy(RecoveredCopy&&) noexcept = default;
RecoveredCopy& RecoveredCopy::operator=(RecoveredCopy&&) noexcept = default;

RecoveryFolder::RecoveryFolder(const QString& dataFolder)
    : path_(dataFolder + QStringLiteral("/recovery")) {}

QString RecoveryFolder::chantsPath(const QString& id) const {
    return path_ + QLatin1Char('/') + id + kChants;
}
QString RecoveryFolder::notePath(const QString& id) const {
    return path_ + QLatin1Char('/') + id + kNote;
}
QString RecoveryFolder::facsimilePath(const QString& id) const {
    return path_ + QLatin1Char('/') + id + kFacsimile;
}
QString RecoveryFolder::propertiesPath(const QString& id) const {
    return path_ + QLatin1Char('/') + id + kProperties;
}
QString RecoveryFolder::lockPath(const QString& id) const {
    return path_ + QLatin1Char('/') + id + kLock;
}

std::vector<RecoveredCopy> RecoveryFolder::claimLeftCopies(
    const NeumeCatalogue& catalogue, std::vector<UnreadableCopy>& unreadable) const {
    std::vector<RecoveredCopy> copies;
    const QDir folder(path_);
    if (!folder.exists())
        return copies;
    // An ID comes only from a chants, note or lock file; a facsimile or properties file alone
    // makes none. The size check skips a name that is only the suffix, which would give an empty
    // ID.
    QSet<QString> ids;
    for (const QString& name : folder.entryList(QDir::Files | QDir::System)) {
        for (const QString& suffix : {kChants, kNote, kLock})
            if (name.endsWith(suffix) && name.size() > suffix.size())
                ids.insert(name.chopped(suffix.size()));
    }
    // A copy killed while it was written may have left only its saver's temporary file.
    static const QRegularExpression temporary(
        QStringLiteral("^\\.(.+)\\.(cht|note|facsimile|properties)\\.[A-Za-z0-9]{6}\\.saving$"));
    // Hidden is needed because these names start with a dot; from ".ID.cht.abc123.saving" group 1
    // captures "ID", so a copy whose only trace is a temporary file is still claimed and tidied.
    for (const QString& name : folder.entryList({QStringLiteral(".*.saving")},
                                                QDir::Files | QDir::Hidden | QDir::System)) {
        const QRegularExpressionMatch match = temporary.match(name);
        if (match.hasMatch())
            ids.insert(match.captured(1));
    }
    // Sorted, so copies are claimed in the same ID order at each start; the stable sort by time at
    // the end keeps this order among copies made at the same moment.
    QStringList sorted(ids.begin(), ids.end());
    sorted.sort();
    for (const QString& id : sorted) {
        auto lock = std::make_unique<QLockFile>(lockPath(id));
        lock->setStaleLockTime(0);  // a lock is left only by a program that is gone
        if (!lock->tryLock(0))
            continue;  // a running program's copy
        // Reached only for IDs whose lock this program now holds, so a running program's
        // temporaries are never passed here.
        for (const QString& suffix : {kChants, kNote, kFacsimile, kProperties})
            removeAbandonedTemporaries(path_, QLatin1Char('.') + id + suffix + QLatin1Char('.'),
                                       QStringLiteral(".saving"));
        const bool hasChants = QFileInfo::exists(chantsPath(id));
        const bool hasNote = QFileInfo::exists(notePath(id));
        // The facsimile and properties are removed whether they exist or not, and such a copy ends
        // up in neither list.
        if (!hasChants) {
            // A note without its chants holds none of the user's work.
            if (hasNote)
                QFile::remove(notePath(id));
            QFile::remove(facsimilePath(id));
            QFile::remove(propertiesPath(id));
            lock->unlock();  // and the lock goes with it
            continue;
        }
        RecoveredCopy copy;
        copy.id = id;
        QString problem;
        // The note is read with a cap of kMaxNoteBytes; a read error, or bytes that are not a
        // note, become the problem, the latter prefixed with the note's path.
        if (hasNote) {
            QByteArray bytes;
            ReadError error;
            if (!readFileBytes(notePath(id), bytes, &error, kMaxNoteBytes))
                problem = error.toString();
            else if (!RecoveryNote::fromBytes(bytes, copy.note, &problem))
                problem = QStringLiteral("%1: %2").arg(notePath(id), problem);
        } else {
            // Killed between writing the chants and their note: the chants are whole, only
            // their file is not known.
            copy.note.made = QFileInfo(chantsPath(id)).lastModified();
        }
        // The chants are read only when the note was fine; the chain stops at the first reader
        // that fails, and that reader's error becomes the problem.
        if (problem.isEmpty()) {
            ReadError error;
            if (!readChantFile(chantsPath(id), catalogue, 0, copy.chants, copy.messages.sink(),
                               &error) ||
                !readFacsimileBeside(chantsPath(id), copy.chants, copy.messages.sink(), &error) ||
                !readPropertiesBeside(chantsPath(id), copy.chants, copy.messages.sink(), &error))
                problem = error.toString();
        }
        // Nothing of an unreadable copy is offered, so its files go aside and its lock is let go
        // at once.
        if (!problem.isEmpty()) {
            unreadable.push_back({setAside(id), problem});
            lock->unlock();
            continue;
        }
        // The lock moves into the copy and stays held until release or discard.
        copy.lock = std::move(lock);
        copies.push_back(std::move(copy));
    }
    // Newest first by note.made; a copy without a note has its chants' modification time here
    // instead.
    std::stable_sort(copies.begin(), copies.end(),
                     [](const RecoveredCopy& a, const RecoveredCopy& b) {
                         return a.note.made > b.note.made;
                     });
    return copies;
}

// Chants are moved last, so keptAs is their path when they exist, otherwise the path of the last
// other file moved; it is "" when none of the files exists.
QString RecoveryFolder::setAside(const QString& id) const {
    QDir folder(path_);
    folder.mkpath(kUnreadable);
    QDir aside(folder.filePath(kUnreadable));
    QString keptAs;
    for (const QString& suffix : {kNote, kFacsimile, kProperties, kChants}) {
        const QString from = path_ + QLatin1Char('/') + id + suffix;
        if (!QFileInfo::exists(from))
            continue;
        const QString to = aside.filePath(freeName(aside, id + suffix));
        // Kept where it is when it cannot be moved: it is reported there.
        keptAs = QFile::rename(from, to) ? to : from;
    }
    return keptAs;
}

// Every file is tried even after one fails, and only the first failure is written to error. The
// lock is let go in every case, so after a failed discard the leftover files are held by nobody
// and a later start claims them.
bool RecoveryFolder::discard(RecoveredCopy& copy, QString* error) const {
    bool removed = true;
    for (const QString& path : {chantsPath(copy.id), facsimilePath(copy.id), propertiesPath(copy.id),
                                notePath(copy.id)}) {
        QFile file(path);
        if (file.exists() && !file.remove()) {
            if (error && removed)
                *error = QStringLiteral("%1: %2").arg(path, file.errorString());
            removed = false;
        }
    }
    release(copy);
    return removed;
}

// Without a lock this only resets; afterwards the copy holds no lock.
void RecoveryFolder::release(RecoveredCopy& copy) {
    if (copy.lock)
        copy.lock->unlock();
    copy.lock.reset();
}

}  // namespace chant

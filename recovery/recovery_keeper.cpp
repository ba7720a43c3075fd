#include "recovery/recovery_keeper.h"

#include "facsimile/facsimile_file.h"
#include "properties/properties_file.h"
#include "files/chant_file.h"
#include "files/file_saver.h"
#include "model/app_paths.h"
#include "model/records.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QRandomGenerator>

namespace chant {

namespace {
struct KeeperTexts {
    Q_DECLARE_TR_FUNCTIONS(chant::Recovery)
};
}  // namespace

StoreShape StoreShape::of(const ChantStore& store) {
    StoreShape shape;
    shape.chants = store.chants.size();
    shape.currentChant = store.currentChant;
    if (const Chant* chant = store.current()) {
        shape.syllables = chant->syllables.size();
        for (const Syllable& syllable : chant->syllables) {
            shape.neumes += syllable.neumes.size();
            for (const Neume& neume : syllable.neumes)
                shape.notes += neume.notes.size();
        }
    }
    return shape;
}

RecoveryKeeper::RecoveryKeeper(const RecoveryFolder& folder, const ChantStore& store,
                               const NeumeCatalogue& catalogue, const AppPaths& paths,
                               SaveCallsMaker calls, QObject* parent)
    : QObject(parent),
      folder_(folder),
      store_(store),
      catalogue_(catalogue),
      paths_(paths),
      calls_(calls ? std::move(calls) : SaveCallsMaker(systemSaveCalls)) {
    timer_.setSingleShot(true);
    timer_.setInterval(kDelayMs);
    connect(&timer_, &QTimer::timeout, this, [this] { writeCopy(); });
    // "At once" is when the event at hand is over: the changes of one command (Open marks
    // the chants changed, then saved) come to one copy or none.
    soon_.setSingleShot(true);
    soon_.setInterval(0);
    connect(&soon_, &QTimer::timeout, this, [this] { writeCopy(); });
}

RecoveryKeeper::~RecoveryKeeper() = default;

void RecoveryKeeper::changed(bool unsaved) {
    if (!unsaved) {
        removeCopy();
        return;
    }
    // The first change, and a chant, a syllable, a neume or a note more or fewer (much
    // work to lose), are copied at once.
    if (!written_ || !(StoreShape::of(store_) == writtenShape_)) {
        soon_.start();
        return;
    }
    // The timer is not started again by later changes: the copy is never more than
    // kDelayMs behind, however fast the user works.
    if (!timer_.isActive())
        timer_.start();
}

bool RecoveryKeeper::claimName(QString* problem) {
    if (lock_)
        return true;
    if (!QDir().mkpath(folder_.path())) {
        *problem = KeeperTexts::tr("%1: the folder cannot be made").arg(folder_.path());
        return false;
    }
    // The time, the process and a few random letters: unique among programs that share
    // the folder, also two started within one second.
    for (int attempt = 0; attempt < 10; ++attempt) {
        const QString id =
            QStringLiteral("%1-%2-%3")
                .arg(QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss")))
                .arg(QCoreApplication::applicationPid())
                .arg(QRandomGenerator::global()->bounded(0x10000), 4, 16, QLatin1Char('0'));
        if (QFile::exists(folder_.chantsPath(id)) || QFile::exists(folder_.notePath(id)))
            continue;
        auto lock = std::make_unique<QLockFile>(folder_.lockPath(id));
        lock->setStaleLockTime(0);
        if (lock->tryLock(0)) {
            id_ = id;
            lock_ = std::move(lock);
            return true;
        }
        if (lock->error() != QLockFile::LockFailedError) {
            *problem = KeeperTexts::tr("%1: the lock cannot be made").arg(folder_.lockPath(id));
            return false;
        }
    }
    *problem = KeeperTexts::tr("%1: no free name for a copy").arg(folder_.path());
    return false;
}

bool RecoveryKeeper::writeCopy() {
    timer_.stop();
    soon_.stop();
    QString problem;
    if (!claimName(&problem))
        return fail(problem);
    const StoreShape shape = StoreShape::of(store_);
    bool written = false;
    if (shown_)
        shown_([&](const ChantStore& store) { written = writeFiles(store, &problem); });
    else
        written = writeFiles(store_, &problem);
    if (!written)
        return fail(problem);
    written_ = true;
    writtenShape_ = shape;
    if (failing_) {
        failing_ = false;
        emit writeRecovered();
    }
    return true;
}

bool RecoveryKeeper::writeFiles(const ChantStore& store, QString* problem) {
    FileSaver chants(folder_.chantsPath(id_), calls_());
    if (!writeChantFile(chants, store.chants, catalogue_)) {
        *problem = chants.errorString();
        return false;
    }
    // The facsimile of the chants, its image paths kept relative to the recovery folder;
    // one too large for its file is left out, so that the copy of the chants still reads.
    if (hasFacsimile(store.chants) &&
        facsimileBeyondLimits(store.chants, folder_.path()).isEmpty()) {
        FileSaver facsimile(folder_.facsimilePath(id_), calls_());
        if (!facsimile.open() ||
            !facsimile.write(serializeFacsimile(store.chants, folder_.path())) ||
            !facsimile.commit()) {
            *problem = facsimile.errorString();
            return false;
        }
    } else {
        QFile::remove(folder_.facsimilePath(id_));
    }
    if (hasProperties(store.chants)) {
        FileSaver properties(folder_.propertiesPath(id_), calls_());
        if (!properties.open() || !properties.write(serializeProperties(store.chants)) ||
            !properties.commit()) {
            *problem = properties.errorString();
            return false;
        }
    } else {
        QFile::remove(folder_.propertiesPath(id_));
    }
    RecoveryNote note;
    note.documentPath = paths_.chantFilePath;
    note.made = QDateTime::currentDateTimeUtc();
    FileSaver companion(folder_.notePath(id_), calls_());
    if (!companion.open() || !companion.write(note.toBytes()) || !companion.commit()) {
        *problem = companion.errorString();
        return false;
    }
    return true;
}

bool RecoveryKeeper::fail(const QString& problem) {
    if (!failing_) {
        failing_ = true;
        emit writeFailed(
            KeeperTexts::tr("The recovery copy could not be written: %1").arg(problem));
    }
    return false;
}

void RecoveryKeeper::removeCopy() {
    timer_.stop();
    soon_.stop();
    if (!id_.isEmpty()) {
        // The chants go first: a note left alone is tidied away at the next start.
        QFile::remove(folder_.chantsPath(id_));
        QFile::remove(folder_.facsimilePath(id_));
        QFile::remove(folder_.propertiesPath(id_));
        QFile::remove(folder_.notePath(id_));
    }
    written_ = false;
    if (failing_) {
        failing_ = false;
        emit writeRecovered();
    }
}

void RecoveryKeeper::adopt(RecoveredCopy& copy) {
    removeCopy();
    if (lock_)
        lock_->unlock();
    id_ = copy.id;
    lock_ = std::move(copy.lock);
    written_ = true;
    writtenShape_ = StoreShape::of(store_);
}

QString RecoveryKeeper::copyPath() const {
    return written_ ? folder_.chantsPath(id_) : QString();
}

}  // namespace chant

#include "files/file_saver.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace chant {

namespace {

struct SavingTexts {
    Q_DECLARE_TR_FUNCTIONS(chant::FileSaving)
};

const QString kTemporarySuffix = QStringLiteral(".saving");
// Links followed before a chain of them is taken for a loop (the system's own bound).
constexpr int kMostLinks = 40;

// The kind of a file that is not a regular file, in words; "" for a regular file.
QString kindOfNonRegular(mode_t mode) {
    if (S_ISREG(mode))
        return QString();
    if (S_ISDIR(mode))
        return SavingTexts::tr("it is a folder, not a regular file");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return SavingTexts::tr("it is a device, not a regular file");
    if (S_ISFIFO(mode))
        return SavingTexts::tr("it is a named pipe, not a regular file");
    if (S_ISSOCK(mode))
        return SavingTexts::tr("it is a socket, not a regular file");
    return SavingTexts::tr("it is not a regular file");
}

// Follows the chain of links that begins at `path` to the file at its end, which need
// not exist yet. Empty, with `problem` set, when the chain is too long.
QString endOfLinks(const QString& path, QString& problem) {
    QString current = QFileInfo(path).absoluteFilePath();
    for (int links = 0; links <= kMostLinks; ++links) {
        const QByteArray name = QFile::encodeName(current);
        struct stat info {};
        if (::lstat(name.constData(), &info) != 0 || !S_ISLNK(info.st_mode))
            return current;
        QByteArray target(4096, '\0');
        const ssize_t length = ::readlink(name.constData(), target.data(),
                                          static_cast<size_t>(target.size()));
        if (length < 0 || length >= target.size()) {
            problem = qt_error_string(length < 0 ? errno : ENAMETOOLONG);
            return QString();
        }
        target.truncate(length);
        // A relative link leads from the folder the link is in.
        current = QDir::cleanPath(
            QFileInfo(current).dir().absoluteFilePath(QFile::decodeName(target)));
    }
    problem = qt_error_string(ELOOP);
    return QString();
}

}  // namespace

FileSaver::FileSaver(const QString& path) : FileSaver(path, systemSaveCalls()) {}

FileSaver::FileSaver(const QString& path, std::unique_ptr<SaveCalls> calls)
    : path_(path), calls_(std::move(calls)) {
    // A chain of links is followed: the file at its end is replaced, and every link stays
    // a link.
    target_ = endOfLinks(path, targetProblem_);
    const QFileInfo info(target_);
    folder_ = info.absolutePath();
}

FileSaver::~FileSaver() { discard(); }

bool FileSaver::fail(const QString& reason) {
    error_ = SavingTexts::tr("%1: cannot be written: %2").arg(path_, reason);
    discard();
    return false;
}

bool FileSaver::open() {
    if (target_.isEmpty())
        return fail(targetProblem_);
    // Only a regular file is replaced: a save onto a device, a named pipe or a folder
    // would put a file in its place.
    struct stat info {};
    if (::stat(QFile::encodeName(target_).constData(), &info) == 0) {
        const QString kind = kindOfNonRegular(info.st_mode);
        if (!kind.isEmpty())
            return fail(kind);
    }
    const QString prefix = QLatin1Char('.') + QFileInfo(target_).fileName() + QLatin1Char('.');
    // Temporary files of this file that a save killed half-way left behind go first.
    removeAbandonedTemporaries(folder_, prefix, kTemporarySuffix);
    if (!calls_->createTemporary(folder_, prefix, kTemporarySuffix, temporary_))
        return fail(calls_->errorString());
    open_ = true;
    // A file that replaces another keeps its permissions.
    if (!calls_->copyPermissions(target_))
        return fail(calls_->errorString());
    return true;
}

bool FileSaver::write(QByteArrayView bytes) {
    if (!open_)
        return false;
    if (!calls_->write(bytes.data(), bytes.size()))
        return fail(calls_->errorString());
    return true;
}

bool FileSaver::prepare() {
    if (prepared_)
        return true;
    if (!open_)
        return false;
    if (!calls_->flush() || !calls_->sync())
        return fail(calls_->errorString());
    open_ = false;
    if (!calls_->close())
        return fail(calls_->errorString());
    prepared_ = true;
    return true;
}

bool FileSaver::commit() {
    if (!prepare())
        return false;
    prepared_ = false;
    if (!calls_->rename(temporary_, target_))
        return fail(calls_->errorString());
    temporary_.clear();
    replaced_ = true;
    if (!calls_->syncFolder(folder_)) {
        error_ = SavingTexts::tr(
                     "%1: was written, but its folder could not be synced to the "
                     "disk: %2")
                     .arg(path_, calls_->errorString());
        return false;
    }
    return true;
}

void FileSaver::discard() {
    prepared_ = false;
    if (open_) {
        open_ = false;
        calls_->close();
    }
    if (!temporary_.isEmpty()) {
        calls_->remove(temporary_);
        temporary_.clear();
    }
}

bool saveFile(const QString& path, QByteArrayView bytes, QString* error) {
    FileSaver saver(path);
    if (saver.open() && saver.write(bytes) && saver.commit())
        return true;
    if (error)
        *error = saver.errorString();
    return false;
}

}  // namespace chant

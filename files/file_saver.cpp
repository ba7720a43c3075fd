#include "files/file_saver.h"

#include <QFileInfo>

namespace chant {

namespace {

const QString kTemporarySuffix = QStringLiteral(".saving");

}  // namespace

FileSaver::FileSaver(const QString& path) : FileSaver(path, systemSaveCalls()) {}

FileSaver::FileSaver(const QString& path, std::unique_ptr<SaveCalls> calls)
    : path_(path), calls_(std::move(calls)) {
    // A link is followed: the file it leads to is replaced, and the link stays a link.
    QFileInfo info(path);
    if (info.isSymLink())
        info = QFileInfo(info.symLinkTarget());
    target_ = info.absoluteFilePath();
    folder_ = info.absolutePath();
}

FileSaver::~FileSaver() { discard(); }

bool FileSaver::fail(const QString& reason) {
    error_ = QStringLiteral("%1: cannot be written: %2").arg(path_, reason);
    discard();
    return false;
}

bool FileSaver::open() {
    const QString prefix = QLatin1Char('.') + QFileInfo(target_).fileName() + QLatin1Char('.');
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

bool FileSaver::commit() {
    if (!open_)
        return false;
    if (!calls_->flush() || !calls_->sync())
        return fail(calls_->errorString());
    open_ = false;
    if (!calls_->close() || !calls_->rename(temporary_, target_))
        return fail(calls_->errorString());
    temporary_.clear();
    replaced_ = true;
    if (!calls_->syncFolder(folder_)) {
        error_ = QStringLiteral("%1: was written, but its folder could not be synced to the "
                                "disk: %2")
                     .arg(path_, calls_->errorString());
        return false;
    }
    return true;
}

void FileSaver::discard() {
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

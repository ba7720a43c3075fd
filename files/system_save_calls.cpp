// The save calls of a POSIX system: open, write, fsync, close, rename, and fsync of the
// folder, each checked, with the system's own words for a failure.
#include "files/save_calls.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

namespace chant {

namespace {

// Bytes gathered before they go to the file in one write.
constexpr qsizetype kBufferSize = 64 * 1024;
// Names tried before a temporary file is given up.
constexpr int kNameAttempts = 100;
// The random part of a temporary file's name.
constexpr int kRandomLength = 6;

QString randomCharacters(int count) {
    static const char kAlphabet[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString text;
    for (int i = 0; i < count; ++i)
        text += QLatin1Char(kAlphabet[QRandomGenerator::global()->bounded(62)]);
    return text;
}

class SystemSaveCalls : public SaveCalls {
public:
    ~SystemSaveCalls() override {
        if (fd_ >= 0)
            ::close(fd_);
        releaseLock();
    }

    bool createTemporary(const QString& folder, const QString& prefix, const QString& suffix,
                         QString& path) override {
        for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
            const QString candidate =
                folder + QLatin1Char('/') + prefix + randomCharacters(kRandomLength) + suffix;
            const int fd = ::open(QFile::encodeName(candidate).constData(),
                                  O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd >= 0) {
                fd_ = fd;
                path = candidate;
                // The lock says that a save is writing the file. It is held through a
                // second descriptor of the same opening, so that it outlasts close() until
                // the file has been renamed.
                ::flock(fd, LOCK_EX | LOCK_NB);
                lockFd_ = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
                return true;
            }
            if (errno != EEXIST)
                return failed();
        }
        return failed();
    }

    bool copyPermissions(const QString& model) override {
        struct stat info {};
        if (::stat(QFile::encodeName(model).constData(), &info) != 0)
            return errno == ENOENT || failed();
        return ::fchmod(fd_, info.st_mode & 07777) == 0 || failed();
    }

    bool write(const char* data, qsizetype size) override {
        if (buffer_.size() + static_cast<size_t>(size) > static_cast<size_t>(kBufferSize)) {
            if (!flush())
                return false;
            if (size >= kBufferSize)
                return writeOut(data, size);
        }
        buffer_.insert(buffer_.end(), data, data + size);
        return true;
    }

    bool flush() override {
        if (buffer_.empty())
            return true;
        const bool written = writeOut(buffer_.data(), static_cast<qsizetype>(buffer_.size()));
        buffer_.clear();
        return written;
    }

    bool sync() override { return ::fsync(fd_) == 0 || failed(); }

    bool close() override {
        const int fd = fd_;
        fd_ = -1;
        // The descriptor is released even when close reports an error; it is not retried.
        return ::close(fd) == 0 || failed();
    }

    bool rename(const QString& from, const QString& to) override {
        const bool renamed =
            ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
        if (!renamed)
            return failed();
        releaseLock();
        return true;
    }

    bool syncFolder(const QString& folder) override {
        const int fd = ::open(QFile::encodeName(folder).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            return failed();
        const bool synced = ::fsync(fd) == 0;
        const int error = errno;
        ::close(fd);
        // Some file systems cannot sync a folder and say so; there is nothing more to do.
        if (synced || error == EINVAL || error == ENOTSUP)
            return true;
        errno = error;
        return failed();
    }

    bool remove(const QString& path) override {
        const bool removed = ::unlink(QFile::encodeName(path).constData()) == 0 || failed();
        releaseLock();
        return removed;
    }

    QString errorString() const override { return error_; }

private:
    bool writeOut(const char* data, qsizetype size) {
        while (size > 0) {
            const ssize_t n = ::write(fd_, data, static_cast<size_t>(size));
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                return failed();
            }
            if (n == 0) {
                errno = EIO;
                return failed();
            }
            data += n;
            size -= n;
        }
        return true;
    }

    bool failed() {
        error_ = qt_error_string(errno);
        return false;
    }

    void releaseLock() {
        if (lockFd_ >= 0)
            ::close(lockFd_);
        lockFd_ = -1;
    }

    int fd_ = -1;
    int lockFd_ = -1;
    std::vector<char> buffer_;
    QString error_;
};

}  // namespace

std::unique_ptr<SaveCalls> systemSaveCalls() { return std::make_unique<SystemSaveCalls>(); }

void removeAbandonedTemporaries(const QString& folder, const QString& prefix,
                                const QString& suffix) {
    const QStringList names =
        QDir(folder).entryList({prefix + QLatin1Char('*') + suffix},
                               QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString& name : names) {
        const QStringView middle =
            QStringView(name).mid(prefix.size(), name.size() - prefix.size() - suffix.size());
        if (middle.size() != kRandomLength ||
            !std::all_of(middle.begin(), middle.end(), [](QChar c) {
                return c.unicode() < 128 && c.isLetterOrNumber();
            }))
            continue;
        const QByteArray path = QFile::encodeName(folder + QLatin1Char('/') + name);
        const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat info {};
        // Only a regular file that no save holds locked: its writer is gone.
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(path.constData());
        ::close(fd);
    }
}

}  // namespace chant

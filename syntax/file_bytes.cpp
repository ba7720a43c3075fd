#include "syntax/file_bytes.h"

#include <QCoreApplication>
#include <QFile>

#include <sys/stat.h>

#include <algorithm>

namespace chant {

namespace {

struct ReadingTexts {
    Q_DECLARE_TR_FUNCTIONS(chant::FileReading)
};

// Bytes asked for at a time.
constexpr qint64 kChunk = 1 << 20;

bool failed(ReadError* error, const QString& path, const QString& what) {
    if (error)
        *error = ReadError{path, 0, what};
    return false;
}

// "1 GiB", "16 MiB", or the bytes.
QString sizeInWords(qint64 bytes) {
    if (bytes % (qint64(1) << 30) == 0)
        return QStringLiteral("%1 GiB").arg(bytes >> 30);
    if (bytes % (qint64(1) << 20) == 0)
        return QStringLiteral("%1 MiB").arg(bytes >> 20);
    return ReadingTexts::tr("%1 bytes").arg(bytes);
}

}  // namespace

QString fileTooLarge(qint64 size, qint64 maxBytes) {
    return ReadingTexts::tr(
               "is %1 bytes long or more; files larger than %2 (%3 bytes) are "
               "not read")
        .arg(size)
        .arg(sizeInWords(maxBytes))
        .arg(maxBytes);
}

bool isReadableFileKind(const QString& path, ReadError* error) {
    // What the name stands for is looked at before it is opened: opening a pipe could
    // wait for ever.
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) == 0 && !S_ISREG(info.st_mode)) {
        if (S_ISDIR(info.st_mode))
            return failed(error, path, ReadingTexts::tr("is a folder, not a file"));
        if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode))
            return failed(error, path, ReadingTexts::tr("is a device, not a file"));
        return failed(error, path, ReadingTexts::tr("is a pipe or a socket, not a file"));
    }
    return true;
}

bool readFileBytes(const QString& path, QByteArray& data, ReadError* error, qint64 maxBytes) {
    if (!isReadableFileKind(path, error))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failed(error, path,
                      ReadingTexts::tr("cannot be opened: %1").arg(file.errorString()));
    if (file.size() > maxBytes)
        return failed(error, path, fileTooLarge(file.size(), maxBytes));
    // Read to the end rather than to the size given: some files report none, and a file
    // may grow while it is read.
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(file.size()));
    while (true) {
        const qint64 room = maxBytes + 1 - bytes.size();
        const qsizetype at = bytes.size();
        bytes.resize(at + static_cast<qsizetype>(std::min(kChunk, room)));
        const qint64 n = file.read(bytes.data() + at, bytes.size() - at);
        if (n < 0)
            return failed(error, path,
                          ReadingTexts::tr("cannot be read: %1").arg(file.errorString()));
        bytes.resize(at + static_cast<qsizetype>(n));
        if (n == 0)
            break;
        if (bytes.size() > maxBytes)
            return failed(error, path, fileTooLarge(bytes.size(), maxBytes));
    }
    data = std::move(bytes);
    return true;
}

}  // namespace chant

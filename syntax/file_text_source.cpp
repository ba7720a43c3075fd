/*
 * FileTextSource gives a reader the bytes of one file under the same kind check and kMaxFileBytes
 * bound as readFileBytes. open reports failure through `error` and returns false. read and seek
 * report failure by throwing ReadFailure from fail. position_ counts from the last seek, so the
 * bound is checked as bytes arrive even when the file grows after open.
 */
#include "syntax/file_text_source.h"

#include "syntax/file_bytes.h"
#include "syntax/item_reader.h"

#include <QCoreApplication>

#include <algorithm>

namespace chant {

namespace {
struct TextSourceTexts {
    Q_DECLARE_TR_FUNCTIONS(chant::FileReading)
};
}  // namespace

bool FileTextSource::open(const QString& path, ReadError* error) {
    path_ = path;
    if (!isReadableFileKind(path, error))
        return false;
    file_.setFileName(path);
    // Unbuffered: the reader asks for large blocks and keeps them itself.
    if (!file_.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        if (error)
            *error = ReadError{
                path, 0, TextSourceTexts::tr("cannot be opened: %1").arg(file_.errorString())};
        return false;
    }
    size_ = file_.size();
    // The size found at open is checked first; growth after that is caught in read.
    if (size_ > kMaxFileBytes) {
        if (error)
            *error = ReadError{path, 0, fileTooLarge(size_)};
        file_.close();
        return false;
    }
    return true;
}

qsizetype FileTextSource::read(char* out, qsizetype capacity) {
    // One byte beyond the bound is enough to know the file is too large.
    const qint64 room = kMaxFileBytes + 1 - position_;
    // Asks for at most one byte beyond the bound. For example, with position_ at kMaxFileBytes,
    // room is 1.
    const qint64 n = file_.read(out, std::min<qint64>(capacity, room));
    if (n < 0)
        fail(TextSourceTexts::tr("cannot be read: %1").arg(file_.errorString()));
    position_ += n;
    if (position_ > kMaxFileBytes)
        fail(fileTooLarge(position_));
    return static_cast<qsizetype>(n);
}

void FileTextSource::seek(qint64 offset) {
    if (!file_.seek(offset))
        fail(TextSourceTexts::tr("cannot be read: %1").arg(file_.errorString()));
    // Set only after a successful seek, so the bound counts from the new offset.
    position_ = offset;
}

void FileTextSource::fail(const QString& what) const {
    throw ReadFailure{ReadError{path_, 0, what}};
}

}  // namespace chant

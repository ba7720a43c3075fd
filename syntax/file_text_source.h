// A file read a block at a time by the item reader, within the bounds of file_bytes.h:
// only a regular file is read, and no more than kMaxFileBytes of it (a file that grows
// beyond that while it is read is refused when it does).
#pragma once

#include "syntax/read_error.h"
#include "syntax/text_source.h"

#include <QFile>
#include <QString>

namespace chant {

class FileTextSource : public TextSource {
public:
    // Opens the file at `path`; false when it cannot be read, and `error` (with no line)
    // says why.
    bool open(const QString& path, ReadError* error);

    qsizetype read(char* out, qsizetype capacity) override;
    qint64 position() const override { return position_; }
    void seek(qint64 offset) override;
    qint64 expectedSize() const override { return size_; }

private:
    [[noreturn]] void fail(const QString& what) const;

    QString path_;
    QFile file_;
    qint64 position_ = 0;
    qint64 size_ = 0;
};

}  // namespace chant

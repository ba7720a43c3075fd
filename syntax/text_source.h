// Where the item reader's bytes come from: a text held in memory, or a file read a block
// at a time (file_text_source.h), so that a large file is never held whole.
#pragma once

#include <QByteArray>

#include <algorithm>
#include <cstring>

namespace chant {

class TextSource {
public:
    virtual ~TextSource() = default;

    // The whole text when it is held in memory: the reader then reads it where it lies.
    // Null for a source read in blocks.
    virtual const QByteArray* wholeText() const { return nullptr; }
    // Up to `capacity` more bytes into `out`; how many were read, 0 at the end. Throws a
    // ReadFailure (with no line) when the bytes cannot be read.
    virtual qsizetype read(char* out, qsizetype capacity) = 0;
    // How many bytes were read so far.
    virtual qint64 position() const = 0;
    // Reading goes on at byte `offset` (0: the first).
    virtual void seek(qint64 offset) = 0;
    // The size of the text as far as known when reading began; the text may end sooner or
    // later than this.
    virtual qint64 expectedSize() const = 0;
};

// A text held in memory.
class MemoryTextSource : public TextSource {
public:
    explicit MemoryTextSource(const QByteArray& text) : text_(text) {}

    const QByteArray* wholeText() const override { return &text_; }
    qsizetype read(char* out, qsizetype capacity) override {
        const qint64 left = text_.size() - position_;
        const qsizetype n = left < capacity ? static_cast<qsizetype>(left) : capacity;
        if (n <= 0)
            return 0;
        std::memcpy(out, text_.constData() + position_, static_cast<size_t>(n));
        position_ += n;
        return n;
    }
    qint64 position() const override { return position_; }
    void seek(qint64 offset) override { position_ = offset; }
    qint64 expectedSize() const override { return text_.size(); }

private:
    QByteArray text_;
    qint64 position_ = 0;
};

// A text held in memory but handed out at most `piece` bytes a read and never whole, as a
// slow file or a pipe gives it: every boundary between two reads falls somewhere else.
class TrickleTextSource : public MemoryTextSource {
public:
    TrickleTextSource(const QByteArray& text, qsizetype piece)
        : MemoryTextSource(text), piece_(std::max<qsizetype>(piece, 1)) {}

    const QByteArray* wholeText() const override { return nullptr; }
    qsizetype read(char* out, qsizetype capacity) override {
        return MemoryTextSource::read(out, std::min(capacity, piece_));
    }

private:
    qsizetype piece_;
};

}  // namespace chant

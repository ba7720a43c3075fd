// Writing ".cht" chant files: one item a line, each line ended by CR LF, texts in double
// quotes with a quote inside written twice, flags as #TRUE# and #FALSE#, UTF-8.
#include "files/chant_file.h"

#include "catalogue/neume_catalogue.h"
#include "files/file_saver.h"
#include "model/vocabularies.h"
#include "syntax/text_bytes.h"


#include <functional>

#include <algorithm>
#include <array>
#include <cstring>

namespace chant {

namespace {

constexpr char16_t kReplacementCharacter = 0xFFFD;

// The bytes of the file as they are made: a QByteArray written through a pointer, grown
// ahead of each item by the most bytes that item can take.
class Output {
public:
    explicit Output(qsizetype expected) {
        bytes_.resize(std::max<qsizetype>(expected, 64));
        p_ = bytes_.data();
    }

    // Room for `n` more bytes.
    void ensure(qsizetype n) {
        const qsizetype used = p_ - bytes_.constData();
        if (used + n <= bytes_.size())
            return;
        bytes_.resize(std::max(used + n, bytes_.size() * 2));
        p_ = bytes_.data() + used;
    }
    void put(char c) { *p_++ = c; }
    void put(const char* text, qsizetype n) {
        std::memcpy(p_, text, static_cast<size_t>(n));
        p_ += n;
    }
    void put(const QByteArray& text) { put(text.constData(), text.size()); }

    // One code point as UTF-8.
    void putCodePoint(char32_t c) { p_ = putUtf8(p_, c); }

    // The characters of a text as UTF-8 with every double quote doubled; a lone
    // surrogate, which no text file can hold, becomes U+FFFD. Needs ensure(3 * size).
    void putQuotedContent(QStringView text) {
        const char16_t* s = text.utf16();
        const qsizetype n = text.size();
        for (qsizetype i = 0; i < n; ++i) {
            const char16_t c = s[i];
            if (c < 0x80) {
                *p_++ = static_cast<char>(c);
                if (c == u'"')
                    *p_++ = '"';
            } else {
                const char32_t code = codePointAt(text, i);
                putCodePoint(isSurrogate(code) ? kReplacementCharacter : code);
            }
        }
    }

    qsizetype size() const { return p_ - bytes_.constData(); }
    QByteArrayView written() const { return QByteArrayView(bytes_.constData(), size()); }
    // Starts again at the beginning of the buffer (after its bytes went to the file).
    void clear() { p_ = bytes_.data(); }

    QByteArray take() {
        bytes_.resize(size());
        return std::move(bytes_);
    }

private:
    QByteArray bytes_;
    char* p_ = nullptr;
};

// Most bytes a text of `size` UTF-16 units takes as a quoted line.
qsizetype quotedLineBound(qsizetype size) { return 3 * size + 4; }

QByteArray quotedLine(const QString& text) {
    Output out(quotedLineBound(text.size()));
    out.put('"');
    out.putQuotedContent(text);
    out.put("\"\r\n", 3);
    return out.take();
}

class ChantWriter {
public:
    explicit ChantWriter(const NeumeCatalogue& catalogue) : catalogue_(catalogue) {
        const int n = catalogue.neumeTypeCount;
        typeLines_.reserve(static_cast<size_t>(n) + 1);
        for (int t = 0; t <= n; ++t)
            typeLines_.push_back(quotedLine(catalogue.neumeName(t)));
        for (size_t r = 0; r < relPosLines_.size(); ++r)
            relPosLines_[r] = quotedLine(relPosSymbol(relPosAt(static_cast<int>(r))));
        for (size_t l = 0; l < lengthLines_.size(); ++l) {
            lengthWords_[l] = lengthWord(noteLengthAt(static_cast<int>(l))).toUtf8();
            lengthLines_[l] = quotedLine(lengthWord(noteLengthAt(static_cast<int>(l))));
        }
        for (const QByteArray& line : typeLines_)
            longestFixedLine_ = std::max(longestFixedLine_, line.size());
        for (const QByteArray& line : relPosLines_)
            longestFixedLine_ = std::max(longestFixedLine_, line.size());
        for (const QByteArray& line : lengthLines_)
            longestFixedLine_ = std::max(longestFixedLine_, line.size() + 8);  // and a mark
    }

    // Receives the bytes made so far; false stops the writing.
    using Sink = std::function<bool(QByteArrayView bytes)>;

    // All the bytes in one array.
    QByteArray write(const std::vector<Chant>& chants) {
        Output out(estimatedSize(chants));
        out_ = &out;
        writeAll(chants);
        out_ = nullptr;
        return out.take();
    }

    // The bytes handed to `sink` about `chunkSize` at a time, so that a large file never
    // lies in memory whole. False when the sink refused bytes.
    bool write(const std::vector<Chant>& chants, const Sink& sink, qsizetype chunkSize) {
        Output out(chunkSize + chunkSize / 4);
        out_ = &out;
        sink_ = &sink;
        chunkSize_ = chunkSize;
        const bool ok = writeAll(chants) && (out.size() == 0 || sink(out.written()));
        out_ = nullptr;
        sink_ = nullptr;
        return ok;
    }

private:
    bool writeAll(const std::vector<Chant>& chants) {
        integer(static_cast<int>(chants.size()));
        for (const Chant& chant : chants) {
            text(chant.fullName);
            text(chant.shortName);
            integer(chant.syllableCount());
            for (const Syllable& syllable : chant.syllables) {
                if (!writeSyllable(syllable) || !flushFullChunk())
                    return false;
            }
        }
        return true;
    }

    bool flushFullChunk() {
        if (!sink_ || out_->size() < chunkSize_)
            return true;
        const bool ok = (*sink_)(out_->written());
        out_->clear();
        return ok;
    }

    static qsizetype estimatedSize(const std::vector<Chant>& chants) {
        qsizetype size = 8;
        for (const Chant& chant : chants) {
            size += 16 + chant.fullName.size() + chant.shortName.size();
            for (const Syllable& syllable : chant.syllables) {
                size += 32 + syllable.text.size();
                for (const Neume& neume : syllable.neumes)
                    size += 64 + neume.intervals.size() + 16 * neume.noteCount();
            }
        }
        return size + size / 8;
    }

    // A syllable may hold thousands of neumes: the bytes go out between neumes too.
    bool writeSyllable(const Syllable& syllable) {
        text(syllable.text);
        out_->ensure(32);
        flag(syllable.verse);
        flag(syllable.phrase);
        integer(syllable.neumeCount());
        for (const Neume& neume : syllable.neumes) {
            writeNeume(neume);
            if (!flushFullChunk())
                return false;
        }
        return true;
    }

    void writeNeume(const Neume& neume) {
        const bool knownType = neume.typeIndex >= 1 && neume.typeIndex <= catalogue_.neumeTypeCount;
        out_->ensure(longestFixedLine_ + 40);
        out_->put(typeLines_[knownType ? static_cast<size_t>(neume.typeIndex) : 0]);
        flag(neume.liquescent);
        flag(neume.quilisma);
        integer(storedNumber(neume.detailKind));
        if (holdsDetailCode(neume.detailKind))
            detailCode(neume);
        else
            taggedValue(neume.details);
        integer(storedNumber(neume.intervalKind));
        text(neume.intervals);
        integer(neume.noteCount());
        for (const Note& note : neume.notes)
            writeNote(note);
    }

    // A detail code as its text: "" for none, a plain-detail letter, or the name of the
    // type's named detail. A text held where a code belongs is written as it is.
    void detailCode(const Neume& neume) {
        static constexpr std::array<const char*, 5> kPlain{"\"\"\r\n", "\"c\"\r\n", "\"t\"\r\n",
                                                           "\"e\"\r\n", "\"l\"\r\n"};
        if (neume.details.isText()) {
            text(neume.details.toText());
            return;
        }
        const int code = neume.details.toInt();
        if (code >= 0 && code <= 4) {
            out_->ensure(8);
            out_->put(kPlain[static_cast<size_t>(code)], code == 0 ? 4 : 5);
            return;
        }
        text(catalogue_.detailName(code - 4, neume.typeIndex));
    }

    void taggedValue(const TaggedValue& value) {
        switch (value.kind()) {
        case TaggedValue::Kind::Empty:
            out_->ensure(2);
            out_->put("\r\n", 2);
            break;
        case TaggedValue::Kind::Integer:
            integer(value.toInt());
            break;
        case TaggedValue::Kind::Text:
            text(value.toText());
            break;
        }
    }

    // A relative position or length outside the vocabularies (a catalogue pattern
    // character outside the map gives relative position -1; a detail pattern digit above
    // 2 gives such a length) has no word in the file. It is written as index 0, "?" and
    // "Normal", which is also what reading it back would make of it: the file then reads
    // cleanly.
    void writeNote(const Note& note) {
        out_->ensure(longestFixedLine_ * 2);
        out_->put(relPosLines_[static_cast<size_t>(std::max(vocabularyIndex(note.relPos), 0))]);
        const auto length = static_cast<size_t>(std::max(vocabularyIndex(note.length), 0));
        if (note.mark == 0) {
            out_->put(lengthLines_[length]);
            return;
        }
        out_->put('"');
        out_->put(lengthWords_[length]);
        out_->put(' ');
        char16_t mark = static_cast<char16_t>(static_cast<quint16>(note.mark));
        if (QChar::isSurrogate(mark))
            mark = kReplacementCharacter;
        out_->putQuotedContent(QStringView(&mark, 1));
        out_->put("\"\r\n", 3);
    }

    void text(const QString& value) {
        out_->ensure(quotedLineBound(value.size()));
        out_->put('"');
        out_->putQuotedContent(value);
        out_->put("\"\r\n", 3);
    }

    // Needs ensure(9).
    void flag(bool value) {
        if (value)
            out_->put("#TRUE#\r\n", 8);
        else
            out_->put("#FALSE#\r\n", 9);
    }

    void integer(int value) {
        char buffer[16];
        char* end = buffer + sizeof buffer;
        char* p = end;
        unsigned magnitude =
            value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
        do {
            *--p = static_cast<char>('0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude != 0);
        if (value < 0)
            *--p = '-';
        out_->ensure((end - p) + 2);
        out_->put(p, end - p);
        out_->put("\r\n", 2);
    }

    const NeumeCatalogue& catalogue_;
    Output* out_ = nullptr;
    const Sink* sink_ = nullptr;
    qsizetype chunkSize_ = 0;
    std::vector<QByteArray> typeLines_;
    std::array<QByteArray, kRelPosCount> relPosLines_;
    std::array<QByteArray, kNoteLengthCount> lengthWords_;
    std::array<QByteArray, kNoteLengthCount> lengthLines_;
    qsizetype longestFixedLine_ = 0;
};

}  // namespace

QByteArray serializeChants(const std::vector<Chant>& chants, const NeumeCatalogue& catalogue) {
    return ChantWriter(catalogue).write(chants);
}

bool writeChantFile(FileSaver& saver, const std::vector<Chant>& chants,
                    const NeumeCatalogue& catalogue) {
    constexpr qsizetype kPieceSize = 64 * 1024;
    if (!saver.open())
        return false;
    const bool written = ChantWriter(catalogue).write(
        chants, [&saver](QByteArrayView bytes) { return saver.write(bytes); }, kPieceSize);
    // Only now does the new file replace the old one.
    return written && saver.commit();
}

bool writeChantFile(const QString& path, const std::vector<Chant>& chants,
                    const NeumeCatalogue& catalogue, QString* error) {
    FileSaver saver(path);
    if (writeChantFile(saver, chants, catalogue))
        return true;
    if (error)
        *error = saver.errorString();
    return false;
}

}  // namespace chant

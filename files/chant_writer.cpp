// Writing ".cht" chant files: one item a line, each line ended by CR LF, texts in double
// quotes with a quote inside written twice, flags as #TRUE# and #FALSE#, UTF-8.
#include "files/chant_file.h"

#include "catalogue/neume_catalogue.h"
#include "model/vocabularies.h"

#include <QSaveFile>

#include <array>

namespace chant {

namespace {

constexpr char16_t kReplacementCharacter = 0xFFFD;

// Appends the UTF-8 bytes of one code point.
void appendCodePoint(QByteArray& out, char32_t c) {
    if (c < 0x80) {
        out.append(static_cast<char>(c));
    } else if (c < 0x800) {
        const char bytes[2] = {static_cast<char>(0xC0 | (c >> 6)),
                               static_cast<char>(0x80 | (c & 0x3F))};
        out.append(bytes, 2);
    } else if (c < 0x10000) {
        const char bytes[3] = {static_cast<char>(0xE0 | (c >> 12)),
                               static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                               static_cast<char>(0x80 | (c & 0x3F))};
        out.append(bytes, 3);
    } else {
        const char bytes[4] = {static_cast<char>(0xF0 | (c >> 18)),
                               static_cast<char>(0x80 | ((c >> 12) & 0x3F)),
                               static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                               static_cast<char>(0x80 | (c & 0x3F))};
        out.append(bytes, 4);
    }
}

// Appends the characters of a text as UTF-8 with every double quote doubled. A lone
// surrogate, which no text file can hold, becomes U+FFFD.
void appendQuotedContent(QByteArray& out, QStringView text) {
    const char16_t* p = text.utf16();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = p[i];
        if (c < 0x80) {
            out.append(static_cast<char>(c));
            if (c == u'"')
                out.append('"');
        } else if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(p[i + 1])) {
            appendCodePoint(out, QChar::surrogateToUcs4(c, p[i + 1]));
            ++i;
        } else if (QChar::isSurrogate(c)) {
            appendCodePoint(out, kReplacementCharacter);
        } else {
            appendCodePoint(out, c);
        }
    }
}

QByteArray quotedLine(const QString& text) {
    QByteArray line("\"");
    appendQuotedContent(line, text);
    line.append("\"\r\n");
    return line;
}

class ChantWriter {
public:
    explicit ChantWriter(const NeumeCatalogue& catalogue) : catalogue_(catalogue) {
        const int n = catalogue.neumeTypeCount;
        typeLines_.reserve(static_cast<size_t>(n) + 1);
        for (int t = 0; t <= n; ++t)
            typeLines_.push_back(quotedLine(catalogue.neumeName(t)));
        for (int r = 0; r < static_cast<int>(relPosLines_.size()); ++r)
            relPosLines_[static_cast<size_t>(r)] = quotedLine(relPosSymbol(r));
        for (int l = 0; l < static_cast<int>(lengthWords_.size()); ++l) {
            lengthWords_[static_cast<size_t>(l)] = lengthWord(l).toUtf8();
            lengthLines_[static_cast<size_t>(l)] = quotedLine(lengthWord(l));
        }
    }

    QByteArray write(const std::vector<Chant>& chants) {
        out_.reserve(estimatedSize(chants));
        integer(static_cast<int>(chants.size()));
        for (const Chant& chant : chants) {
            text(chant.fullName);
            text(chant.shortName);
            integer(chant.syllableCount());
            for (const Syllable& syllable : chant.syllables)
                writeSyllable(syllable);
        }
        return std::move(out_);
    }

private:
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
        return size;
    }

    void writeSyllable(const Syllable& syllable) {
        text(syllable.text);
        flag(syllable.verse);
        flag(syllable.phrase);
        integer(syllable.neumeCount());
        for (const Neume& neume : syllable.neumes)
            writeNeume(neume);
    }

    void writeNeume(const Neume& neume) {
        const bool knownType = neume.typeIndex >= 1 && neume.typeIndex <= catalogue_.neumeTypeCount;
        out_.append(typeLines_[knownType ? static_cast<size_t>(neume.typeIndex) : 0]);
        flag(neume.liquescent);
        flag(neume.quilisma);
        integer(neume.detailKind);
        if (neume.detailKind < 1)
            detailCode(neume);
        else
            taggedValue(neume.details);
        integer(neume.intervalKind);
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
            out_.append(kPlain[static_cast<size_t>(code)]);
            return;
        }
        text(catalogue_.detailName(code - 4, neume.typeIndex));
    }

    void taggedValue(const TaggedValue& value) {
        switch (value.kind()) {
        case TaggedValue::Kind::Empty:
            out_.append("\r\n");
            break;
        case TaggedValue::Kind::Integer:
            integer(value.toInt());
            break;
        case TaggedValue::Kind::Text:
            text(value.toText());
            break;
        }
    }

    void writeNote(const Note& note) {
        if (note.relPos >= 0 && note.relPos < static_cast<int>(relPosLines_.size()))
            out_.append(relPosLines_[static_cast<size_t>(note.relPos)]);
        else
            out_.append("\"\"\r\n");
        const bool knownLength =
            note.length >= 0 && note.length < static_cast<int>(lengthLines_.size());
        if (note.mark == 0) {
            out_.append(knownLength ? lengthLines_[static_cast<size_t>(note.length)]
                                    : QByteArray("\"\"\r\n"));
            return;
        }
        out_.append('"');
        if (knownLength)
            out_.append(lengthWords_[static_cast<size_t>(note.length)]);
        out_.append(' ');
        char16_t mark = static_cast<char16_t>(static_cast<quint16>(note.mark));
        if (QChar::isSurrogate(mark))
            mark = kReplacementCharacter;
        appendQuotedContent(out_, QStringView(&mark, 1));
        out_.append("\"\r\n");
    }

    void text(const QString& value) {
        out_.append('"');
        appendQuotedContent(out_, value);
        out_.append("\"\r\n");
    }

    void flag(bool value) { out_.append(value ? "#TRUE#\r\n" : "#FALSE#\r\n"); }

    void integer(int value) {
        char buffer[16];
        char* end = buffer + sizeof buffer;
        char* p = end;
        unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
        do {
            *--p = static_cast<char>('0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude != 0);
        if (value < 0)
            *--p = '-';
        out_.append(p, end - p);
        out_.append("\r\n", 2);
    }

    const NeumeCatalogue& catalogue_;
    QByteArray out_;
    std::vector<QByteArray> typeLines_;
    std::array<QByteArray, 10> relPosLines_;
    std::array<QByteArray, 3> lengthWords_;
    std::array<QByteArray, 3> lengthLines_;
};

}  // namespace

QByteArray serializeChants(const std::vector<Chant>& chants, const NeumeCatalogue& catalogue) {
    return ChantWriter(catalogue).write(chants);
}

bool writeChantFile(const QString& path, const std::vector<Chant>& chants,
                    const NeumeCatalogue& catalogue, QString* error) {
    const QByteArray bytes = serializeChants(chants, catalogue);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = QStringLiteral("%1: cannot be written: %2").arg(path, file.errorString());
        return false;
    }
    if (file.write(bytes) != bytes.size()) {
        if (error)
            *error = QStringLiteral("%1: cannot be written: %2").arg(path, file.errorString());
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (error)
            *error = QStringLiteral("%1: cannot be written: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

}  // namespace chant

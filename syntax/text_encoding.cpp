/*
 * Turns the bytes of a text file into UTF-8. A UTF-8 byte-order mark is dropped, and UTF-16 or
 * doubled marks are refused. Utf8Validator checks the rest. When it finds a bad byte, the whole
 * text is decoded as Windows-1252 and the line of that byte is recorded.
 */
#include "syntax/text_encoding.h"

#include "syntax/text_bytes.h"
#include "syntax/utf8_validator.h"

#include <QCoreApplication>

namespace chant {

namespace {

// Gives tr() the translation context chant::FileReading for the refusal messages below.
struct EncodingTexts {
    Q_DECLARE_TR_FUNCTIONS(chant::FileReading)
};

// Code points of the bytes 0x80..0x9F in Windows-1252.
constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The line, from 1, that holds the byte at `offset`: line ends are LF, CR LF or a lone CR.
int lineAt(QByteArrayView bytes, qsizetype offset) {
    int line = 1;
    for (qsizetype i = 0; i < offset; ++i) {
        const bool loneCr = bytes[i] == '\r' && (i + 1 >= bytes.size() || bytes[i + 1] != '\n');
        if (bytes[i] == '\n' || loneCr)
            ++line;
    }
    return line;
}

}  // namespace

bool isValidUtf8(QByteArrayView bytes) { return firstInvalidUtf8(bytes) < 0; }

qsizetype firstInvalidUtf8(QByteArrayView bytes) {
    Utf8Validator validator;
    const qint64 bad = validator.check(bytes.data(), bytes.size());
    // A piece that passes can still end inside a character: finish() then gives that character's
    // start, e.g. "ab\xC3" gives 2.
    return static_cast<qsizetype>(bad >= 0 ? bad : validator.finish());
}

QString decodeWindows1252(QByteArrayView bytes) {
    // Every mapped value fits one UTF-16 unit, so the string has exactly one unit per byte.
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        out[i] = (b >= 0x80 && b <= 0x9F) ? kWindows1252High[b - 0x80] : char16_t(b);
    }
    return text;
}

char* appendWindows1252AsUtf8(QByteArrayView bytes, char* out) {
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        if (b < 0x80) {
            *out++ = static_cast<char>(b);
            continue;
        }
        out = putUtf8(out, b <= 0x9F ? kWindows1252High[b - 0x80] : char16_t(b));
    }
    return out;
}

int byteOrderMarkLength(QByteArrayView start, TextRefusal& refusal) {
    static const QByteArrayView kUtf8Mark("\xEF\xBB\xBF");
    if (start.startsWith("\xFF\xFE") || start.startsWith("\xFE\xFF")) {
        refusal =
            TextRefusal{1, EncodingTexts::tr("the file is UTF-16 text (it begins with a UTF-16 "
                                             "byte-order mark); only UTF-8 and Windows-1252 "
                                             "files are read")};
        return -1;
    }
    if (!start.startsWith(kUtf8Mark))
        return 0;
    // Only reached with at least three bytes, so sliced(3) stays in range.
    if (start.sliced(3).startsWith(kUtf8Mark)) {
        refusal = TextRefusal{1, EncodingTexts::tr("a second UTF-8 byte-order mark (the bytes "
                                                   "EF BB BF) follows the first")};
        return -1;
    }
    return 3;
}

bool textFileAsUtf8(const QByteArray& data, QByteArray& utf8, TextDecoding& decoding,
                    TextRefusal& refusal) {
    // Reset first, so a call that returns early or reads plain UTF-8 leaves no earlier flags
    // behind.
    decoding = TextDecoding{};
    const int mark = byteOrderMarkLength(data, refusal);
    if (mark < 0)
        return false;
    const QByteArray bytes = mark > 0 ? data.sliced(mark) : data;
    const qsizetype invalid = firstInvalidUtf8(bytes);
    if (invalid < 0) {
        utf8 = bytes;
        return true;
    }
    decoding.windows1252 = true;
    // The line is counted in the bytes after the mark, but the whole remainder is decoded as
    // Windows-1252, including any valid UTF-8 before that byte.
    decoding.firstNonUtf8Line = lineAt(bytes, invalid);
    utf8 = decodeWindows1252(bytes).toUtf8();
    return true;
}

}  // namespace chant

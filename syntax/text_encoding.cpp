#include "syntax/text_encoding.h"

#include <cstdint>
#include <cstring>

namespace chant {

namespace {

// Length of the UTF-8 sequence at `p` (at most `left` bytes available), or 0 when the
// bytes there do not form a well-formed sequence.
int utf8SequenceLength(const unsigned char* p, qsizetype left) {
    const unsigned char b0 = p[0];
    if (b0 < 0x80)
        return 1;
    auto cont = [&](int i) { return i < left && (p[i] & 0xC0) == 0x80; };
    if (b0 >= 0xC2 && b0 <= 0xDF)
        return cont(1) ? 2 : 0;
    if (b0 >= 0xE0 && b0 <= 0xEF) {
        if (!cont(1) || !cont(2))
            return 0;
        if (b0 == 0xE0 && p[1] < 0xA0)
            return 0;  // overlong
        if (b0 == 0xED && p[1] >= 0xA0)
            return 0;  // surrogate
        return 3;
    }
    if (b0 >= 0xF0 && b0 <= 0xF4) {
        if (!cont(1) || !cont(2) || !cont(3))
            return 0;
        if (b0 == 0xF0 && p[1] < 0x90)
            return 0;  // overlong
        if (b0 == 0xF4 && p[1] >= 0x90)
            return 0;  // above U+10FFFF
        return 4;
    }
    return 0;
}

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
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype size = bytes.size();
    qsizetype i = 0;
    while (i < size) {
        // Plain ASCII eight bytes at a time.
        while (i + 8 <= size) {
            std::uint64_t word;
            std::memcpy(&word, p + i, sizeof word);
            if (word & 0x8080808080808080ULL)
                break;
            i += 8;
        }
        if (i >= size)
            break;
        const int n = utf8SequenceLength(p + i, size - i);
        if (n == 0)
            return i;
        i += n;
    }
    return -1;
}

QString decodeWindows1252(QByteArrayView bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        out[i] = (b >= 0x80 && b <= 0x9F) ? kWindows1252High[b - 0x80] : char16_t(b);
    }
    return text;
}

bool textFileAsUtf8(const QByteArray& data, QByteArray& utf8, TextDecoding& decoding,
                    TextRefusal& refusal) {
    static const QByteArray kUtf8Mark("\xEF\xBB\xBF");
    decoding = TextDecoding{};
    if (data.startsWith("\xFF\xFE") || data.startsWith("\xFE\xFF")) {
        refusal = TextRefusal{1, QStringLiteral("the file is UTF-16 text (it begins with a UTF-16 "
                                                "byte-order mark); only UTF-8 and Windows-1252 "
                                                "files are read")};
        return false;
    }
    QByteArray bytes = data;
    if (bytes.startsWith(kUtf8Mark)) {
        bytes = bytes.sliced(3);
        if (bytes.startsWith(kUtf8Mark)) {
            refusal = TextRefusal{1, QStringLiteral("a second UTF-8 byte-order mark (the bytes "
                                                    "EF BB BF) follows the first")};
            return false;
        }
    }
    const qsizetype invalid = firstInvalidUtf8(bytes);
    if (invalid < 0) {
        utf8 = std::move(bytes);
        return true;
    }
    decoding.windows1252 = true;
    decoding.firstNonUtf8Line = lineAt(bytes, invalid);
    utf8 = decodeWindows1252(bytes).toUtf8();
    return true;
}

}  // namespace chant

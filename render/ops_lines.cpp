/*
 * Writes drawing operations as UTF-8 text lines straight into a QByteArray. Each append grows the
 * buffer by an upper bound on what its writer can produce, and a put function writes through a raw
 * char pointer. The buffer is then shrunk to the end pointer that function returned, so each bound
 * (kMaxNumberBytes, maxQuotedBytes, maxLineBytes) must cover the worst case of its writer. Numbers
 * go through putTwips and strings through putQuoted; the QString functions run the same appenders
 * and decode the bytes.
 */
#include "render/ops_lines.h"

#include "syntax/text_bytes.h"

#include <cmath>
#include <cstring>

namespace chant {

namespace {

constexpr char kHexDigits[] = "0123456789abcdef";
// Most bytes a number takes: a sign, the digits of a float as Qt writes it, a decimal.
constexpr qsizetype kMaxNumberBytes = 64;

// Digits come out least significant first into a local buffer and are copied back reversed; 24
// places hold the 20 digits of the largest unsigned long long, and the do-while writes "0" for
// zero.
char* putDecimal(char* w, unsigned long long value) {
    char digits[24];
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0);
    while (n > 0)
        *w++ = digits[--n];
    return w;
}

char* putText(char* w, const char* text) {
    while (*text)
        *w++ = *text++;
    return w;
}

// Example: 82.46 gives 825 tenths, written "82" then ".5"; -3.0 gives -30 tenths, written "-3"
// with no decimal.
char* putTwips(char* w, float value) {
    // Rounded to tenths, half away from zero.
    const double tenths = std::round(static_cast<double>(value) * 10.0);
    // This also catches -0.0 (from -0.04, say), so "-0" is never written.
    if (tenths == 0) {
        *w++ = '0';
        return w;
    }
    if (!(std::fabs(tenths) < 1e15)) {
        // Not a number, infinite, or too large to count in tenths: as Qt prints it.
        QString s = QString::number(tenths / 10.0, 'f', 1);
        if (s.endsWith(QLatin1String(".0")))
            s.chop(2);
        // The text is cut to kMaxNumberBytes because that is all the room appendTwips reserved.
        const QByteArray latin1 = s.toLatin1().left(kMaxNumberBytes);
        std::memcpy(w, latin1.constData(), static_cast<size_t>(latin1.size()));
        return w + latin1.size();
    }
    const auto whole = static_cast<long long>(tenths);
    const unsigned long long magnitude =
        whole < 0 ? 0ULL - static_cast<unsigned long long>(whole)
                  : static_cast<unsigned long long>(whole);
    if (whole < 0)
        *w++ = '-';
    w = putDecimal(w, magnitude / 10);
    if (magnitude % 10 != 0) {
        *w++ = '.';
        *w++ = static_cast<char>('0' + magnitude % 10);
    }
    return w;
}

// At most four bytes a UTF-16 unit (an escape \xHH, or a character of three bytes).
qsizetype maxQuotedBytes(QStringView text) { return 4 * text.size() + 2; }

// ASCII other than the quote and the backslash is copied as is; control characters and DEL become
// \xHH in lowercase hex, so a tab becomes \x09.
char* putQuoted(char* w, QStringView text) {
    const char16_t* p = text.utf16();
    const qsizetype n = text.size();
    *w++ = '"';
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = p[i];
        if (c < 0x80) {
            if (c == u'"' || c == u'\\') {
                *w++ = '\\';
                *w++ = static_cast<char>(c);
            } else if (c < 0x20 || c == 0x7f) {
                *w++ = '\\';
                *w++ = 'x';
                *w++ = kHexDigits[c >> 4];
                *w++ = kHexDigits[c & 0xf];
            } else {
                *w++ = static_cast<char>(c);
            }
        } else {
            const char32_t u = codePointAt(text, i);
            // A surrogate without its partner as QString::toUtf8 writes it.
            w = isSurrogate(u) ? putUtf8(w, U'?') : putUtf8(w, u);
        }
    }
    *w++ = '"';
    return w;
}

// Most bytes the line of `op` takes, its line end included.
qsizetype maxLineBytes(const SurfaceOp& op) {
    // The 16 bytes cover the keyword, the separators, the italic flag and the '\n'; the line op
    // has the most numbers (five), each given kMaxNumberBytes.
    return 16 + 5 * kMaxNumberBytes + maxQuotedBytes(op.face) + maxQuotedBytes(op.text);
}

// Each kind writes its keyword and fields in the order of the header's formats; every kind but
// Show ends with '\n', and Show returns before writing anything.
char* putOpLine(char* w, const SurfaceOp& op) {
    switch (op.kind) {
    case SurfaceOp::Kind::Text:
        w = putText(w, "text ");
        w = putTwips(w, op.x);
        *w++ = ' ';
        w = putTwips(w, op.y);
        *w++ = ' ';
        w = putQuoted(w, op.face);
        *w++ = ' ';
        w = putTwips(w, op.size);
        w = putText(w, op.italic ? " 1 " : " 0 ");
        w = putQuoted(w, op.text);
        break;
    case SurfaceOp::Kind::NewLine:
        w = putText(w, "newline");
        break;
    case SurfaceOp::Kind::Height:
        w = putText(w, "height ");
        w = putTwips(w, op.height);
        break;
    case SurfaceOp::Kind::NewPage:
        w = putText(w, "newpage");
        break;
    case SurfaceOp::Kind::Caption:
        w = putText(w, "caption ");
        w = putQuoted(w, op.text);
        break;
    case SurfaceOp::Kind::Cls:
        w = putText(w, "cls");
        break;
    case SurfaceOp::Kind::Box:
        w = putText(w, "box ");
        w = putTwips(w, op.x);
        *w++ = ' ';
        w = putTwips(w, op.y);
        *w++ = ' ';
        w = putQuoted(w, op.text);
        break;
    case SurfaceOp::Kind::Line:
        w = putText(w, "line ");
        w = putTwips(w, op.x);
        *w++ = ' ';
        w = putTwips(w, op.y);
        *w++ = ' ';
        w = putTwips(w, op.x2);
        *w++ = ' ';
        w = putTwips(w, op.y2);
        *w++ = ' ';
        w = putTwips(w, op.height);
        break;
    case SurfaceOp::Kind::Ink:
        w = putText(w, "ink ");
        // These are the six hex digits of the low 24 bits, most significant first: 0x1a2b3c gives
        // "1a2b3c".
        for (int shift = 20; shift >= 0; shift -= 4)
            *w++ = kHexDigits[(op.ink >> shift) & 0xf];
        break;
    case SurfaceOp::Kind::Show:
        return w;
    }
    *w++ = '\n';
    return w;
}

// Room for `extra` more bytes at the end of `out`, written by `put`, then cut back to
// what it wrote.
template <typename Put>
void appendWith(QByteArray& out, qsizetype extra, Put put) {
    const qsizetype at = out.size();
    out.resize(at + extra);
    // put must stay within `extra` bytes of the resized buffer, since it writes through a raw
    // pointer with no bounds check.
    char* end = put(out.data() + at);
    out.resize(end - out.constData());
}

}  // namespace

void appendTwips(QByteArray& out, float value) {
    appendWith(out, kMaxNumberBytes, [value](char* w) { return putTwips(w, value); });
}

void appendQuoted(QByteArray& out, QStringView text) {
    appendWith(out, maxQuotedBytes(text), [text](char* w) { return putQuoted(w, text); });
}

void appendOpLine(QByteArray& out, const SurfaceOp& op) {
    appendWith(out, maxLineBytes(op), [&op](char* w) { return putOpLine(w, op); });
}

QString formatOp(const SurfaceOp& op) {
    QByteArray line;
    appendOpLine(line, op);
    // Only a written line ends with '\n'; Show leaves the array empty, so nothing is chopped.
    if (line.endsWith('\n'))
        line.chop(1);
    return QString::fromUtf8(line);
}

QString formatOps(const std::vector<SurfaceOp>& ops) {
    QByteArray lines;
    for (const SurfaceOp& op : ops)
        appendOpLine(lines, op);
    return QString::fromUtf8(lines);
}

// Number bytes are plain ASCII, so decoding them as Latin-1 is enough.
QString formatTwips(float value) {
    QByteArray number;
    appendTwips(number, value);
    return QString::fromLatin1(number);
}

QString quoteOpString(const QString& text) {
    QByteArray quoted;
    appendQuoted(quoted, text);
    return QString::fromUtf8(quoted);
}

}  // namespace chant

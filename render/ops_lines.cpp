#include "render/ops_lines.h"

#include <cmath>

namespace chant {

namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

// Room for `extra` more bytes at the end of `out`; returns where they begin. The caller
// cuts `out` back to what it wrote with finish().
char* grow(QByteArray& out, qsizetype extra) {
    const qsizetype at = out.size();
    out.resize(at + extra);
    return out.data() + at;
}

void finish(QByteArray& out, const char* end) { out.resize(end - out.constData()); }

char* writeDecimal(char* w, unsigned long long value) {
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

}  // namespace

void appendTwips(QByteArray& out, float value) {
    // Rounded to tenths, half away from zero.
    const double tenths = std::round(static_cast<double>(value) * 10.0);
    if (tenths == 0) {
        out += '0';
        return;
    }
    if (!(std::fabs(tenths) < 1e15)) {
        // Not a number, infinite, or too large to count in tenths: as Qt prints it.
        QString s = QString::number(tenths / 10.0, 'f', 1);
        if (s.endsWith(QLatin1String(".0")))
            s.chop(2);
        out += s.toLatin1();
        return;
    }
    const auto whole = static_cast<long long>(tenths);
    const unsigned long long magnitude =
        whole < 0 ? 0ULL - static_cast<unsigned long long>(whole)
                  : static_cast<unsigned long long>(whole);
    char* w = grow(out, 24);
    if (whole < 0)
        *w++ = '-';
    w = writeDecimal(w, magnitude / 10);
    if (magnitude % 10 != 0) {
        *w++ = '.';
        *w++ = static_cast<char>('0' + magnitude % 10);
    }
    finish(out, w);
}

void appendQuoted(QByteArray& out, QStringView text) {
    const char16_t* p = text.utf16();
    const qsizetype n = text.size();
    // At most four bytes a UTF-16 unit (an escape \xHH, or a character of three bytes).
    char* w = grow(out, 4 * n + 2);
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
        } else if (c < 0x800) {
            *w++ = static_cast<char>(0xC0 | (c >> 6));
            *w++ = static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0xD800 || c > 0xDFFF) {
            *w++ = static_cast<char>(0xE0 | (c >> 12));
            *w++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            *w++ = static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0xDC00 && i + 1 < n && p[i + 1] >= 0xDC00 && p[i + 1] <= 0xDFFF) {
            const char32_t u = 0x10000 + ((char32_t(c) - 0xD800) << 10) + (p[i + 1] - 0xDC00);
            ++i;
            *w++ = static_cast<char>(0xF0 | (u >> 18));
            *w++ = static_cast<char>(0x80 | ((u >> 12) & 0x3F));
            *w++ = static_cast<char>(0x80 | ((u >> 6) & 0x3F));
            *w++ = static_cast<char>(0x80 | (u & 0x3F));
        } else {
            *w++ = '?';  // a surrogate without its partner, as QString::toUtf8 writes it
        }
    }
    *w++ = '"';
    finish(out, w);
}

void appendOpLine(QByteArray& out, const SurfaceOp& op) {
    switch (op.kind) {
    case SurfaceOp::Kind::Text:
        out += "text ";
        appendTwips(out, op.x);
        out += ' ';
        appendTwips(out, op.y);
        out += ' ';
        appendQuoted(out, op.face);
        out += ' ';
        appendTwips(out, op.size);
        out += op.italic ? " 1 " : " 0 ";
        appendQuoted(out, op.text);
        break;
    case SurfaceOp::Kind::NewLine:
        out += "newline";
        break;
    case SurfaceOp::Kind::Height:
        out += "height ";
        appendTwips(out, op.height);
        break;
    case SurfaceOp::Kind::NewPage:
        out += "newpage";
        break;
    case SurfaceOp::Kind::Caption:
        out += "caption ";
        appendQuoted(out, op.text);
        break;
    case SurfaceOp::Kind::Cls:
        out += "cls";
        break;
    case SurfaceOp::Kind::Box:
        out += "box ";
        appendTwips(out, op.x);
        out += ' ';
        appendTwips(out, op.y);
        out += ' ';
        appendQuoted(out, op.text);
        break;
    case SurfaceOp::Kind::Show:
    case SurfaceOp::Kind::EndDoc:
        return;
    }
    out += '\n';
}

QString formatOp(const SurfaceOp& op) {
    QByteArray line;
    appendOpLine(line, op);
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

// Text written out as bytes: UTF-8, and XML character data. The writers of the program's
// files and outputs (chant files, MEI, SVG, the drawing operations) write their text
// through these, each with its own rules for what a character may not stand for itself.
#pragma once

#include <QStringView>

namespace chant {

// The most bytes one UTF-16 unit of a text takes as UTF-8 (a surrogate pair takes four
// for its two units).
inline constexpr qsizetype kMaxUtf8BytesPerUnit = 3;

// Writes the code point `c` (at most U+10FFFF) at `out` as UTF-8 and returns the end.
inline char* putUtf8(char* out, char32_t c) {
    if (c < 0x80) {
        *out++ = static_cast<char>(c);
    } else if (c < 0x800) {
        *out++ = static_cast<char>(0xC0 | (c >> 6));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        *out++ = static_cast<char>(0xE0 | (c >> 12));
        *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    } else {
        *out++ = static_cast<char>(0xF0 | (c >> 18));
        *out++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

// Appends the code point `c` as UTF-8 to `out`, anything that takes `+= char` (QByteArray,
// std::string, ...).
template <typename Out>
void appendUtf8(Out& out, char32_t c) {
    char bytes[4];
    const char* end = putUtf8(bytes, c);
    for (const char* b = bytes; b != end; ++b)
        out += *b;
}

// True for a UTF-16 surrogate, which stands for no character alone.
inline bool isSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

// The code point of `text` at `i`: a surrogate pair is read whole (i is left on its second
// unit); a surrogate without its partner is returned as it is.
inline char32_t codePointAt(QStringView text, qsizetype& i) {
    const char16_t c = text.utf16()[i];
    if (c < 0xD800 || c > 0xDFFF)
        return c;
    if (c < 0xDC00 && i + 1 < text.size()) {
        const char16_t next = text.utf16()[i + 1];
        if (next >= 0xDC00 && next <= 0xDFFF) {
            ++i;
            return 0x10000 + ((char32_t(c) - 0xD800) << 10) + (next - 0xDC00);
        }
    }
    return c;
}

// True for the characters an XML 1.0 document can hold.
inline bool isXmlChar(char32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
           (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

// How a text is written as XML. &, < and > are always written as references.
struct XmlEscaping {
    // " as &quot;, tab and line feed as &#9; and &#10; (an attribute's value).
    bool attribute = false;
    // " and ' as &quot; and &apos; wherever they stand.
    bool quotes = false;
    // Control characters other than tab are left out (else a carriage return is written
    // &#13; and the others stand for themselves).
    bool dropControls = false;
    // What a character XML cannot hold becomes, 0 for itself.
    char32_t unfit = 0xFFFD;
    // What a surrogate without its partner becomes, 0 for `unfit`.
    char32_t loneSurrogate = 0;
};

// Appends `text` to `out` as XML character data, as `how` says; returns how many
// characters were written as `how.unfit` because XML cannot hold them.
template <typename Out>
int appendXml(Out& out, QStringView text, const XmlEscaping& how) {
    int replaced = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = codePointAt(text, i);
        if (how.loneSurrogate != 0 && isSurrogate(c))
            c = how.loneSurrogate;
        switch (c) {
        case '&': out += "&amp;"; continue;
        case '<': out += "&lt;"; continue;
        case '>': out += "&gt;"; continue;
        case '"':
            out += how.attribute || how.quotes ? "&quot;" : "\"";
            continue;
        case '\'':
            out += how.quotes ? "&apos;" : "'";
            continue;
        case '\t':
            out += how.attribute ? "&#9;" : "\t";
            continue;
        default:
            break;
        }
        if (c < 0x20) {
            if (how.dropControls)
                continue;
            if (c == '\n') {
                out += how.attribute ? "&#10;" : "\n";
                continue;
            }
            if (c == '\r') {
                out += "&#13;";
                continue;
            }
        }
        if (how.unfit != 0 && !isXmlChar(c)) {
            c = how.unfit;
            ++replaced;
        }
        appendUtf8(out, c);
    }
    return replaced;
}

}  // namespace chant

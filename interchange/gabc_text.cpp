/*
 * Spells syllable text and header values for GABC export, and reads tagged text and header lines
 * back on import. escapeGabcText and gabcTaggedText share kTagged, so each tagged spelling written
 * is the one read back. gabcHeaderValue tests its own output with gabcHeaderLineValue to report
 * whether import recovers the original value.
 */
#include "interchange/gabc_text.h"

#include <QRegularExpression>

#include <array>

namespace chant {

namespace {

struct Spelling {
    char16_t character;
    const char* tag;      // "v" or "sp"
    const char* content;  // between the tags
};

// Characters written inside a tag (the rest of the special ones take "$").
constexpr std::array<Spelling, 5> kTagged{{
    {u'$', "v", "\\textdollar{}"},
    {u'{', "v", "\\{"},
    {u'}', "v", "\\}"},
    {u'~', "sp", "~"},
    {u'^', "v", "\\textasciicircum{}"},
}};

// Each of these is written as "$" followed by the character itself.
constexpr QStringView kDollarEscaped = u"()[]<>%|\\";

// Gregorio's special characters that stand for a character of their own.
struct Special {
    const char* content;
    const char16_t* text;
};
// Consulted only for the <sp> tag, and only after kTagged.
constexpr std::array<Special, 16> kSpecials{{
    {"ae", u"æ"}, {"oe", u"œ"}, {"'ae", u"ǽ"}, {"'æ", u"ǽ"}, {"'oe", u"œ́"}, {"'œ", u"œ́"},
    {"A/", u"A/"}, {"R/", u"℟"}, {"V/", u"℣"}, {"*", u"*"}, {"+", u"†"}, {"-", u"-"},
    {"\\", u"\\"}, {"&", u"&"}, {"#", u"#"}, {"_", u"_"},
}};

bool isControl(QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; }

}  // namespace

QString escapeGabcText(const QString& text, int* controls) {
    QString out;
    out.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // Control characters are replaced before any escaping, so they never reach the "$" or tag
        // branches.
        if (isControl(c)) {
            out += QLatin1Char(' ');
            if (controls)
                ++*controls;
            continue;
        }
        // Only whitespace at the first or last index is escaped; in a one-character text that
        // character is both.
        const bool edge = i == 0 || i == text.size() - 1;
        if (kDollarEscaped.contains(c) || (edge && c.isSpace())) {
            out += QLatin1Char('$');
            out += c;
            continue;
        }
        bool tagged = false;
        // Example: "$" becomes <v>\textdollar{}</v>.
        for (const Spelling& s : kTagged) {
            if (c == QChar(s.character)) {
                out += QStringLiteral("<%1>%2</%1>")
                           .arg(QLatin1String(s.tag), QLatin1String(s.content));
                tagged = true;
                break;
            }
        }
        if (!tagged)
            out += c;
    }
    return out;
}

std::optional<QString> gabcTaggedText(QStringView tag, QStringView content) {
    for (const Spelling& s : kTagged) {
        if (tag == QLatin1String(s.tag) && content == QString::fromUtf8(s.content))
            return QString(QChar(s.character));
    }
    if (tag == QLatin1String("sp")) {
        for (const Special& s : kSpecials) {
            if (content == QString::fromUtf8(s.content))
                return QString::fromUtf16(s.text);
        }
    }
    return std::nullopt;
}

QString gabcHeaderValue(const QString& value, bool* changed) {
    QString out = value;
    for (QChar& c : out) {
        if (isControl(c))
            c = QLatin1Char(' ');
    }
    // "name: x;;" would end a value of several lines; a space keeps the last ";".
    if (out.endsWith(QLatin1Char(';')))
        out += QLatin1Char(' ');
    if (changed)
        *changed = gabcHeaderLineValue(out + QLatin1Char(';')) != std::optional<QString>(value);
    return out;
}

std::optional<QString> gabcHeaderLineValue(const QString& rest) {
    static const QRegularExpression end(QStringLiteral(";\\s*(%.*)?$"));
    const QString trimmed = rest.trimmed();
    if (trimmed.endsWith(QLatin1String(";;")))
        return trimmed.left(trimmed.size() - 2).trimmed();
    // Takes the earliest ";" after which only whitespace and an optional "%" comment run to the
    // end. Without one, the value continues on later lines.
    const QRegularExpressionMatch m = end.match(rest);
    if (!m.hasMatch())
        return std::nullopt;
    return rest.left(m.capturedStart()).trimmed();
}

}  // namespace chant

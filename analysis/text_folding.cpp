#include "analysis/text_folding.h"

namespace chant {

namespace {

// Letters that no decomposition takes apart, spelled as a reader of Latin would search
// for them.
struct Spelling {
    char16_t letter;
    const char16_t* spelled;
};
constexpr Spelling kSpellings[] = {
    {u'\u00e6', u"ae"},  // æ
    {u'\u0153', u"oe"},  // œ
    {u'\u00df', u"ss"},  // ß
    {u'\u00f8', u"o"},   // ø
    {u'\u0131', u"i"},   // dotless i
};

void appendFoldedChar(QChar c, QString& out) {
    if (c.isMark() || !c.isLetterOrNumber())
        return;
    const QChar lower = c.toCaseFolded();
    for (const Spelling& s : kSpellings) {
        if (lower.unicode() == s.letter) {
            out += QString::fromUtf16(s.spelled);
            return;
        }
    }
    out += lower;
}

}  // namespace

void appendFolded(QStringView text, QString& out) {
    bool ascii = true;
    for (const QChar c : text) {
        if (c.unicode() >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (ascii) {
        for (const QChar c : text) {
            const char16_t u = c.unicode();
            if (u >= u'A' && u <= u'Z')
                out += QChar(u + 32);
            else if ((u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9'))
                out += c;
        }
        return;
    }
    // Accents come apart from their letters in the compatibility decomposition (which also
    // spells out ligatures such as ﬁ), and are dropped as marks.
    const QString decomposed = text.toString().normalized(QString::NormalizationForm_KD);
    for (const QChar c : decomposed)
        appendFoldedChar(c, out);
}

QString foldForSearch(QStringView text) {
    QString out;
    out.reserve(text.size());
    appendFolded(text, out);
    return out;
}

}  // namespace chant

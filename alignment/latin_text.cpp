#include "alignment/latin_text.h"

#include <algorithm>
#include <vector>

namespace chant {

namespace {

// Whole words as chant books abbreviate them, in their normal form without the
// abbreviation's marks, and what they stand for (also in normal form). Forms that are also
// syllables of other words ("sci" of "scire") count only when a tilde or macron marks them.
struct Abbreviation {
    const char16_t* written;
    const char16_t* meant;
    bool needsMark;
};
constexpr Abbreviation kAbbreviations[] = {
    {u"ds", u"deus", false},         {u"dns", u"dominus", false},
    {u"dnus", u"dominus", false},    {u"dni", u"domini", false},
    {u"dno", u"domino", false},      {u"dnm", u"dominum", false},
    {u"dnum", u"dominum", false},    {u"dne", u"domine", false},
    {u"xps", u"christus", false},    {u"xpi", u"christi", false},
    {u"xpo", u"christo", false},     {u"xpm", u"christum", false},
    {u"xpe", u"christe", false},     {u"ihs", u"iesus", false},
    {u"ihu", u"iesu", false},        {u"ihm", u"iesum", false},
    {u"scs", u"sanctus", false},     {u"scm", u"sanctum", false},
    {u"sci", u"sancti", true},       {u"sca", u"sancta", true},
    {u"alla", u"alleluia", true},    {u"euouae", u"seculorumamen", false},
    {u"oms", u"omnes", false},       {u"nr", u"noster", false},
    {u"nri", u"nostri", false},      {u"nro", u"nostro", false},
    {u"nra", u"nostra", false},      {u"glia", u"gloria", false},
    {u"isrl", u"israel", false},     {u"hrlm", u"hierusalem", false},
    {u"ierlm", u"ierusalem", false},
};

bool isVowel(char16_t c) {
    return c == u'a' || c == u'e' || c == u'i' || c == u'o' || c == u'u';
}

// One letter in normal form, appended; marks and everything but letters are dropped.
void appendLetter(char16_t c, QString& out) {
    switch (c) {
    case u'j': out += QLatin1Char('i'); return;
    case u'v': out += QLatin1Char('u'); return;
    case u'y': out += QLatin1Char('i'); return;
    case u'\u00e6':  // æ
    case u'\u0153':  // œ
        out += QLatin1Char('e');
        return;
    case u'\u00df': out += QLatin1String("ss"); return;
    case u'\u0131': out += QLatin1Char('i'); return;  // dotless i
    default: break;
    }
    out += QChar(c);
}

}  // namespace

QString normaliseLatin(QStringView text) {
    // Most syllables are plain ASCII, which no decomposition changes.
    bool ascii = true;
    for (const QChar c : text)
        ascii = ascii && c.unicode() < 0x80;
    const QString decomposed =
        ascii ? text.toString() : text.toString().normalized(QString::NormalizationForm_KD);
    QString letters;
    letters.reserve(decomposed.size());
    bool abbreviated = false;
    for (const QChar ch : decomposed) {
        const char16_t c = ch.unicode();
        if (c == 0x0303 || c == 0x0304) {  // combining tilde, macron
            abbreviated = true;
            if (!letters.isEmpty() && isVowel(letters.back().unicode()))
                letters += QLatin1Char('m');
            continue;
        }
        if (ch.isMark() || !ch.isLetter())
            continue;
        appendLetter(ch.toCaseFolded().unicode(), letters);
    }
    // ae and oe (and æ, œ, e caudata) are all written e by one scribe or another.
    QString out;
    out.reserve(letters.size());
    for (qsizetype i = 0; i < letters.size(); ++i) {
        const QChar c = letters.at(i);
        if ((c == QLatin1Char('a') || c == QLatin1Char('o')) && i + 1 < letters.size() &&
            letters.at(i + 1) == QLatin1Char('e')) {
            out += QLatin1Char('e');
            ++i;
            continue;
        }
        out += c;
    }
    for (const Abbreviation& a : kAbbreviations)
        if (out == QStringView(a.written) && (abbreviated || !a.needsMark))
            return QString::fromUtf16(a.meant);
    return out;
}

int editDistance(QStringView a, QStringView b) {
    if (a.size() < b.size())
        std::swap(a, b);
    const auto n = b.size();
    // One row of the table at a time; short texts stay on the stack.
    constexpr qsizetype kInline = 64;
    int inlineRow[kInline + 1] = {};
    std::vector<int> heapRow;
    int* row = inlineRow;
    if (n > kInline) {
        heapRow.resize(static_cast<size_t>(n + 1));
        row = heapRow.data();
    }
    for (qsizetype j = 0; j <= n; ++j)
        row[j] = static_cast<int>(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = static_cast<int>(i);
        for (qsizetype j = 1; j <= n; ++j) {
            const int above = row[j];
            const int replace = diagonal + (a[i - 1] == b[j - 1] ? 0 : 1);
            row[j] = std::min({replace, above + 1, row[j - 1] + 1});
            diagonal = above;
        }
    }
    return row[n];
}

double textDistance(QStringView a, QStringView b) {
    const auto longer = std::max(a.size(), b.size());
    if (longer == 0)
        return 0;
    return static_cast<double>(editDistance(a, b)) / static_cast<double>(longer);
}

}  // namespace chant

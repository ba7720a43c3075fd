/*
 * Reads NABC snippets into descriptors and turns them into canonical keys. parseNabcSnippet works
 * from left to right. For each descriptor it skips spacing, calls readBasicGlyph once per glyph
 * joined by "!", then calls readPunctis and readLetters. Each helper advances the shared position
 * `at`, and on failure leaves it where the failing part began. canonicalNabc joins the keys of the
 * parsed descriptors, while withGlyphModifier and letterName edit keys and letter descriptors
 * without parsing them. Reading and withGlyphModifier both rank modifiers by kModifierOrder, so
 * they produce the same spelling.
 */
#include "interchange/nabc_descriptor.h"

#include "syntax/message_text.h"

#include <QCoreApplication>

#include <array>

namespace chant {

namespace {

struct DescriptorTexts {
    Q_DECLARE_TR_FUNCTIONS(chant::NabcDescriptor)
};

// The two-letter basic glyphs of the St. Gall and Laon families ("ni": nihil, a place for
// letters and punctis without a glyph of its own).
constexpr std::array<const char*, 33> kBasicGlyphs{
    "vi", "pu", "ta", "gr", "cl", "pe", "po", "to", "ci", "sc", "pf", "sf", "tr",
    "st", "ds", "ts", "tg", "bv", "tv", "pr", "pi", "vs", "or", "sa", "pq", "qi",
    "ql", "pt", "ni", "oc", "un", "pv", "sv"};

// Glyph modifiers in their canonical order.
constexpr QStringView kModifierOrder = u"SGM-><~";

bool isPitchLetter(QChar c) {
    return (c >= QLatin1Char('a') && c <= QLatin1Char('n')) || c == QLatin1Char('p');
}

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

bool startsWith(QStringView s, qsizetype at, const char* prefix) {
    return s.mid(at).startsWith(QLatin1String(prefix));
}

// Names a position for error messages: "the end" past the last character, else up to eight
// characters from there, quoted and passed through shownText.
QString describeAt(QStringView s, qsizetype at) {
    return at >= s.size() ? DescriptorTexts::tr("the end")
                          : QStringLiteral("\"%1\"").arg(shownText(s.mid(at, 8)));
}

// Reads one basic glyph with its modifiers, variant number and pitch descriptor at `at`.
bool readBasicGlyph(QStringView s, qsizetype& at, NabcGlyph& glyph, QString* error) {
    // Both characters must exist and form a listed glyph; on failure `at` is left unchanged, so
    // the caller can report where the glyph was expected.
    if (at + 2 > s.size() || !isNabcBasicGlyph(s.mid(at, 2))) {
        if (error)
            *error = DescriptorTexts::tr("expected a basic glyph (vi, pu, ta, cl, pe, ...) at %1")
                         .arg(describeAt(s, at));
        return false;
    }
    glyph.base = s.mid(at, 2).toString();
    at += 2;
    // Modifiers may come in any order and may repeat; each only sets its flag, and the flags are
    // written back in kModifierOrder, so "cl>-" and "cl->-" both give the modifiers "->".
    std::array<bool, 7> modifiers{};
    while (at < s.size()) {
        const qsizetype m = kModifierOrder.indexOf(s[at]);
        if (m < 0)
            break;
        modifiers[static_cast<size_t>(m)] = true;
        ++at;
    }
    for (size_t m = 0; m < modifiers.size(); ++m) {
        if (modifiers[m])
            glyph.modifiers += kModifierOrder[static_cast<qsizetype>(m)];
    }
    const qsizetype digits = at;
    // At most three digits form the variant; a fourth digit stays unread.
    while (at < s.size() && isDigit(s[at]) && at - digits < 3)
        ++at;
    glyph.variant = s.mid(digits, at - digits).toString();
    // A pitch needs both the "h" and a pitch letter after it; an "h" without one is not consumed.
    if (at + 1 < s.size() && s[at] == QLatin1Char('h') && isPitchLetter(s[at + 1])) {
        glyph.pitch = s[at + 1];
        at += 2;
    }
    return true;
}

// Reads subpunctis and prepunctis descriptors ("su2", "ppt1") at `at`.
bool readPunctis(QStringView s, qsizetype& at, NabcNeume& neume, QString* error) {
    while (startsWith(s, at, "su") || startsWith(s, at, "pp")) {
        const qsizetype start = at;
        NabcPunctis p;
        p.prepunctis = s[at] == QLatin1Char('p');
        at += 2;
        if (at < s.size() && QStringView(u"tuvwxyzqn").contains(s[at]))
            p.shape = s[at++];
        const qsizetype digits = at;
        int count = 0;
        while (at < s.size() && isDigit(s[at])) {
            // The count is clamped at every digit, so it cannot overflow: "su250" reads 2, then
            // 25, then min(99, 250) = 99.
            count = std::min(kMaxNabcCount, count * 10 + (s[at].unicode() - '0'));
            ++at;
        }
        // No digits, or a count of zero as in "su0", is an error, and `at` goes back to the start
        // of this punctis descriptor.
        if (at == digits || count == 0) {
            if (error)
                *error = DescriptorTexts::tr("expected a number of repetitions after \"%1\"")
                             .arg(s.mid(start, digits - start).toString());
            at = start;
            return false;
        }
        p.count = count;
        neume.punctisList.push_back(p);
        // The punctis text is kept as written, so "su02" and "su2" give different keys although
        // both count 2.
        neume.punctis += s.mid(start, at - start);
    }
    return true;
}

// Reads significant letter descriptors ("lsc3", "lti2", "lseq-3") at `at`.
bool readLetters(QStringView s, qsizetype& at, QStringList& letters, QString* error) {
    while (startsWith(s, at, "ls") || startsWith(s, at, "lt")) {
        const qsizetype start = at;
        at += 2;
        const qsizetype name = at;
        // The name is any run of ASCII lowercase letters and hyphens, so "lseq-3" has the name
        // "eq-" and the position 3.
        while (at < s.size() && (s[at].isLower() || s[at] == QLatin1Char('-')) &&
               s[at].unicode() < 128)
            ++at;
        if (at == name || at >= s.size() || s[at] < QLatin1Char('1') ||
            s[at] > QLatin1Char('9')) {
            if (error)
                *error = DescriptorTexts::tr("expected a significant letter and its position at %1")
                             .arg(describeAt(s, start));
            at = start;
            return false;
        }
        ++at;
        letters.append(s.mid(start, at - start).toString());
    }
    return true;
}

bool isSpacing(QChar c) { return c == QLatin1Char('/') || c == QLatin1Char('`'); }

}  // namespace

bool isNabcBasicGlyph(QStringView two) {
    for (const char* g : kBasicGlyphs) {
        if (two == QLatin1String(g))
            return true;
    }
    return false;
}

QString NabcNeume::key() const { return glyph + punctis + letters.join(QString()); }

bool parseNabcSnippet(QStringView snippet, std::vector<NabcNeume>& neumes, QString* error,
                      qsizetype* errorAt) {
    const QStringView s = snippet.trimmed();
    // The trimmed view begins at the first non-space character, so its first occurrence in
    // `snippet` equals the length of the leading white space, which failAt adds so `errorAt`
    // refers to the untrimmed text. For a blank snippet the search is for the snippet itself,
    // giving 0.
    const qsizetype lead = snippet.indexOf(s.isEmpty() ? snippet : s);
    qsizetype at = 0;
    int count = 0;
    const auto failAt = [&](qsizetype where) {
        if (errorAt)
            *errorAt = where + std::max<qsizetype>(lead, 0);
        return false;
    };
    while (at < s.size()) {
        const qsizetype start = at;
        while (at < s.size() && isSpacing(s[at]))
            ++at;
        // With no descriptor read yet, as in a snippet of only "//", the spacing is dropped and
        // the result is true with no descriptors.
        if (at >= s.size()) {
            // Spacing after the last descriptor belongs to it.
            if (!neumes.empty())
                neumes.back().written += s.mid(start);
            break;
        }
        if (++count > kMaxNabcDescriptors) {
            if (error)
                *error = DescriptorTexts::tr("more than %1 descriptors in one snippet")
                             .arg(kMaxNabcDescriptors);
            return failAt(start);
        }
        NabcNeume neume;
        NabcGlyph glyph;
        // What cannot be read begins with the spacing before it.
        if (!readBasicGlyph(s, at, glyph, error))
            return failAt(start);
        // The glyph part of the key joins base, canonical modifiers and variant but not the pitch,
        // so "vihk" and "vi" share the key "vi".
        neume.glyph = glyph.base + glyph.modifiers + glyph.variant;
        neume.glyphs.push_back(glyph);
        while (at < s.size() && s[at] == QLatin1Char('!')) {
            ++at;
            NabcGlyph next;
            if (!readBasicGlyph(s, at, next, error))
                return failAt(start);
            neume.glyph += QLatin1Char('!') + next.base + next.modifiers + next.variant;
            neume.glyphs.push_back(next);
        }
        if (!readPunctis(s, at, neume, error) || !readLetters(s, at, neume.letters, error))
            return failAt(start);
        neume.written = s.mid(start, at - start).toString();
        neumes.push_back(std::move(neume));
    }
    return true;
}

bool canonicalNabc(QStringView snippet, QString& key, QString* error) {
    std::vector<NabcNeume> neumes;
    if (!parseNabcSnippet(snippet, neumes, error))
        return false;
    // `key` is cleared only after a successful parse, so a failing snippet leaves it as it was; a
    // blank snippet gives an empty key.
    key.clear();
    for (const NabcNeume& n : neumes)
        key += n.key();
    return true;
}

QString withGlyphModifier(const QString& key, QChar modifier) {
    const qsizetype rank = kModifierOrder.indexOf(modifier);
    if (rank < 0 || key.size() < 2)
        return key;
    // The first basic glyph's modifiers follow its two letters.
    qsizetype at = 2;
    // Walks the existing modifiers while their rank is at most the new one's, stopping at the
    // first higher-ranked modifier or other character, which is where the new one goes. For "cl>"
    // plus "-", ">" ranks 4 and "-" ranks 3, so the result is "cl->". The key's modifiers are
    // expected in canonical order.
    while (at < key.size()) {
        const qsizetype m = kModifierOrder.indexOf(key[at]);
        if (m < 0 || m > rank)
            break;
        if (m == rank)
            return key;
        ++at;
    }
    QString result = key;
    result.insert(at, modifier);
    return result;
}

QString letterName(const QString& letter) {
    // Drops one trailing digit only; an empty text or one without a final digit comes back
    // unchanged.
    return !letter.isEmpty() && isDigit(letter.back()) ? letter.left(letter.size() - 1) : letter;
}

}  // namespace chant

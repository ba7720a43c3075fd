/*
 * Reads NABC table files, which tie canonical glyph keys to neume type names, into a NabcTable.
 * parseNabcTable checks the encoding and line endings and splits each line into tokens. It hands
 * each line, by its first word, to parseTypeLine, parsePlainLine or parseRuleLine, which fill a
 * scratch table. Only after indexForms has built the key-to-forms index, and the table is not
 * empty, is it moved into the caller's table. Glyph texts pass through canonicalNabc, so lookups
 * by key find them however their modifiers were ordered; loadNabcTableFor finds the table beside a
 * catalogue file, and nabcTypesMissingFrom checks its names against the catalogue.
 */
#include "interchange/nabc_table.h"

#include "syntax/file_bytes.h"
#include "syntax/message_text.h"
#include "syntax/text_encoding.h"
#include "interchange/nabc_descriptor.h"

#include "catalogue/neume_catalogue.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <sys/stat.h>

#include <algorithm>

namespace chant {

namespace {

// Gives the tr() calls of this file the translation context chant::NabcTable.
struct NabcTableTexts {
    Q_DECLARE_TR_FUNCTIONS(chant::NabcTable)
};

// A table is a page or two of text; anything much larger is no table.
constexpr qint64 kMaxTableBytes = 1 << 20;

// `quoted` keeps a word in double quotes from counting as a keyword, a glyph or "none", so a
// quoted type name may be "none" or "type".
struct Token {
    QString text;
    bool quoted = false;
};

// Splits a line into words; a word in double quotes may hold spaces. "#" outside quotes
// ends the line.
bool tokenize(const QString& line, std::vector<Token>& tokens, QString* error) {
    // `error` must not be null. A "#" inside quotes is kept as text, while an unquoted word ends
    // at white space or "#", so `type virga vi#note` gives three words; a quote inside an unquoted
    // word is part of it.
    qsizetype at = 0;
    while (at < line.size()) {
        const QChar c = line[at];
        if (c.isSpace()) {
            ++at;
        } else if (c == QLatin1Char('#')) {
            break;
        } else if (c == QLatin1Char('"')) {
            const qsizetype end = line.indexOf(QLatin1Char('"'), at + 1);
            if (end < 0) {
                *error = NabcTableTexts::tr("a name in double quotes has no closing quote");
                return false;
            }
            tokens.push_back({line.mid(at + 1, end - at - 1), true});
            at = end + 1;
        } else {
            qsizetype end = at;
            while (end < line.size() && !line[end].isSpace() && line[end] != QLatin1Char('#'))
                ++end;
            tokens.push_back({line.mid(at, end - at), false});
            at = end;
        }
    }
    return true;
}

// The plain detail 1..4 a word names (c, t, ep, long), or 0.
int plainDetailCode(const QString& word) {
    // Code d is the word at index d - 1 of plainDetailWords: "c" is 1, "long" is 4.
    for (int d = 1; d <= 4; ++d) {
        if (word == QLatin1String(NabcTable::plainDetailWords()[d - 1]))
            return d;
    }
    return 0;
}

bool canonicalGlyph(const Token& token, QString& glyph, QString* error) {
    QString why;
    // A glyph is an unquoted NABC snippet with a non-empty key. "//" parses as NABC but has an
    // empty key, so it fails with the fallback reason "expected a glyph".
    if (token.quoted || !canonicalNabc(token.text, glyph, &why) || glyph.isEmpty()) {
        *error = NabcTableTexts::tr("\"%1\" is not an NABC glyph: %2")
                     .arg(shownText(token.text),
                          why.isEmpty() ? NabcTableTexts::tr("expected a glyph") : why);
        return false;
    }
    return true;
}

bool parsePlainLine(const std::vector<Token>& tokens, NabcTable& table,
                    std::array<bool, 5>& seen, QString* error) {
    // A plain line is "plain", one of c, t, ep, long, and optionally a significant letter or a
    // modifier; with only two words the detail is set to a default NabcPlainDetail.
    if (tokens.size() < 2 || tokens.size() > 3) {
        *error = NabcTableTexts::tr(
            "expected \"plain\", a plain detail (c, t, ep, long) and "
            "what it adds");
        return false;
    }
    const int code = plainDetailCode(tokens[1].text);
    if (code == 0) {
        *error = NabcTableTexts::tr("\"%1\" is no plain detail: expected c, t, ep or long")
                     .arg(shownText(tokens[1].text));
        return false;
    }
    // `seen` is indexed by codes 1 to 4 and lives across the whole file, so each detail may appear
    // on one plain line only.
    if (seen[static_cast<size_t>(code)]) {
        *error =
            NabcTableTexts::tr("plain detail \"%1\" is given twice").arg(shownText(tokens[1].text));
        return false;
    }
    seen[static_cast<size_t>(code)] = true;
    NabcPlainDetail part;
    if (tokens.size() == 3) {
        // The letter pattern accepts what readLetters reads as one letter descriptor, such as
        // "lsc3"; the modifier pattern accepts one modifier character.
        static const QRegularExpression letter(QStringLiteral("^l[st][a-z-]+[1-9]$"));
        static const QRegularExpression modifier(QStringLiteral("^[SGM~<>-]$"));
        const QString& text = tokens[2].text;
        if (letter.match(text).hasMatch()) {
            part = {NabcPlainDetail::Kind::Letter, text};
        } else if (modifier.match(text).hasMatch()) {
            part = {NabcPlainDetail::Kind::Modifier, text};
        } else {
            *error = NabcTableTexts::tr(
                         "\"%1\" is neither a significant letter with its position "
                         "(lsc3) nor a glyph modifier (-, S, G, M, >, ~)")
                         .arg(shownText(text));
            return false;
        }
    }
    table.setPlainDetail(code, part);
    return true;
}

bool parseTypeLine(const std::vector<Token>& tokens, int line, NabcTable& table,
                   QString* error) {
    // A type line is "type", a name and its plain glyph, followed by any number of groups:
    // "liquescent G", "quilisma G", "detail NAME G" or "plain DETAIL G|none".
    if (tokens.size() < 3) {
        *error = NabcTableTexts::tr("expected \"type\", a type name and its glyph");
        return false;
    }
    NabcTypeGlyphs glyphs;
    glyphs.typeName = tokens[1].text;
    // The line number is kept so typeNames can report where the name was given.
    glyphs.line = line;
    if (glyphs.typeName.isEmpty()) {
        *error = NabcTableTexts::tr("the type name is empty");
        return false;
    }
    if (!canonicalGlyph(tokens[2], glyphs.plain, error))
        return false;
    // A line may name thousands of details: each is looked for among the others at once.
    QSet<QString> detailNames;
    // `i` moves a whole group at a time, and `needed` counts the group's words including its
    // keyword: three for "detail" and "plain", two for the others.
    for (size_t i = 3; i < tokens.size();) {
        const QString& word = tokens[i].text;
        const bool isDetail = word == QLatin1String("detail");
        const bool isPlain = word == QLatin1String("plain");
        const size_t needed = isDetail || isPlain ? 3 : 2;
        if (tokens[i].quoted || (word != QLatin1String("liquescent") &&
                                 word != QLatin1String("quilisma") && !isDetail && !isPlain)) {
            *error = NabcTableTexts::tr(
                         "expected \"liquescent\", \"quilisma\", \"detail\" or "
                         "\"plain\", got \"%1\"")
                         .arg(shownText(word));
            return false;
        }
        // A group cut short by the end of the line is refused before any of its words is read.
        if (i + needed > tokens.size()) {
            *error = isDetail  ? NabcTableTexts::tr("\"detail\" needs a detail name and a glyph")
                     : isPlain ? NabcTableTexts::tr(
                                     "\"plain\" needs a plain detail and a glyph "
                                     "(or none)")
                               : NabcTableTexts::tr("\"%1\" needs a glyph").arg(shownText(word));
            return false;
        }
        if (isPlain) {
            const int code = plainDetailCode(tokens[i + 1].text);
            if (code == 0) {
                *error = NabcTableTexts::tr("\"%1\" is no plain detail: expected c, t, ep or long")
                             .arg(shownText(tokens[i + 1].text));
                return false;
            }
            // An unset slot means the detail has not been given on this line, so a second group
            // for the same detail is refused.
            auto& slot = glyphs.plainDetails[static_cast<size_t>(code)];
            if (slot) {
                *error = NabcTableTexts::tr("plain detail \"%1\" is given twice")
                             .arg(shownText(tokens[i + 1].text));
                return false;
            }
            QString glyph;
            // An unquoted "none" stores an empty glyph: the detail counts as given, but indexForms
            // skips empty glyphs, so it adds no form.
            if (!(tokens[i + 2].text == QLatin1String("none") && !tokens[i + 2].quoted) &&
                !canonicalGlyph(tokens[i + 2], glyph, error))
                return false;
            slot = glyph;
            i += needed;
            continue;
        }
        QString glyph;
        // The glyph is the last word of the group: index i + 1 for liquescent and quilisma, i + 2
        // for detail.
        if (!canonicalGlyph(tokens[i + needed - 1], glyph, error))
            return false;
        if (isDetail) {
            const QString& name = tokens[i + 1].text;
            // Detail names are checked in a set, so a line with many details costs one lookup per
            // detail instead of a scan of all the others.
            if (detailNames.contains(name)) {
                *error =
                    NabcTableTexts::tr("named detail \"%1\" is given twice").arg(shownText(name));
                return false;
            }
            detailNames.insert(name);
            glyphs.details.emplace_back(name, glyph);
        } else {
            QString& slot = word == QLatin1String("liquescent") ? glyphs.liquescent
                                                                : glyphs.quilisma;
            // canonicalGlyph never stores an empty glyph, so a non-empty slot means the same word
            // came earlier on this line.
            if (!slot.isEmpty()) {
                *error = NabcTableTexts::tr("\"%1\" is given twice").arg(shownText(word));
                return false;
            }
            slot = glyph;
        }
        i += needed;
    }
    // Duplicate type names are refused by addType, only after the whole line has been read.
    if (!table.addType(std::move(glyphs))) {
        *error = NabcTableTexts::tr("type \"%1\" is given twice").arg(shownText(tokens[1].text));
        return false;
    }
    return true;
}

// "liquescent", "quilisma" or a plain detail word, added to `form`; false for other words.
bool readRuleForm(const QString& word, NabcRuleForm& form) {
    // Repeated calls can set several flags on one form, as punctis rules do; a later plain detail
    // word replaces an earlier one.
    if (word == QLatin1String("liquescent"))
        form.liquescent = true;
    else if (word == QLatin1String("quilisma"))
        form.quilisma = true;
    else if (const int code = plainDetailCode(word))
        form.plainDetail = code;
    else
        return false;
    return true;
}

// "glyph BASE TYPE|none", "modifier M FORM", "punctis SHAPE TYPE FORM...",
// "subpunctis|prepunctis TYPE [COUNT] TYPE".
bool parseRuleLine(const std::vector<Token>& tokens, int line, NabcTable& table,
                   QString* error) {
    const QString& keyword = tokens[0].text;
    // An unquoted "none" becomes an empty type name; typeNames passes it on and
    // nabcTypesMissingFrom skips it.
    const auto typeName = [](const Token& t) {
        return !t.quoted && t.text == QLatin1String("none") ? QString() : t.text;
    };
    if (keyword == QLatin1String("glyph")) {
        // "glyph BASE TYPE" needs exactly three words, the second a listed two-letter basic glyph.
        if (tokens.size() != 3 || !isNabcBasicGlyph(tokens[1].text) || tokens[1].text.size() != 2) {
            *error = NabcTableTexts::tr(
                "expected \"glyph\", a basic glyph (st, qi, ...) and the type "
                "it is read as (or none)");
            return false;
        }
        table.addGlyphRule(tokens[1].text, {typeName(tokens[2]), {}, line});
        return true;
    }
    if (keyword == QLatin1String("modifier")) {
        NabcRuleForm form;
        // The modifier word must be a single character of SGM-><~; the length test comes first, so
        // [0] is never read from an empty word.
        if (tokens.size() != 3 || tokens[1].text.size() != 1 ||
            !QStringView(u"SGM-><~").contains(tokens[1].text[0]) ||
            !readRuleForm(tokens[2].text, form)) {
            *error = NabcTableTexts::tr(
                "expected \"modifier\", a glyph modifier (S G M - > < ~) and "
                "what it sets (liquescent, quilisma, c, t, ep, long)");
            return false;
        }
        table.addModifierRule(tokens[1].text[0], form);
        return true;
    }
    if (keyword == QLatin1String("punctis")) {
        const QString& shape = tokens.size() > 1 ? tokens[1].text : QString();
        // "-" stands for the punctum and is stored as a null shape, the value readPunctis leaves
        // when no shape letter is written.
        if (tokens.size() < 3 || shape.size() != 1 ||
            !QStringView(u"-tuvwxyzqn").contains(shape[0])) {
            *error = NabcTableTexts::tr(
                "expected \"punctis\", a shape letter (- t u v w x y z q n), "
                "a type and what it sets");
            return false;
        }
        NabcRuleType rule{typeName(tokens[2]), {}, line};
        // Every word after the type must be a form word; none at all is allowed.
        for (size_t i = 3; i < tokens.size(); ++i) {
            if (!readRuleForm(tokens[i].text, rule.form)) {
                *error = QStringLiteral("\"%1\" is not liquescent, quilisma, c, t, ep or long")
                             .arg(shownText(tokens[i].text));
                return false;
            }
        }
        table.addPunctisRule(shape[0] == QLatin1Char('-') ? QChar() : shape[0], rule);
        return true;
    }
    // subpunctis or prepunctis
    bool counted = false;
    // Three words, "subpunctis BASE RESULT", give count 0, which punctisTypeRule treats as the
    // rule for any count; four words put a count from 1 to 99 before the result type.
    const int count = tokens.size() == 4 ? tokens[2].text.toInt(&counted) : 0;
    if (!(tokens.size() == 3 || (tokens.size() == 4 && counted && count > 0 &&
                                 count <= kMaxNabcCount))) {
        *error = NabcTableTexts::tr(
                     "expected \"%1\", a type, a count (or none) and the type it "
                     "becomes")
                     .arg(keyword);
        return false;
    }
    table.addPunctisTypeRule({keyword == QLatin1String("prepunctis"), tokens[1].text, count,
                              tokens.back().text, line});
    return true;
}

bool isRuleKeyword(const Token& t) {
    static const QStringList words{QStringLiteral("glyph"), QStringLiteral("modifier"),
                                   QStringLiteral("punctis"), QStringLiteral("subpunctis"),
                                   QStringLiteral("prepunctis")};
    return !t.quoted && words.contains(t.text);
}

}  // namespace

// Returns a pointer to the stored rule, or null when no rule names this base.
const NabcRuleType* NabcTable::glyphRule(const QString& base) const {
    const auto it = glyphRules_.constFind(base);
    return it == glyphRules_.constEnd() ? nullptr : &it.value();
}

const NabcRuleForm* NabcTable::modifierRule(QChar modifier) const {
    const auto it = modifierRules_.constFind(modifier);
    return it == modifierRules_.constEnd() ? nullptr : &it.value();
}

const NabcRuleType* NabcTable::punctisRule(QChar shape) const {
    const auto it = punctisShapes_.constFind(shape);
    return it == punctisShapes_.constEnd() ? nullptr : &it.value();
}

namespace {

// Builds the index key from kind, count and base type: a subpunctis rule for count 2 on "virga" is
// "s2 virga", and its any-count rule is "s0 virga".
QString punctisRuleKey(bool prepunctis, const QString& baseType, int count) {
    return (prepunctis ? QStringLiteral("p%1 ") : QStringLiteral("s%1 ")).arg(count) + baseType;
}

}  // namespace

void NabcTable::addPunctisTypeRule(NabcPunctisRule rule) {
    const QString key = punctisRuleKey(rule.prepunctis, rule.baseType, rule.count);
    // The first rule for a key wins the lookup; later ones are still kept in punctisTypes_ so
    // typeNames reports their names.
    if (!punctisTypeIndex_.contains(key))
        punctisTypeIndex_.insert(key, rule.typeName);
    punctisTypes_.push_back(std::move(rule));
}

QString NabcTable::punctisTypeRule(bool prepunctis, const QString& baseType, int count) const {
    // The first rule for this count, else the first for any count.
    const auto exact = punctisTypeIndex_.constFind(punctisRuleKey(prepunctis, baseType, count));
    // With "subpunctis virga 2 A" and "subpunctis virga B", count 2 gives A and count 3 gives B;
    // with neither rule, value() gives an empty string.
    if (exact != punctisTypeIndex_.constEnd())
        return *exact;
    return punctisTypeIndex_.value(punctisRuleKey(prepunctis, baseType, 0));
}

// Collects every type name the table mentions, with its line: types, glyph and punctis rules, and
// both sides of each subpunctis or prepunctis rule; rules given "none" add empty names.
std::vector<std::pair<QString, int>> NabcTable::typeNames() const {
    std::vector<std::pair<QString, int>> names;
    for (const NabcTypeGlyphs& t : types_)
        names.emplace_back(t.typeName, t.line);
    for (const NabcRuleType& r : glyphRules_)
        names.emplace_back(r.typeName, r.line);
    for (const NabcRuleType& r : punctisShapes_)
        names.emplace_back(r.typeName, r.line);
    for (const NabcPunctisRule& r : punctisTypes_) {
        names.emplace_back(r.baseType, r.line);
        names.emplace_back(r.typeName, r.line);
    }
    // Hash iteration order is arbitrary, so the list is put in line order; std::sort is not
    // stable, so names from one line may come in any order.
    std::sort(names.begin(), names.end(),
              [](const auto& a, const auto& b) { return a.second < b.second; });
    return names;
}

// Linear search in file order; an unknown name gives an empty string.
QString NabcTypeGlyphs::detailGlyph(const QString& name) const {
    for (const auto& [detail, glyph] : details) {
        if (detail == name)
            return glyph;
    }
    return QString();
}

// Index d - 1 holds the word of plain detail code d; the same codes 1 to 4 index plain_ and each
// type's plainDetails.
const std::array<const char*, 4>& NabcTable::plainDetailWords() {
    static const std::array<const char*, 4> words{"c", "t", "ep", "long"};
    return words;
}

const NabcTypeGlyphs* NabcTable::glyphsOf(const QString& typeName) const {
    const auto it = byName_.constFind(typeName);
    // byName_ holds indexes into types_, set by addType, so the pointer points into the vector.
    return it == byName_.constEnd() ? nullptr : &types_[it.value()];
}

NabcPlainDetail NabcTable::plainDetail(int code) const {
    // Codes outside 1 to 4 give a default-constructed detail; setPlainDetail never writes index 0.
    return code >= 1 && code <= 4 ? plain_[static_cast<size_t>(code)] : NabcPlainDetail{};
}

// The stored letter keeps its position digit and is compared without it: a detail given as "lsc3"
// is found by "lsc". The lowest matching code wins, and 0 means none.
int NabcTable::plainDetailOfLetter(const QString& name) const {
    for (int d = 1; d <= 4; ++d) {
        const NabcPlainDetail& part = plain_[static_cast<size_t>(d)];
        if (part.kind == NabcPlainDetail::Kind::Letter && letterName(part.text) == name)
            return d;
    }
    return 0;
}

int NabcTable::plainDetailOfModifier(QChar m) const {
    for (int d = 1; d <= 4; ++d) {
        const NabcPlainDetail& part = plain_[static_cast<size_t>(d)];
        // A modifier detail holds one character, as parsePlainLine's pattern requires, so it is
        // compared with m as a one-character string.
        if (part.kind == NabcPlainDetail::Kind::Modifier && part.text == QString(m))
            return d;
    }
    return 0;
}

const std::vector<NabcForm>& NabcTable::formsOf(const QString& key) const {
    // An unknown key returns a reference to this static empty vector, so the caller always gets a
    // valid reference.
    static const std::vector<NabcForm> none;
    const auto it = forms_.constFind(key);
    return it == forms_.constEnd() ? none : it.value();
}

bool NabcTable::addType(NabcTypeGlyphs glyphs) {
    if (byName_.contains(glyphs.typeName))
        return false;
    // The new index is the vector's size before the push, which keeps byName_ in step with types_.
    byName_.insert(glyphs.typeName, types_.size());
    types_.push_back(std::move(glyphs));
    return true;
}

void NabcTable::setPlainDetail(int code, NabcPlainDetail part) {
    if (code >= 1 && code <= 4)
        plain_[static_cast<size_t>(code)] = std::move(part);
}

// Rebuilds forms_ from scratch, so it may run again after changes. The passes run in a fixed order
// (plain, details, plain details, liquescent, quilisma), each over the types in file order, so a
// key shared by several forms lists them in that order. Empty glyphs, such as plain details given
// as "none", are skipped.
void NabcTable::indexForms() {
    forms_.clear();
    const auto add = [this](const QString& glyph, const NabcForm& form) {
        if (!glyph.isEmpty())
            forms_[glyph].push_back(form);
    };
    for (const NabcTypeGlyphs& t : types_)
        add(t.plain, {t.typeName, NabcForm::Variant::Plain, QString()});
    for (const NabcTypeGlyphs& t : types_) {
        for (const auto& [name, glyph] : t.details)
            add(glyph, {t.typeName, NabcForm::Variant::Detail, name});
    }
    for (const NabcTypeGlyphs& t : types_) {
        for (int d = 1; d <= 4; ++d) {
            if (const auto& glyph = t.plainDetails[static_cast<size_t>(d)])
                add(*glyph, {t.typeName, NabcForm::Variant::PlainDetail, QString(), d});
        }
    }
    for (const NabcTypeGlyphs& t : types_)
        add(t.liquescent, {t.typeName, NabcForm::Variant::Liquescent, QString()});
    for (const NabcTypeGlyphs& t : types_)
        add(t.quilisma, {t.typeName, NabcForm::Variant::Quilisma, QString()});
}

bool parseNabcTable(const QByteArray& data, const QString& fileName, NabcTable& table,
                    ReadError* error) {
    const auto fail = [&](int line, const QString& what) {
        if (error)
            *error = ReadError{fileName, line, what};
        return false;
    };
    QByteArrayView bytes(data);
    // A UTF-8 byte order mark is skipped before the encoding check.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    if (!isValidUtf8(bytes))
        return fail(0, NabcTableTexts::tr("the table is not UTF-8 text"));
    // Carriage returns alone end no line here: a table written so would read as one line.
    if (const qsizetype cr = bytes.indexOf('\r'); cr >= 0 && (cr + 1 >= bytes.size() || bytes[cr + 1] != '\n')) {
        const int line = static_cast<int>(bytes.first(cr).count('\n')) + 1;
        return fail(line,
                    NabcTableTexts::tr("a carriage return without a line feed: expected lines "
                                       "ending in a line feed"));
    }
    // Lines are split on line feeds only; a carriage return left before a line feed is chopped
    // below.
    const QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    // Lines are read into a separate table, so a failing file leaves `table` as it was.
    NabcTable read;
    // Shared by all plain lines of the file, with codes 1 to 4 as indexes.
    std::array<bool, 5> plainSeen{};
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        std::vector<Token> tokens;
        QString what;
        if (!tokenize(line, tokens, &what))
            return fail(static_cast<int>(i + 1), what);
        // Blank lines and lines holding only a comment are skipped.
        if (tokens.empty())
            continue;
        const QString& keyword = tokens[0].text;
        bool ok = false;
        // A quoted first word is never a keyword, so it falls through to the error below.
        if (!tokens[0].quoted && keyword == QLatin1String("type"))
            ok = parseTypeLine(tokens, static_cast<int>(i + 1), read, &what);
        else if (!tokens[0].quoted && keyword == QLatin1String("plain"))
            ok = parsePlainLine(tokens, read, plainSeen, &what);
        else if (isRuleKeyword(tokens[0]))
            ok = parseRuleLine(tokens, static_cast<int>(i + 1), read, &what);
        else
            what = NabcTableTexts::tr(
                       "expected \"type\", \"plain\" or a rule (glyph, modifier, "
                       "punctis, subpunctis, prepunctis) at the start of the line, "
                       "got \"%1\"")
                       .arg(shownText(keyword));
        if (!ok)
            return fail(static_cast<int>(i + 1), what);
    }
    read.indexForms();
    if (read.isEmpty())
        return fail(0, NabcTableTexts::tr("the table gives no neume type (expected lines such as "
                                          "\"type virga vi\")"));
    table = std::move(read);
    return true;
}

bool readNabcTableFile(const QString& path, NabcTable& table, ReadError* error) {
    QByteArray data;
    // The file is read with a size limit of kMaxTableBytes before any parsing, and its path names
    // it in errors.
    if (!readFileBytes(path, data, error, kMaxTableBytes))
        return false;
    return parseNabcTable(data, path, table, error);
}

bool loadNabcTableFor(const QString& cataloguePath, NabcTable& table, bool* found,
                      ReadError* error) {
    const QString path = nabcTablePathFor(cataloguePath);
    // A link that leads nowhere (or round in a loop) is a table that cannot be read, not
    // a missing one.
    struct stat info {};
    // lstat looks at a symbolic link itself, so a link that leads nowhere counts as existing and
    // then fails to read rather than being treated as missing.
    const bool exists = ::lstat(QFile::encodeName(path).constData(), &info) == 0;
    if (found)
        *found = exists;
    if (!exists) {
        // A missing table is not an error: `table` is reset to an empty one and true is returned,
        // with `found` false.
        table = NabcTable();
        return true;
    }
    return readNabcTableFile(path, table, error);
}

QStringList typesWithLiquescentNote(const NabcTable& table) {
    QStringList names;
    for (const NabcTypeGlyphs& type : table.types()) {
        // Picks the types whose liquescent glyph key carries the ">" modifier.
        if (type.liquescent.contains(QLatin1Char('>')))
            names << type.typeName;
    }
    return names;
}

QString nabcTablePathFor(const QString& cataloguePath) {
    // The table sits in the catalogue's directory under its name up to the last dot:
    // "/x/hymns.v2.cat" gives "/x/hymns.v2.nabc". A name such as ".cat" has an empty base and
    // gives ".cat.nabc".
    const QFileInfo info(cataloguePath);
    const QString base = info.completeBaseName().isEmpty() ? info.fileName()
                                                           : info.completeBaseName();
    return info.dir().filePath(base + QStringLiteral(".nabc"));
}

QStringList nabcTypesMissingFrom(const NabcTable& table, const NeumeCatalogue& catalogue) {
    QStringList missing;
    // Each mention is reported with its line, so a name used on several lines gives several
    // messages; empty names from "none" are skipped.
    for (const auto& [name, line] : table.typeNames()) {
        if (!name.isEmpty() && catalogue.findType(name) == 0)
            missing.append(NabcTableTexts::tr("line %1: the catalogue has no neume type \"%2\"")
                               .arg(line)
                               .arg(shownText(name)));
    }
    return missing;
}

}  // namespace chant

/*
 * Turns what the user typed into a SearchQuery. parseSearchQuery sets the kind and the raw source,
 * then hands the input to the parser for that kind, which appends items (type numbers,
 * relative-position indices or letter steps, with kAnySearchItem for *) to the same query. Each
 * parser stops at the first word it cannot read and reports it through fail. An input that yields
 * no items is also refused. Messages go through tr under the chant::Search context.
 */
#include "analysis/search_query.h"

#include "analysis/text_folding.h"
#include "catalogue/neume_catalogue.h"
#include "model/pitch_letters.h"
#include "model/vocabularies.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace chant {

namespace {

// Gives these free functions a tr() with the translation context chant::Search, so the messages
// can be translated without a QObject.
struct SearchTexts {
    Q_DECLARE_TR_FUNCTIONS(chant::Search)
};

// Splits on runs of whitespace and drops empty pieces, so leading, trailing or doubled spaces give
// no empty words; an all-space input gives an empty list.
QStringList words(const QString& input) {
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    return input.split(spaces, Qt::SkipEmptyParts);
}

// Always returns false, so a parser can write `return fail(...)` or `ok || fail(...)`; with a null
// error pointer the message is simply dropped.
bool fail(QString* error, const QString& message) {
    if (error)
        *error = message;
    return false;
}

// The type of that name: the exact name first, else the first whose name differs only in
// case; 0 when there is none.
int typeNamed(const NeumeCatalogue& catalogue, const QString& name) {
    if (const int exact = catalogue.findType(name))
        return exact;
    // Types are numbered 1..neumeTypeCount, and the loop returns the lowest-numbered
    // case-insensitive match: "PES" finds a type stored as "pes" when no type is named exactly
    // "PES".
    for (int t = 1; t <= catalogue.neumeTypeCount; ++t) {
        if (catalogue.neumeName(t).compare(name, Qt::CaseInsensitive) == 0)
            return t;
    }
    return 0;
}

bool parseNeumes(const QString& input, const NeumeCatalogue& catalogue, SearchQuery& query,
                 QString* error) {
    for (const QString& word : words(input)) {
        if (word == QLatin1String("*")) {
            query.items.push_back(kAnySearchItem);
            continue;
        }
        const int type = typeNamed(catalogue, word);
        if (type == 0)
            return fail(error, SearchTexts::tr("no neume type \"%1\" in the catalogue").arg(word));
        query.items.push_back(type);
    }
    // Reached only when every word was read; an input of only spaces leaves items empty and fails
    // here.
    return !query.items.empty() || fail(error, SearchTexts::tr("no neume names given"));
}

bool parseContour(const QString& input, SearchQuery& query, QString* error) {
    for (const QString& word : words(input)) {
        if (word == QLatin1String("*")) {
            query.items.push_back(kAnySearchItem);
            continue;
        }
        const std::optional<RelPos> relPos = relPosOfSymbol(word);
        if (!relPos)
            return fail(error, SearchTexts::tr("\"%1\" is not a relative position (one of %2, "
                                               "or * for any note)")
                                   .arg(word, relPosNames().join(QLatin1Char(' '))));
        // Stores the symbol's place in relPosNames(), not the enum value itself, so it can be
        // compared with the per-note places the index keeps.
        query.items.push_back(vocabularyIndex(*relPos));
    }
    return !query.items.empty() || fail(error, SearchTexts::tr("no relative positions given"));
}

bool parseLetters(const QString& input, SearchQuery& query, QString* error) {
    // Reads character by character, so letters may run together ("gfg") or be spaced. Each is
    // lowered before pitchStep, so "G" and "g" give the same step.
    for (const QChar c : input) {
        if (c.isSpace())
            continue;
        const QChar lower = c.toLower();
        const auto step = pitchStep(static_cast<qint16>(lower.unicode()));
        if (!step)
            return fail(error, SearchTexts::tr("\"%1\" is not a letter with a pitch (a to p "
                                               "without j)")
                                   .arg(c));
        query.items.push_back(*step);
    }
    return !query.items.empty() || fail(error, SearchTexts::tr("no letters given"));
}

}  // namespace

std::optional<SearchQuery> parseSearchQuery(SearchKind kind, const QString& input,
                                            const NeumeCatalogue& catalogue, bool transpose,
                                            QString* error) {
    SearchQuery query;
    query.kind = kind;
    query.source = input;
    bool parsed = false;
    switch (kind) {
    case SearchKind::Text:
        // Text queries keep no items: only the folded form is compared, and a text of only
        // punctuation or accents folds to empty and is refused.
        query.folded = foldForSearch(input);
        parsed = !query.folded.isEmpty() ||
                 fail(error, SearchTexts::tr("the text to search for has no letters or digits"));
        break;
    case SearchKind::Neumes:
        parsed = parseNeumes(input, catalogue, query, error);
        break;
    case SearchKind::Contour:
        parsed = parseContour(input, query, error);
        break;
    case SearchKind::Letters:
        // The transpose flag is stored only for letter queries; for every other kind it stays
        // false whatever was passed.
        query.transpose = transpose;
        parsed = parseLetters(input, query, error);
        break;
    }
    if (!parsed)
        return std::nullopt;
    return query;
}

QString searchKindName(SearchKind kind) {
    switch (kind) {
    case SearchKind::Text:
        return QStringLiteral("text");
    case SearchKind::Neumes:
        return QStringLiteral("neumes");
    case SearchKind::Contour:
        return QStringLiteral("contour");
    case SearchKind::Letters:
        return QStringLiteral("letters");
    }
    // Reached only for a value outside the four enumerators.
    return QString();
}

}  // namespace chant

// Reading the catalogue file: the item layout of "neumes.dat" into the catalogue tables.
#include "catalogue/catalogue_loader.h"

#include "syntax/file_bytes.h"
#include "syntax/item_reader.h"
#include "syntax/message_text.h"

#include <QCoreApplication>

#include <algorithm>
#include <vector>

namespace chant {

namespace {

// Gives the reader's messages their translation context through tr().
struct CatalogueReaderTexts {
    Q_DECLARE_TR_FUNCTIONS(chant::Catalogue)
};

// Two characters per note for the ten notes a pattern can describe: note j sits at index 2j-2, so
// note 10 is at index 18.
constexpr int kPatternBufferSize = 20;

// One type as read, before the tables are made.
struct TypeEntry {
    QString name;
    int detailCount = 0;
    // The range depends on detailCount: 1..kMaxPatternNotes when it is above 0, otherwise
    // 1..kMaxTypeNotes.
    int noteCount = 0;
    std::vector<qint16> glyphCodes;  // variants -2 .. detailCount + 4
    std::vector<RelPos> relPos;      // notes 1..noteCount
    std::vector<QString> detailNames;
    // One array per named detail, in file order. Only the first noteCount entries are filled from
    // the file; the rest stay value-initialized.
    std::vector<std::array<NoteLength, NeumeCatalogue::kMaxPatternNotes>> detailPatterns;
};

// A pattern cut to its first 20 characters or padded with spaces up to 20.
QString patternBuffer(const QString& pattern) {
    // Example: "+ -" becomes those three characters plus 17 spaces, so reading any index up to 19
    // stays inside the string.
    return pattern.left(kPatternBufferSize).leftJustified(kPatternBufferSize, QLatin1Char(' '));
}

// The relative position that a pattern character stands for ("?", "+", ")" for "?+",
// "=", "-"); any other character stands for none.
RelPos relPosOfPatternChar(QChar c) {
    switch (c.unicode()) {
    case u'?': return RelPos::Unknown;
    case u'+': return RelPos::Up;
    case u')': return RelPos::SameOrUp;
    case u'=': return RelPos::Same;
    case u'-': return RelPos::Down;
    default: return RelPos::NotInPattern;
    }
}

// A space is described in words because quoting it would show only blank quotes in the message.
QString describeChar(QChar c) {
    if (c == QLatin1Char(' '))
        return CatalogueReaderTexts::tr("a space");
    return QStringLiteral("\"%1\"").arg(shownText(QStringView(&c, 1)));
}

// Reads type t's items in their fixed file order: name, detail count, note count, detailCount + 7
// glyph codes, the relative-position pattern, then a name and a digit pattern for each named
// detail. A failing read leaves through the ReadFailure that parseCatalogue catches.
TypeEntry readType(ItemReader& in, int t) {
    TypeEntry type;
    type.name = in.readText(QT_TRANSLATE_NOOP("chant::ItemNames", "type name"));
    // The context labels messages from the reads that follow with the type's number and name, as
    // in type 3 "clivis"; it is cleared before returning.
    in.setContext([t, name = shownText(type.name)] {
        return CatalogueReaderTexts::tr("type %1 \"%2\"").arg(t).arg(name);
    });
    type.detailCount =
        in.readInteger(QT_TRANSLATE_NOOP("chant::ItemNames", "number of named details"), 0,
                       NeumeCatalogue::kMaxDetails);
    type.noteCount =
        type.detailCount > 0
            ? in.readInteger(QT_TRANSLATE_NOOP("chant::ItemNames",
                                               "number of notes of a type with named details"),
                             1, NeumeCatalogue::kMaxPatternNotes)
            : in.readInteger(QT_TRANSLATE_NOOP("chant::ItemNames", "number of notes"), 1,
                             kMaxTypeNotes);

    // The plain glyph must have a code from 0 to 255; a code below 0 for any other variant
    // means, like 0, that the type has no glyph for it.
    const int glyphs = type.detailCount + 7;  // variants -2 .. D + 4
    // Example: a type with 2 named details has 9 codes, for variants -2..6.
    type.glyphCodes.reserve(static_cast<size_t>(glyphs));
    for (int v = NeumeCatalogue::kMinVariant; v < NeumeCatalogue::kMinVariant + glyphs; ++v) {
        const int code =
            v == 0 ? in.readInteger(
                         QT_TRANSLATE_NOOP("chant::ItemNames", "glyph code of the plain glyph"), 0,
                         kMaxGlyphCode)
                   : in.readInteger(QT_TRANSLATE_NOOP("chant::ItemNames", "glyph code"), -32768,
                                    kMaxGlyphCode);
        // Negative codes for the other variants are stored as 0 here, so -1 becomes 0. Every value
        // fits qint16 because the upper bound is 255.
        type.glyphCodes.push_back(static_cast<qint16>(std::max(code, 0)));
    }

    const QString relPos = patternBuffer(
        in.readText(QT_TRANSLATE_NOOP("chant::ItemNames", "relative-position pattern")));
    type.relPos.reserve(static_cast<size_t>(type.noteCount));
    for (int j = 1; j <= type.noteCount; ++j) {
        // Only every other character is read: in "+ - =", note 1 is '+' (Up), note 2 is '-' (Down)
        // and note 3 is '=' (Same). The spaces between them are never looked at.
        const int at = 2 * j - 2;
        // Notes after the tenth fall beyond the buffer: an empty character, which is "?".
        type.relPos.push_back(at < kPatternBufferSize ? relPosOfPatternChar(relPos.at(at))
                                                      : RelPos::Unknown);
    }

    for (int k = 1; k <= type.detailCount; ++k) {
        type.detailNames.push_back(
            in.readText(QT_TRANSLATE_NOOP("chant::ItemNames", "detail name")));
        // The pattern is taken as a raw item so that a bad digit can be reported against that
        // item's own line.
        const ItemReader::Item item =
            in.next(QT_TRANSLATE_NOOP("chant::ItemNames", "detail pattern"));
        const QString pattern = patternBuffer(ItemReader::toQString(item.text));
        std::array<NoteLength, NeumeCatalogue::kMaxPatternNotes> lengths{};
        for (int j = 1; j <= type.noteCount; ++j) {
            // noteCount is at most 10 here, so 2j-2 stays inside the 20-character buffer. A
            // pattern shorter than its notes need fails on a padding space.
            const QChar c = pattern.at(2 * j - 2);
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                in.fail(item.line, CatalogueReaderTexts::tr(
                                       "expected a digit for note %1 of the pattern of detail "
                                       "\"%2\" (at character %3), found %4")
                                       .arg(QString::number(j), shownText(type.detailNames.back()),
                                            QString::number(2 * j - 1), describeChar(c)));
            // The digit is stored as its number, so '3' becomes 3 before noteLengthFromStored maps
            // it.
            lengths[static_cast<size_t>(j - 1)] =
                noteLengthFromStored(static_cast<qint16>(c.unicode() - '0'));
        }
        type.detailPatterns.push_back(lengths);
    }
    in.setContext({});
    return type;
}

}  // namespace

// The whole file is first read into a local list and then into a fresh catalogue. `catalogue` is
// replaced only after every step has succeeded, which is why a failure leaves it unchanged.
bool parseCatalogue(const QByteArray& data, const QString& fileName, NeumeCatalogue& catalogue,
                    ReadError* error, TextDecoding* decoding) {
    try {
        ItemReader in(data, fileName);
        // The decoding is reported as soon as the reader exists, so the caller gets it even when
        // parsing fails later.
        if (decoding)
            *decoding = in.decoding();
        const int n = in.readInteger(QT_TRANSLATE_NOOP("chant::ItemNames", "number of neume types"),
                                     1, kMaxCount);
        const QString fontName =
            in.readText(QT_TRANSLATE_NOOP("chant::ItemNames", "name of the neume font"));

        // Types are kept as they are read, so that a count the file cannot hold costs
        // nothing: the reading fails when the items run out.
        std::vector<TypeEntry> types;
        for (int t = 1; t <= n; ++t)
            types.push_back(readType(in, t));

        NeumeCatalogue fresh;
        // reset makes n + 1 entries in every table, so type t is index t, and any slot the loop
        // below does not set stays "", 0 or blank.
        fresh.reset(n);
        fresh.glyphFontName = fontName;
        for (int t = 1; t <= n; ++t) {
            const TypeEntry& type = types[static_cast<size_t>(t - 1)];
            const auto ti = static_cast<size_t>(t);
            fresh.neumeNames[t] = type.name;
            fresh.detailCounts[ti] = static_cast<qint16>(type.detailCount);
            // Codes are copied in variant order, with index v holding variant v - 2. Slots past
            // detailCount + 4 keep the 0 from reset.
            for (size_t v = 0; v < type.glyphCodes.size(); ++v)
                fresh.glyphCodes[ti][v] = type.glyphCodes[v];
            Neume& tmpl = fresh.neumeTemplates[ti];
            tmpl = Neume{};
            tmpl.typeIndex = static_cast<qint16>(t);
            for (RelPos r : type.relPos)
                tmpl.notes.push_back(Note{r, NoteLength::Normal, 0});
            for (size_t k = 0; k < type.detailNames.size(); ++k) {
                // Names are 1-based, which leaves entry 0 as "", while patterns are 0-based by
                // detail.
                fresh.detailNames[ti][k + 1] = type.detailNames[k];
                fresh.detailPatterns[ti][k] = type.detailPatterns[k];
            }
        }
        catalogue = std::move(fresh);
        return true;
    } catch (const ReadFailure& failure) {
        if (error)
            *error = failure.error;
        return false;
    }
}

// The path also serves as the file name in messages. When the byte read fails, this returns false
// before any parsing, with whatever error readFileBytes reported.
bool readCatalogueFile(const QString& path, NeumeCatalogue& catalogue, ReadError* error,
                       TextDecoding* decoding) {
    QByteArray data;
    if (!readFileBytes(path, data, error))
        return false;
    return parseCatalogue(data, path, catalogue, error, decoding);
}

}  // namespace chant

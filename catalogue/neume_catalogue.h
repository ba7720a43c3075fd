// The neume catalogue: the neume types a chant may use, their glyphs in the neume font,
// their named detail variants and the default relative positions of their notes.
// Filled once by the catalogue loader and constant afterwards.
//
// Type numbers run 1..neumeTypeCount; every table has an entry for type 0 as well (no
// type), which holds "", 0 or a blank neume. The accessors are safe for any arguments:
// outside their ranges they answer "", 0 or a blank neume.
#pragma once

#include "model/records.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace chant {

// Which glyph of a neume type: its liquescent or quilisma form, the plain glyph, or the
// glyph of a detail. The variant of detail code d (1..4 a plain detail, 5..20 named detail
// d - 4) is numbered d; the catalogue holds the glyphs of variants -2..20.
enum class GlyphVariant : qint16 {
    Liquescent = -2,
    Quilisma = -1,
    Plain = 0,
    Celeriter = 1,  // c
    Tenete = 2,     // t
    Episema = 3,    // ep
    Long = 4,       // long
};

// The variant numbered `number` (a detail code for 0 and up), and back.
constexpr GlyphVariant glyphVariant(int number) { return GlyphVariant(number); }
constexpr int variantNumber(GlyphVariant variant) { return int(variant); }

struct NeumeCatalogue {
    static constexpr int kMinVariant = variantNumber(GlyphVariant::Liquescent);
    static constexpr int kMaxVariant = 20;
    static constexpr int kVariantCount = kMaxVariant - kMinVariant + 1;  // 23
    static constexpr int kMaxDetails = 15;
    static constexpr int kMaxPatternNotes = 10;

    qint16 neumeTypeCount = 0;
    QString glyphFontName;
    QStringList neumeNames;  // 0..N; entry 0 is ""
    std::vector<qint16> detailCounts;  // 0..N; 0..15
    std::vector<Neume> neumeTemplates;  // 0..N; entry 0 is a blank neume
    // glyphCodes[t][v + 2] for glyph variant v (-2..20) of type t; 0 means no glyph.
    std::vector<std::array<qint16, kVariantCount>> glyphCodes;
    // detailNames[t][k] for named detail k (1..15) of type t; entry 0 is "".
    std::vector<std::array<QString, kMaxDetails + 1>> detailNames;
    // detailPatterns[t][k - 1][j - 1]: the length that note j gets when named detail k of
    // type t is chosen (the file's digit, which may be a number without a word).
    std::vector<std::array<std::array<NoteLength, kMaxPatternNotes>, kMaxDetails>>
        detailPatterns;

    // Makes every table afresh for n types (all entries "", 0 or blank).
    void reset(int n);

    bool hasType(int t) const { return t >= 1 && t <= neumeTypeCount; }
    QString neumeName(int t) const;
    qint16 detailCount(int t) const;
    qint16 glyphCode(GlyphVariant variant, int t) const;
    QString detailName(int k, int t) const;
    NoteLength detailPattern(int j, int k, int t) const;
    // The template neume of type t (a blank neume for a type outside 1..N).
    Neume neumeTemplate(int t) const;
    qint16 templateNoteCount(int t) const;
    // Gives notes 1..lastNote of `neume` the lengths that detail code d (details of kind
    // 0) gives them, as choosing that detail in Neume Details does: 0 to 4 the length of
    // that plain detail ("Normal" for none) for every note; 5 and up the pattern of named
    // detail d - 4 of the neume's type, which covers the type's template notes only.
    // Notes the neume lacks are never written.
    void setDetailLengths(Neume& neume, int d, int lastNote) const;
    // The first type whose name equals `name` exactly, or 0.
    qint16 findType(const QString& name) const;
};

}  // namespace chant

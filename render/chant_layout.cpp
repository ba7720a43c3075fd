/*
 * Lays a chant out on a drawing surface in rows: each syllable's margin numbers, text and optional
 * phrase mark, then its neumes. Each neume is a glyph from the catalogue's font with letter labels
 * and, when the geometry asks for them, its notes below. One LayoutPlace (x, y, page) is passed
 * down through layOutChant, layOutNeume and layOutNote. Each of them wraps to a new row when x
 * passes the room it needs, and to a new page when y passes its limit. Row lines are gathered in
 * one list through addLine, and each laid item's box is the union of the boxes it holds.
 */
#include "render/chant_layout.h"

#include "catalogue/neume_catalogue.h"
#include "model/vocabularies.h"
#include "render/neume_labels.h"
#include "render/syllable_rows.h"
#include "render/text_metrics.h"

#include <QCoreApplication>

#include <array>

namespace chant {

namespace {

struct LayoutTexts {
    Q_DECLARE_TR_FUNCTIONS(chant::ChantLayout)
};

const SurfaceFont kLabelFont{QStringLiteral("Times New Roman"), 6, true};
constexpr float kGlyphSize = 12;
constexpr float kEpisemaSize = 10;
// A neume's labels stand this far above its glyph's top; the episema a little higher.
constexpr float kLabelRise = 100;
constexpr float kEpisemaRise = 140;
// Where the labels start right of the glyph's left edge: a flag letter, the others.
constexpr float kFlagLetterX = 100;
constexpr float kLabelX = 110;
constexpr float kEpisemaX = 200;
// A neume's notes lie this far below its row; a note's lines are this far apart.
constexpr float kNotesBelowRow = 500;
constexpr float kNoteLineSpacing = 200;

// A single-byte character code of a font, or "" for a code outside 1..255. (Made once:
// a long chant has one for every neume.)
const QString& characterOfCode(int code) {
    // Entry 0 stays an empty string and stands for every code outside 1..255; the returned
    // reference points into this static array, so it stays valid.
    static const std::array<QString, 256> kCharacters = [] {
        std::array<QString, 256> characters;
        for (int c = 1; c <= 255; ++c)
            characters[static_cast<size_t>(c)] = QString(QChar(static_cast<char16_t>(c)));
        return characters;
    }();
    if (code < 1 || code > 255)
        return kCharacters[0];
    return kCharacters[static_cast<size_t>(code)];
}

QRectF unite(const QRectF& a, const QRectF& b) {
    // A null rectangle counts as nothing, and the other one is returned as it is.
    if (a.isNull())
        return b;
    if (b.isNull())
        return a;
    return a.united(b);
}

// The glyph code drawn for `neume`, and whether it is the liquescent or quilisma glyph.
struct GlyphChoice {
    int code = 0;
    bool liquescentGlyph = false;
    bool quilismaGlyph = false;
    bool plain = false;
};

// Quilisma is checked after liquescence, so a neume with both flags gets the quilisma code in g;
// the liquescent glyph still counts as drawn when both codes are the same. Example: liquescent
// only, with liquescent code 0 in the catalogue: g stays 0, and unless a detail code picks a
// variant, the plain code is used.
GlyphChoice chooseGlyph(const Neume& neume, const NeumeCatalogue& catalogue) {
    const int t = neume.typeIndex;
    const int liquescentCode = catalogue.glyphCode(GlyphVariant::Liquescent, t);
    const int quilismaCode = catalogue.glyphCode(GlyphVariant::Quilisma, t);
    const int plainCode = catalogue.glyphCode(GlyphVariant::Plain, t);
    GlyphChoice choice;
    int g = 0;
    if (neume.liquescent)
        g = liquescentCode;
    if (neume.quilisma)
        g = quilismaCode;
    choice.liquescentGlyph = neume.liquescent && g == liquescentCode && g != 0;
    choice.quilismaGlyph =
        !choice.liquescentGlyph && neume.quilisma && g == quilismaCode && g != 0;
    // A detail code is looked at only when no flag glyph was found, so a flag glyph wins over it.
    if (neume.detailKind == DetailKind::Code && g == 0) {
        // Only the detail codes 0..20 name glyph variants; a negative code would
        // otherwise pick a flag glyph.
        const int d = neume.details.toInt();
        g = (d >= 0 && d <= NeumeCatalogue::kMaxVariant) ? catalogue.glyphCode(glyphVariant(d), t)
                                                          : 0;
    } else if (!choice.liquescentGlyph && !choice.quilismaGlyph) {
        g = 0;
    }
    // Every case that found no code ends here; choice.plain is also true for a variant whose code
    // equals the plain one.
    if (g == 0)
        g = plainCode;
    choice.code = g;
    choice.plain = g == plainCode;
    return choice;
}

// The flag letters and labels right of the glyph at (x, y), each after the one before.
void layOutLabels(LaidNeume& laid, const Neume& neume, const NeumeCatalogue& catalogue,
                  const GlyphChoice& glyph, const TextMetrics& metrics) {
    const float x = laid.x;
    const float y = laid.y;
    // pen is where the next label may start, and add moves it past each label: after a "q" flag
    // letter of width w, pen becomes x + 100 + w.
    float pen = x + kLabelX;
    const auto add = [&](float at, float top, const SurfaceFont& font, const QString& text) {
        laid.labels.push_back(placeText(metrics, at, top, font, text));
        pen = at + laid.labels.back().width;
    };
    if (neume.quilisma && !glyph.quilismaGlyph)
        add(x + kFlagLetterX, y - kLabelRise, kLabelFont, QStringLiteral("q"));
    if (neume.liquescent && !glyph.liquescentGlyph)
        add(x + kFlagLetterX, y - kLabelRise, kLabelFont, QStringLiteral("l"));

    const NeumeLabelTexts labels = neumeLabels(neume, catalogue);
    // Details are written out only with a flag glyph or the plain glyph; a glyph picked by a
    // detail code gets no detail text.
    if (glyph.liquescentGlyph || glyph.quilismaGlyph || glyph.plain) {
        const QString& d = labels.details;
        if (d.startsWith(QLatin1String("ep"))) {
            // The episema as the neume font's "d".
            add(x + kEpisemaX, y - kEpisemaRise,
                SurfaceFont{catalogue.glyphFontName, kEpisemaSize, false}, QStringLiteral("d"));
        } else if (d == QLatin1String("joined")) {
            add(x + kLabelX, y - kLabelRise, kLabelFont, QStringLiteral("j"));
        } else if (!d.isEmpty()) {
            // After a flag letter, or where the labels start.
            add(!neume.liquescent && !neume.quilisma ? x + kLabelX : pen, y - kLabelRise,
                kLabelFont, d);
        }
    }
    // Intervals follow whatever label came last, or start at x + kLabelX when there was none.
    if (!labels.intervals.isEmpty())
        add(pen, y - kLabelRise, kLabelFont, labels.intervals);
}

LaidNote layOutNote(const Note& note, int number, const PageGeometry& geometry,
                    const TextMetrics& metrics, const NoteStyle& style, LayoutPlace& place,
                    std::vector<LaidLine>& lines) {
    // Wraps to the next row's start once x passes the surface width less kNoteRoom.
    if (place.x > geometry.width - kNoteRoom) {
        place.y += geometry.rowHeight;
        place.x = kRowStart;
    }
    // Notes break to a page's noteTop rather than its top, since y here lies kNotesBelowRow below
    // the neume's row.
    if (geometry.pages && place.y > geometry.pages->noteLimit) {
        ++place.page;
        place.y = geometry.pages->noteTop;
    }
    // The caller has lowered y by kNotesBelowRow, so this records the row line above the note;
    // addLine drops it when it repeats the last line.
    addLine(lines, place.page, place.y - kNotesBelowRow);
    LaidNote laid;
    laid.number = number;
    laid.page = place.page;
    laid.x = place.x;
    laid.y = place.y;
    const SurfaceFont& font = geometry.textFontAfterNeume;
    // A relative position outside the vocabulary shows as "?", the symbol of an unknown
    // movement; a length outside it shows nothing.
    QString symbol = relPosSymbol(note.relPos);
    if (symbol.isEmpty())
        symbol = QStringLiteral("?");
    laid.symbol = placeText(metrics, place.x, place.y, font, symbol);
    // Only the first letter of the length word is shown.
    laid.length = placeText(metrics, place.x, place.y + kNoteLineSpacing, font,
                         lengthWord(note.length).left(1));
    laid.box = unite(laid.symbol.box(), laid.length.box());
    const QString& mark = characterOfCode(note.mark);
    // With letter boxes the note gets a box kNotesBelowRow under it, holding the mark's code, or 0
    // for a code outside 1..255. Without them the mark is drawn as a third line, 2 ×
    // kNoteLineSpacing (400) down.
    if (style.letterBoxes) {
        laid.letterBox = QRectF(QPointF(place.x, place.y + kNotesBelowRow), style.letterBoxSize);
        laid.letter = mark.isEmpty() ? qint16(0) : note.mark;
        laid.box = unite(laid.box, *laid.letterBox);
    } else if (!mark.isEmpty()) {
        laid.mark = placeText(metrics, place.x, place.y + 2 * kNoteLineSpacing, font, mark);
        laid.box = unite(laid.box, laid.mark->box());
    }
    return laid;
}

}  // namespace

QString marginNumber(int number) {
    // A negative number loses its leading space, so the sign takes that place: 12 gives " 12 ",
    // and -3 gives "-3 ".
    if (number < 0)
        return QString::number(number) + QLatin1Char(' ');
    return QLatin1Char(' ') + QString::number(number) + QLatin1Char(' ');
}

PlacedText placeText(const TextMetrics& metrics, float x, float y, const SurfaceFont& font,
                     const QString& text) {
    return PlacedText{x, y, font, text, metrics.textWidth(font, text), metrics.lineHeight(font)};
}

void addLine(std::vector<LaidLine>& lines, int page, float y) {
    // Only the last line is compared: neumes following one another on a row add one line, but a
    // row met again after another is added again.
    if (lines.empty() || lines.back().page != page || lines.back().y != y)
        lines.push_back(LaidLine{page, y});
}

int ChantLayout::neumeCount() const {
    int total = 0;
    for (const LaidSyllable& s : syllables)
        total += static_cast<int>(s.neumes.size());
    return total;
}

LaidNeume layOutNeume(const Neume& neume, const NeumeCatalogue& catalogue,
                      const PageGeometry& geometry, const TextMetrics& metrics,
                      const NoteStyle& style, LayoutPlace& place, std::vector<LaidLine>& lines) {
    // Wraps like a note, but against kNeumeRoom; a neume breaks pages at neumeLimit and starts the
    // next page at its top.
    if (place.x > geometry.width - kNeumeRoom) {
        place.y += geometry.rowHeight;
        place.x = kRowStart;
    }
    if (geometry.pages && place.y > geometry.pages->neumeLimit) {
        ++place.page;
        place.y = geometry.pages->top;
    }
    addLine(lines, place.page, place.y);
    LaidNeume laid;
    laid.page = place.page;
    laid.x = place.x;
    laid.y = place.y;

    const GlyphChoice glyph = chooseGlyph(neume, catalogue);
    const QString& character = characterOfCode(glyph.code);
    // A code outside 1..255, 0 included, gives no glyph, and the box then starts from the labels.
    if (!character.isEmpty()) {
        laid.glyph = placeText(metrics, laid.x, laid.y,
                            SurfaceFont{catalogue.glyphFontName, kGlyphSize, false}, character);
        laid.box = laid.glyph->box();
    }
    layOutLabels(laid, neume, catalogue, glyph, metrics);
    for (const PlacedText& label : laid.labels)
        laid.box = unite(laid.box, label.box());

    // y drops by kNotesBelowRow for the notes and rises again afterwards; if the notes wrapped, y
    // is then the new row's, and the next neume continues there.
    if (style.notes) {
        place.y += kNotesBelowRow;
        int number = 0;
        for (const Note& note : neume.notes) {
            laid.notes.push_back(
                layOutNote(note, ++number, geometry, metrics, style, place, lines));
            laid.box = unite(laid.box, laid.notes.back().box);
            // Each note moves x on by kNoteAdvance; layOutChant adds kNeumeAdvance after the whole
            // neume.
            place.x += kNoteAdvance;
        }
        place.y -= kNotesBelowRow;
    }
    return laid;
}

ChantLayout layOutChant(const Chant& chant, const NeumeCatalogue& catalogue,
                        const PageGeometry& geometry, const TextMetrics& metrics) {
    ChantLayout layout;
    layout.geometry = geometry;
    const float width = geometry.width;
    const NoteStyle style{geometry.notes, false, QSizeF()};
    // A heading appears only on a paged surface.
    if (geometry.pages)
        layout.heading = placeText(metrics, 0, 0, geometry.textFont,
                                   LayoutTexts::tr("Chant fullname: %1").arg(chant.fullName));

    // Syllable text before the chant's first neume uses textFont; once a neume is laid, the rest
    // of the chant uses textFontAfterNeume.
    SurfaceFont textFont = geometry.textFont;
    // Layout starts on page 0 at y 500. neumeNumber counts neumes through the whole chant and is
    // what the margin shows at a row start.
    LayoutPlace place{kRowStart, 500, 0};
    int neumeNumber = 1;
    int verseNumber = 1;
    layout.syllables.reserve(static_cast<size_t>(chant.syllableCount()));

    for (int i = 1; i <= chant.syllableCount(); ++i) {
        const Syllable& syllable = chant.syllable(i);
        const bool phraseMark = !syllable.verse && syllable.phrase;
        // A verse starts a row; so does a syllable that does not fit in the rest of the
        // row (its neumes stay together unless it is wider than a whole row).
        bool newRow = syllable.verse || place.x > width - kNeumeRoom;
        // The fit test is skipped at a row start, so a syllable there stays on its row even when
        // it is wider than the row.
        if (!newRow && place.x > kRowStart) {
            const float textEnd =
                place.x +
                (phraseMark ? metrics.textWidth(textFont, QStringLiteral("[")) : 0) +
                metrics.textWidth(textFont, syllable.text);
            newRow = !syllableFitsRow(syllable, place.x, textEnd, width, geometry.notes);
        }
        if (newRow) {
            place.x = kRowStart;
            // The first syllable stays on the first row, even when it is a verse.
            if (i > 1)
                place.y += geometry.rowHeight;
        }
        LaidSyllable laid;
        laid.number = i;
        // rowStart is taken before a page break, so it can hold the y on the old page.
        laid.rowStart = place.y;
        if (geometry.pages && place.y > geometry.pages->syllableLimit) {
            ++place.page;
            place.y = geometry.pages->top;
        }
        const auto label = [&](float y, const QString& text) {
            laid.labels.push_back(placeText(metrics, kMarginLabelX, y, textFont, text));
        };
        // A verse takes a deeper margin: "v" and its verse number on the row and the neume number
        // one text line down. The syllable then moves down by kTextBelowRow, so its own number and
        // its text sit one line lower than in other rows.
        if (syllable.verse) {
            label(place.y, QStringLiteral("v") + marginNumber(verseNumber));
            label(place.y + kTextBelowRow, marginNumber(neumeNumber));
            place.y += kTextBelowRow;
            label(place.y + kTextBelowRow, marginNumber(i));
            ++verseNumber;
        } else if (place.x == kRowStart) {
            label(place.y, marginNumber(neumeNumber));
            label(place.y + kTextBelowRow, marginNumber(i));
        }
        laid.page = place.page;
        laid.y = place.y;
        addLine(layout.lines, place.page, place.y);

        float pen = place.x;
        // The phrase mark comes only with a phrase that is not a verse, and the text follows it.
        if (phraseMark) {
            laid.phraseMark =
                placeText(metrics, pen, place.y + kTextBelowRow, textFont, QStringLiteral("["));
            pen += laid.phraseMark->width;
            laid.box = laid.phraseMark->box();
        }
        laid.text = placeText(metrics, pen, place.y + kTextBelowRow, textFont, syllable.text);
        laid.box = unite(laid.box, laid.text.box());
        const float textEnd = pen + laid.text.width;
        const float rowY = place.y;

        int number = 0;
        laid.neumes.reserve(syllable.neumes.size());
        for (const Neume& neume : syllable.neumes) {
            std::vector<PlacedText> rowLabels;
            // Only a syllable wider than a row gets here with its neumes running on: the
            // new row shows the next neume's number and the syllable's number.
            if (place.x > width - kNeumeRoom) {
                place.x = kRowStart;
                place.y += geometry.rowHeight;
                // The row labels are placed after the page break, so they land at the new page's
                // top.
                if (geometry.pages && place.y > geometry.pages->neumeLimit) {
                    ++place.page;
                    place.y = geometry.pages->top;
                }
                rowLabels.push_back(
                    placeText(metrics, kMarginLabelX, place.y, textFont, marginNumber(neumeNumber)));
                rowLabels.push_back(placeText(metrics, kMarginLabelX, place.y + kTextBelowRow,
                                           textFont, marginNumber(i)));
            }
            LaidNeume n = layOutNeume(neume, catalogue, geometry, metrics, style, place,
                                      layout.lines);
            n.syllable = i;
            n.number = ++number;
            n.rowLabels = std::move(rowLabels);
            laid.box = unite(laid.box, n.box);
            laid.neumes.push_back(std::move(n));
            textFont = geometry.textFontAfterNeume;
            ++neumeNumber;
            place.x += kNeumeAdvance;
        }
        // The next syllable in this row starts clear of this one's text.
        if (place.y == rowY)
            place.x = nextSyllableX(place.x, textEnd);
        layout.syllables.push_back(std::move(laid));
    }
    // Pages are counted from 0, so the count is one more than the last page.
    layout.pageCount = place.page + 1;
    layout.lastRowY = place.y;
    return layout;
}

}  // namespace chant

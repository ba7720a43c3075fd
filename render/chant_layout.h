// A chant set out on a display window or on paper, as plain data: every text with its
// place, font and measured size, grouped by the syllable, neume and note it belongs to, in
// the order it is drawn, and the rows and pages they fall on. Laying out draws nothing:
// render/paint_chant.h draws a layout on a surface, and the displays' table of neumes
// (render/displayed_neumes.h) is filled from it.
//
// What goes where: rows of syllable texts with their neumes (and, for the notes drawing,
// every neume's notes), the running neume number and the syllable number in the left
// margin, verse marks "v 1 " and phrase marks "[". A syllable keeps its neumes together in
// one row, and texts in a row stay apart (render/syllable_rows.h). On paper a heading
// "Chant fullname: ..." comes first and pages break at the geometry's limits.
#pragma once

#include "model/records.h"
#include "render/page_geometry.h"
#include "render/surface_font.h"

#include <QRectF>
#include <QString>

#include <optional>
#include <vector>

namespace chant {

struct NeumeCatalogue;
class TextMetrics;

// A text as it is drawn: the top-left corner of its line at (x, y).
struct PlacedText {
    float x = 0;
    float y = 0;
    SurfaceFont font;  // its size given
    QString text;
    float width = 0;   // as measured for the surface
    float height = 0;  // of its line
    QRectF box() const { return QRectF(x, y, width, height); }
};

// A note's three short lines: its relative-position symbol, the first letter of its length
// word and its mark (or, on a note-entry page, a letter box in place of the mark).
struct LaidNote {
    int number = 0;  // within its neume, from 1
    int page = 0;
    float x = 0;
    float y = 0;  // the top of its first line
    PlacedText symbol;
    PlacedText length;
    std::optional<PlacedText> mark;
    std::optional<QRectF> letterBox;
    qint16 letter = 0;  // the mark the letter box shows (0: none)
    QRectF box;         // what its lines and its letter box cover
};

struct LaidNeume {
    int syllable = 0;  // its syllable's number
    int number = 0;    // within its syllable, from 1
    int page = 0;
    float x = 0;  // where its glyph is drawn
    float y = 0;  // the top of its row
    // The margin labels of a row this neume opens inside its syllable (a syllable wider
    // than a row), drawn before it.
    std::vector<PlacedText> rowLabels;
    std::optional<PlacedText> glyph;  // none for a glyph code outside 1..255
    // Flag letters, the details and intervals labels, in drawing order.
    std::vector<PlacedText> labels;
    std::vector<LaidNote> notes;
    QRectF box;  // its glyph, labels and notes
};

struct LaidSyllable {
    int number = 0;
    int page = 0;
    // Where its row started before any page break: a window makes room down to here.
    float rowStart = 0;
    float y = 0;  // the top of its neumes' row (its text lies 250 lower)
    // The margin labels: verse mark, neume number, syllable number.
    std::vector<PlacedText> labels;
    std::optional<PlacedText> phraseMark;
    PlacedText text;
    std::vector<LaidNeume> neumes;
    QRectF box;  // its phrase mark, text and neumes
};

// A row of the drawing: where its neumes stand.
struct LaidLine {
    int page = 0;
    float y = 0;
};

struct ChantLayout {
    PageGeometry geometry;
    std::optional<PlacedText> heading;  // paper only
    std::vector<LaidSyllable> syllables;
    std::vector<LaidLine> lines;  // in order; a page's rows, then the next page's
    int pageCount = 1;
    // The top of the last row drawn.
    float lastRowY = 0;

    int neumeCount() const;
};

// How a neume's notes are drawn: not at all (the neume drawings), with their marks (the
// notes drawings) or with letter boxes of `letterBoxSize` under them (note-entry pages).
struct NoteStyle {
    bool notes = false;
    bool letterBoxes = false;
    QSizeF letterBoxSize;
};

// Where the layout has got to: the next neume's x, the top of its row, its page.
struct LayoutPlace {
    float x = 0;
    float y = 0;
    int page = 0;
};

// Lays `chant` out on a display window or on paper, as `geometry` says, measuring texts
// with `metrics`.
ChantLayout layOutChant(const Chant& chant, const NeumeCatalogue& catalogue,
                        const PageGeometry& geometry, const TextMetrics& metrics);

// Lays one neume out with its glyph's top-left at `place`: its glyph (the quilisma glyph,
// else the liquescent glyph, else the glyph of a plain detail, else the plain glyph), the
// flag letters of flags without a glyph, its details and intervals labels and, as `style`
// says, its notes 500 lower and 250 apart. A neume past the row's end opens the next row;
// on paper a neume or a note past its limit opens the next page. `place` ends after the
// last note's column (x) in the neume's row (y). Rows opened are added to `lines`.
LaidNeume layOutNeume(const Neume& neume, const NeumeCatalogue& catalogue,
                      const PageGeometry& geometry, const TextMetrics& metrics,
                      const NoteStyle& style, LayoutPlace& place, std::vector<LaidLine>& lines);

// `text` at (x, y) in `font`, measured with `metrics`.
PlacedText placeText(const TextMetrics& metrics, float x, float y, const SurfaceFont& font,
                     const QString& text);
// A number as the margin labels show it: " 7 ", "-7 ".
QString marginNumber(int number);

// Adds a row at (page, y) unless it is the last one already.
void addLine(std::vector<LaidLine>& lines, int page, float y);

// The margin labels' left edge.
inline constexpr float kMarginLabelX = 5;
// A syllable's text (and its margin syllable number) lies this far below its neumes' row.
inline constexpr float kTextBelowRow = 250;

}  // namespace chant

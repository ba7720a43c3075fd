// A place to draw a chant on: a window's picture, a printer's pages, an SVG picture, or a
// recording of the drawing. Positions are in twips (1/1440 inch) from the top-left corner,
// x to the right and y downwards. The painting code (render/paint_chant.h) is written once
// against these classes; what is drawn where comes from a layout (render/chant_layout.h),
// measured beforehand with the surface's own text metrics.
#pragma once

#include "render/surface_font.h"
#include "render/text_metrics.h"

#include <QRectF>
#include <QString>
#include <QtGlobal>

namespace chant {

// What a part of the drawing stands for. Surfaces may group their drawing by it.
enum class DrawnElement {
    Heading,       // a printout's heading
    MarginLabel,   // verse mark, neume number, syllable number
    PhraseMark,    // "["
    SyllableText,
    Glyph,         // a neume's glyph
    NeumeLabel,    // a flag letter, the details or the intervals beside a glyph
    NoteSymbol,    // a note's relative-position symbol
    NoteLength,    // the first letter of its length word
    NoteMark,      // its mark (the letter sung)
    EntryLabel,    // a note-entry page's verse and syllable numbers
    EntryText,     // a note-entry page's syllable text
    LetterBox,     // a note-entry page's box for a note's letter
};

// The colour of what is drawn, as 0xRRGGBB.
using Ink = quint32;
inline constexpr Ink kBlackInk = 0x000000;

// A part of a drawing that pictures for scripts mark as one group (an SVG <g>): what it
// is (`kind`, the group's class: "note", "note unlettered", "neume", "syl"...), which chant,
// syllable, neume and note it stands for (0: none), the letter it shows, and, when
// `positioned`, the point its drawing is placed from.
struct DrawnGroup {
    QString kind;
    int chant = 0;
    int syllable = 0;
    int neume = 0;
    int note = 0;
    QString letter;
    bool positioned = false;
    float x = 0;
    float y = 0;
};

class DrawingSurface : public TextMetrics {
public:
    // The drawing area: a window's picture, a page's printable area.
    virtual float width() const = 0;
    virtual float height() const = 0;

    // The drawing goes on on a new page (paged surfaces; the others ignore it).
    virtual void beginPage() {}
    // What is drawn until endElement() is one element of the drawing, of kind `kind`;
    // `content` is what the element shows when its drawing does not say (a letter box's
    // letter).
    virtual void beginElement(DrawnElement kind, const QString& content = QString()) {
        (void)kind;
        (void)content;
    }
    virtual void endElement() {}

    // `text` with the top of its line at (x, y) in `font` (its size given).
    virtual void drawText(float x, float y, const QString& text, const SurfaceFont& font) = 0;
    // The outline of `rect`.
    virtual void drawRect(const QRectF& rect) = 0;
    // A straight line from (x1, y1) to (x2, y2), `thickness` wide. Surfaces that draw
    // only texts and boxes ignore it.
    virtual void drawLine(float x1, float y1, float x2, float y2, float thickness) {
        (void)x1, (void)y1, (void)x2, (void)y2, (void)thickness;
    }
    // What is drawn from now on is drawn in `ink` (black until told otherwise).
    virtual void setInk(Ink ink) { (void)ink; }
    // What is drawn until the matching endGroup() is one group (groups may nest).
    virtual void beginGroup(const DrawnGroup& group) { (void)group; }
    virtual void endGroup() {}
};

// A window's drawing area: cleared, titled and shown before a drawing, and grown as the
// drawing needs room.
class WindowSurface : public DrawingSurface {
public:
    // Erases everything drawn.
    virtual void clear() = 0;
    virtual void setCaption(const QString& caption) { (void)caption; }
    // Asks for the window to be shown.
    virtual void show() {}
    // Grows (or shrinks) the drawing area.
    virtual void setHeight(float twips) = 0;
};

}  // namespace chant

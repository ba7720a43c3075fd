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

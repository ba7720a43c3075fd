// What the window canvas and the printer share: text drawn with a QPainter on a paint
// device, positions converted from twips with the device's logical resolution, fonts
// made from the face names the drawing gives.
//
// Faces named with setUnmergedFaces() (the catalogue's neume font) are made with
// QFont::NoFontMerging, so that a glyph the font lacks is not quietly taken from another
// font.
//
// Fast text (the window canvas): the characters of a text are looked up one by one in the
// font's own glyph table, their advances kept per font, and the text drawn as a run of
// those glyphs. This skips the text shaping that QPainter::drawText would do for every one
// of the thousands of short texts of a layout (numbers, syllables, one-character glyphs
// and note symbols). Widths come from the same advances, so that a text's measured width
// is exactly how far its glyphs reach. A text with a character the font lacks (or one
// outside the Basic Multilingual Plane) goes the ordinary way, measured and drawn by Qt,
// which may borrow the glyph from another font.
#pragma once

#include "model/twips.h"
#include "render/drawing_surface.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QRawFont>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QPaintDevice;

namespace chant {

// Surface is DrawingSurface (the printer) or WindowSurface (the window canvas).
template <class Surface>
class PainterSurface : public Surface {
public:
    ~PainterSurface() override;

    // Faces whose fonts must not borrow glyphs from other fonts.
    void setUnmergedFaces(const QStringList& faces);
    const QStringList& unmergedFaces() const { return unmergedFaces_; }

    float textWidth(const SurfaceFont& font, const QString& text) const override;
    float lineHeight(const SurfaceFont& font) const override;
    void drawText(float x, float y, const QString& text, const SurfaceFont& font) override;
    void drawRect(const QRectF& rect) override;
    void drawLine(float x1, float y1, float x2, float y2, float thickness) override;
    void setInk(Ink ink) override { ink_ = QColor::fromRgb(ink); }

    // Twips to device pixels and back, with the device's logical resolution.
    qreal toPixelsX(float x) const { return twips::toPixels(x, dpiX_); }
    qreal toPixelsY(float y) const { return twips::toPixels(y, dpiY_); }
    float toTwipsX(qreal pixels) const {
        return static_cast<float>(twips::fromPixels(pixels, dpiX_));
    }
    float toTwipsY(qreal pixels) const {
        return static_cast<float>(twips::fromPixels(pixels, dpiY_));
    }

protected:
    PainterSurface() = default;

    // Takes the resolution (and the metrics) from `device`; call again when the device
    // changes. The device must outlive its use.
    void setMetricsDevice(const QPaintDevice* device);
    // Calls `draw` with every painter whose part of the device the pixel rows top..bottom
    // touch (one painter on a printer; the image bands they cross on the window canvas),
    // each set up so that it takes the surface's pixel coordinates.
    virtual void paintRows(qreal top, qreal bottom,
                           const std::function<void(QPainter&)>& draw) = 0;
    // True: texts are drawn as glyph runs (see the top of the file); only for a device at
    // the resolution the surface was made for.
    virtual bool drawsGlyphRuns() const { return false; }
    // Skips text that lies wholly below this y in pixels (nothing would show).
    virtual qreal visibleBottomPixels() const { return 1e12; }

private:
    struct Glyph {
        quint32 index = 0;  // 0: the font lacks the character
        float advance = 0;  // pixels
        bool looked = false;
    };
    struct FontEntry {
        SurfaceFont key;
        QFont font;
        std::unique_ptr<QFontMetricsF> metrics;
        QRawFont raw;
        std::array<Glyph, 256> latin{};
        QHash<char16_t, Glyph> others;
        // Scratch space for one run.
        QList<quint32> indexes;
        QList<QPointF> positions;
    };
    FontEntry& entryFor(const SurfaceFont& font) const;
    // The glyph of `c` in the entry's raw font.
    static const Glyph& glyphOf(FontEntry& entry, char16_t c);
    // The advance in pixels of `text` drawn as a glyph run; false when it cannot be.
    static bool runAdvance(FontEntry& entry, const QString& text, qreal& advance);

    QColor ink_ = Qt::black;
    QStringList unmergedFaces_;
    const QPaintDevice* device_ = nullptr;
    qreal dpiX_ = 96;
    qreal dpiY_ = 96;
    mutable std::vector<std::unique_ptr<FontEntry>> fonts_;
    mutable FontEntry* last_ = nullptr;  // the entry asked for last
};

}  // namespace chant

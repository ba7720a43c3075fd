/*
 * Holds the font cache, twips-to-pixel conversion and text, rectangle and line drawing that both
 * surface kinds share. Each draw converts twips to device pixels, works out the pixel rows it may
 * touch and passes a drawing callback to the subclass's paintRows. Fonts are cached per
 * SurfaceFont, and the cache is dropped whenever the unmerged faces or the device resolution
 * change. With drawsGlyphRuns, texts whose characters all map to glyphs are measured and drawn
 * from the per-font advance tables; all other texts go through QFontMetricsF and
 * QPainter::drawText.
 */
#include "render/qt/painter_surface.h"

#include <QGlyphRun>
#include <QPaintDevice>
#include <QPen>

#include <algorithm>

namespace chant {

template <class Surface>
PainterSurface<Surface>::~PainterSurface() = default;

template <class Surface>
void PainterSurface<Surface>::setUnmergedFaces(const QStringList& faces) {
    // The cached fonts were made with the old merging choice, so they are all dropped.
    unmergedFaces_ = faces;
    fonts_.clear();
    last_ = nullptr;
}

template <class Surface>
void PainterSurface<Surface>::setMetricsDevice(const QPaintDevice* device) {
    device_ = device;
    const qreal dpiX = device ? device->logicalDpiX() : 96;
    const qreal dpiY = device ? device->logicalDpiY() : 96;
    // A new device at the same resolution keeps the cache; only a change in dpi drops it.
    if (dpiX != dpiX_ || dpiY != dpiY_) {
        dpiX_ = dpiX;
        dpiY_ = dpiY;
        fonts_.clear();
        last_ = nullptr;
    }
}

template <class Surface>
typename PainterSurface<Surface>::FontEntry&
PainterSurface<Surface>::entryFor(const SurfaceFont& key) const {
    // Repeated texts in one font skip the linear search. Entries are held by unique_ptr, so last_
    // stays valid as the vector grows.
    if (last_ && last_->key == key)
        return *last_;
    for (const auto& entry : fonts_) {
        if (entry->key == key) {
            last_ = entry.get();
            return *last_;
        }
    }
    auto entry = std::make_unique<FontEntry>();
    entry->key = key;
    entry->font = QFont(key.name);
    entry->font.setPointSizeF(key.size);
    entry->font.setItalic(key.italic);
    if (unmergedFaces_.contains(key.name))
        entry->font.setStyleStrategy(QFont::NoFontMerging);
    // Metrics for the device's resolution; a metrics object made for a paint device
    // keeps only that resolution, not the device itself.
    entry->metrics = device_ ? std::make_unique<QFontMetricsF>(entry->font, device_)
                             : std::make_unique<QFontMetricsF>(entry->font);
    if (drawsGlyphRuns()) {
        entry->raw = QRawFont::fromFont(entry->font);
        if (entry->raw.isValid())
            entry->raw.setPixelSize(key.size * dpiY_ / 72.0);
    }
    fonts_.push_back(std::move(entry));
    last_ = fonts_.back().get();
    return *last_;
}

template <class Surface>
const typename PainterSurface<Surface>::Glyph& PainterSurface<Surface>::glyphOf(FontEntry& entry, char16_t c) {
    // Characters below 256 use the fixed array and the rest use the hash. The looked flag means a
    // character the font lacks is searched only once.
    Glyph& glyph = c < 256 ? entry.latin[c] : entry.others[c];
    if (!glyph.looked) {
        glyph.looked = true;
        const QList<quint32> indexes = entry.raw.glyphIndexesForString(QString(QChar(c)));
        // Only a single nonzero glyph is accepted; otherwise the index stays 0, which marks the
        // character as lacking.
        if (indexes.size() == 1 && indexes.front() != 0) {
            glyph.index = indexes.front();
            const QList<QPointF> advances = entry.raw.advancesForGlyphIndexes(indexes);
            glyph.advance = advances.isEmpty() ? 0 : static_cast<float>(advances.front().x());
        }
    }
    return glyph;
}

template <class Surface>
bool PainterSurface<Surface>::runAdvance(FontEntry& entry, const QString& text, qreal& advance) {
    if (!entry.raw.isValid())
        return false;
    advance = 0;
    for (const QChar c : text) {
        if (c.isSurrogate())
            return false;
        const Glyph& glyph = glyphOf(entry, c.unicode());
        if (glyph.index == 0)
            return false;
        advance += glyph.advance;
    }
    return true;
}

template <class Surface>
float PainterSurface<Surface>::textWidth(const SurfaceFont& font, const QString& text) const {
    if (text.isEmpty())
        return 0;
    FontEntry& entry = entryFor(font);
    qreal advance = 0;
    // Glyph runs and drawText measure the same way here, so a width always matches how the text
    // will be drawn.
    if (drawsGlyphRuns() && runAdvance(entry, text, advance))
        return toTwipsX(advance);
    return toTwipsX(entry.metrics->horizontalAdvance(text));
}

template <class Surface>
float PainterSurface<Surface>::lineHeight(const SurfaceFont& font) const {
    // Line height always comes from the metrics, even for glyph-run texts.
    return toTwipsY(entryFor(font).metrics->height());
}

template <class Surface>
void PainterSurface<Surface>::drawText(float x, float y, const QString& text,
                                       const SurfaceFont& font) {
    if (text.isEmpty())
        return;
    const qreal top = toPixelsY(y);
    // Text that starts below the visible bottom is dropped before any font is looked up.
    if (top > visibleBottomPixels())
        return;
    FontEntry& entry = entryFor(font);
    const qreal left = toPixelsX(x);
    // Rows the text may touch: its line, and a little more for glyphs that overhang it.
    const qreal first = top - 2;
    const qreal last = top + entry.metrics->height() + 2;
    qreal advance = 0;
    if (drawsGlyphRuns() && runAdvance(entry, text, advance)) {
        // The entry's scratch lists are reused, so a run allocates nothing once they have grown.
        entry.indexes.clear();
        entry.positions.clear();
        qreal pen = 0;
        for (const QChar c : text) {
            const Glyph& glyph = glyphOf(entry, c.unicode());
            entry.indexes.append(glyph.index);
            entry.positions.append(QPointF(pen, 0));
            pen += glyph.advance;
        }
        QGlyphRun run;
        run.setRawFont(entry.raw);
        run.setGlyphIndexes(entry.indexes);
        run.setPositions(entry.positions);
        // The raw font's ascent places the baseline below the text's top, matching the metrics
        // path further down.
        const QPointF baseline(left, top + entry.raw.ascent());
        paintRows(first, last, [&](QPainter& painter) {
            // The pen and font are set only when they differ, because one band painter serves many
            // texts in a row.
            if (painter.pen().color() != ink_)
                painter.setPen(ink_);
            painter.drawGlyphRun(baseline, run);
        });
        return;
    }
    const QPointF baseline(left, top + entry.metrics->ascent());
    paintRows(first, last, [&](QPainter& painter) {
        if (painter.font() != entry.font)
            painter.setFont(entry.font);
        if (painter.pen().color() != ink_)
            painter.setPen(ink_);
        painter.drawText(baseline, text);
    });
}

template <class Surface>
void PainterSurface<Surface>::drawRect(const QRectF& rect) {
    const QRectF pixels(QPointF(toPixelsX(static_cast<float>(rect.left())),
                                toPixelsY(static_cast<float>(rect.top()))),
                        QPointF(toPixelsX(static_cast<float>(rect.right())),
                                toPixelsY(static_cast<float>(rect.bottom()))));
    if (pixels.top() > visibleBottomPixels())
        return;
    // One extra row each way covers the pen's width at the edges.
    paintRows(pixels.top() - 1, pixels.bottom() + 1, [&](QPainter& painter) {
        painter.save();
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(pixels);
        painter.restore();
    });
}

template <class Surface>
void PainterSurface<Surface>::drawLine(float x1, float y1, float x2, float y2, float thickness) {
    const QPointF from(toPixelsX(x1), toPixelsY(y1));
    const QPointF to(toPixelsX(x2), toPixelsY(y2));
    // Lines are at least half a pixel thick: 3 twips at 96 dpi is 0.2 pixels, which becomes 0.5.
    const qreal width = std::max<qreal>(toPixelsY(thickness), 0.5);
    const qreal top = std::min(from.y(), to.y()) - width;
    if (top > visibleBottomPixels())
        return;
    paintRows(top - 1, std::max(from.y(), to.y()) + width + 1, [&](QPainter& painter) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(ink_, width, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(from, to);
        painter.restore();
    });
}

// The template is defined in this file, so both surface kinds are instantiated here.
template class PainterSurface<DrawingSurface>;
template class PainterSurface<WindowSurface>;

}  // namespace chant

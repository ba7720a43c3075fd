#include "render/qt/painter_surface.h"

#include <QGlyphRun>
#include <QPaintDevice>

namespace chant {

PainterSurface::PainterSurface(const QString& defaultFace, float defaultSize)
    : defaultFace_(defaultFace), defaultSize_(defaultSize) {
    resetFont(defaultFace);
}

PainterSurface::~PainterSurface() = default;

void PainterSurface::setUnmergedFaces(const QStringList& faces) {
    unmergedFaces_ = faces;
    fonts_.clear();
    current_ = nullptr;
}

float PainterSurface::effectiveFontSize() const {
    return font().size > 0 ? font().size : defaultSize_;
}

void PainterSurface::setMetricsDevice(const QPaintDevice* device) {
    device_ = device;
    const qreal dpiX = device ? device->logicalDpiX() : 96;
    const qreal dpiY = device ? device->logicalDpiY() : 96;
    if (dpiX != dpiX_ || dpiY != dpiY_) {
        dpiX_ = dpiX;
        dpiY_ = dpiY;
        fonts_.clear();
        current_ = nullptr;
    }
}

void PainterSurface::fontChanged() { current_ = nullptr; }

PainterSurface::FontEntry& PainterSurface::currentEntry() const {
    if (current_)
        return *current_;
    const SurfaceFont key{font().name, effectiveFontSize(), font().italic};
    for (const auto& entry : fonts_) {
        if (entry->key == key) {
            current_ = entry.get();
            return *current_;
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
    current_ = fonts_.back().get();
    return *current_;
}

const PainterSurface::Glyph& PainterSurface::glyphOf(FontEntry& entry, char16_t c) {
    Glyph& glyph = c < 256 ? entry.latin[c] : entry.others[c];
    if (!glyph.looked) {
        glyph.looked = true;
        const QList<quint32> indexes = entry.raw.glyphIndexesForString(QString(QChar(c)));
        if (indexes.size() == 1 && indexes.front() != 0) {
            glyph.index = indexes.front();
            const QList<QPointF> advances = entry.raw.advancesForGlyphIndexes(indexes);
            glyph.advance = advances.isEmpty() ? 0 : static_cast<float>(advances.front().x());
        }
    }
    return glyph;
}

bool PainterSurface::runAdvance(FontEntry& entry, const QString& text, qreal& advance) {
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

float PainterSurface::textWidth(const QString& text) const {
    if (text.isEmpty())
        return 0;
    FontEntry& entry = currentEntry();
    qreal advance = 0;
    if (drawsGlyphRuns() && runAdvance(entry, text, advance))
        return toTwipsX(advance);
    return toTwipsX(entry.metrics->horizontalAdvance(text));
}

float PainterSurface::lineHeight() const { return toTwipsY(currentEntry().metrics->height()); }

void PainterSurface::drawText(float x, float y, const QString& text) {
    if (text.isEmpty())
        return;
    const qreal top = toPixelsY(y);
    if (top > visibleBottomPixels())
        return;
    FontEntry& entry = currentEntry();
    const qreal left = toPixelsX(x);
    // Rows the text may touch: its line, and a little more for glyphs that overhang it.
    const qreal first = top - 2;
    const qreal last = top + entry.metrics->height() + 2;
    qreal advance = 0;
    if (drawsGlyphRuns() && runAdvance(entry, text, advance)) {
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
        const QPointF baseline(left, top + entry.raw.ascent());
        paintRows(first, last, [&](QPainter& painter) { painter.drawGlyphRun(baseline, run); });
        return;
    }
    const QPointF baseline(left, top + entry.metrics->ascent());
    paintRows(first, last, [&](QPainter& painter) {
        if (painter.font() != entry.font)
            painter.setFont(entry.font);
        painter.drawText(baseline, text);
    });
}

}  // namespace chant

#include "render/qt/painter_surface.h"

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
    fonts_.push_back(std::move(entry));
    current_ = fonts_.back().get();
    return *current_;
}

float PainterSurface::textWidth(const QString& text) const {
    if (text.isEmpty())
        return 0;
    FontEntry& entry = currentEntry();
    const auto found = entry.widths.constFind(text);
    if (found != entry.widths.constEnd())
        return *found;
    const float width = toTwipsX(entry.metrics->horizontalAdvance(text));
    entry.widths.insert(text, width);
    return width;
}

float PainterSurface::lineHeight() const { return toTwipsY(currentEntry().metrics->height()); }

void PainterSurface::drawText(float x, float y, const QString& text) {
    if (text.isEmpty())
        return;
    const qreal top = toPixelsY(y);
    if (top > visibleBottomPixels())
        return;
    QPainter* painter = activePainter();
    if (!painter)
        return;
    FontEntry& entry = currentEntry();
    if (painter->font() != entry.font)
        painter->setFont(entry.font);
    const QPointF topLeft(toPixelsX(x), top);
    if (cachesLayouts()) {
        auto found = entry.layouts.find(text);
        if (found == entry.layouts.end()) {
            QStaticText laidOut(text);
            laidOut.setTextFormat(Qt::PlainText);
            laidOut.setPerformanceHint(QStaticText::AggressiveCaching);
            found = entry.layouts.insert(text, laidOut);
        }
        painter->drawStaticText(topLeft, *found);
    } else {
        painter->drawText(topLeft + QPointF(0, entry.metrics->ascent()), text);
    }
}

}  // namespace chant

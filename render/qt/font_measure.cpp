/*
 * Measures texts with QFontMetricsF built on a small image rather than the screen. The results
 * come at that image's logical resolution and are then converted from pixels to twips.
 */
#include "render/qt/font_measure.h"

#include "model/twips.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>

namespace chant {

namespace {

QFont fontFor(const SurfaceFont& f) {
    QFont font(f.name);
    // The surface font's size is taken as points.
    font.setPointSizeF(f.size);
    font.setItalic(f.italic);
    return font;
}

// Metrics at 96 dots per inch, whatever the screen says.
const QImage& metricsDevice() {
    // Made once, on first use, and shared by every measurement.
    static const QImage image(1, 1, QImage::Format_RGB32);
    return image;
}

float pixelsToTwips(qreal pixels) {
    return static_cast<float>(twips::fromPixels(pixels, metricsDevice().logicalDpiX()));
}

}  // namespace

float FontMeasure::textWidth(const SurfaceFont& font, const QString& text) const {
    const QFontMetricsF metrics(fontFor(font), &metricsDevice());
    return pixelsToTwips(metrics.horizontalAdvance(text));
}

float FontMeasure::lineHeight(const SurfaceFont& font) const {
    const QFontMetricsF metrics(fontFor(font), &metricsDevice());
    return pixelsToTwips(metrics.height());
}

}  // namespace chant

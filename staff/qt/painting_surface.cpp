/*
 * Keeps a size in twips, measures with the device given, and runs each draw request, whatever its
 * rows, on the painter if one is set.
 */
#include "staff/qt/painting_surface.h"

namespace chant {

PaintingSurface::PaintingSurface(const QPaintDevice* device, float widthTwips, float heightTwips)
    : width_(widthTwips), height_(heightTwips) {
    setMetricsDevice(device);
}

void PaintingSurface::paintRows(qreal top, qreal bottom,
                                const std::function<void(QPainter&)>& draw) {
    (void)top;
    (void)bottom;
    if (painter_)
        draw(*painter_);
}

}  // namespace chant

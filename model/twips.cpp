/*
 * Rounds the twips conversions to whole pixels at a paint device's logical horizontal or vertical
 * resolution.
 */
#include "model/twips.h"

#include <QPaintDevice>

#include <cmath>

namespace chant::twips {

int toPixelsX(const QPaintDevice& device, double twips) {
    return static_cast<int>(std::lround(toPixels(twips, device.logicalDpiX())));
}

int toPixelsY(const QPaintDevice& device, double twips) {
    return static_cast<int>(std::lround(toPixels(twips, device.logicalDpiY())));
}

QRect toPixels(const QPaintDevice& device, double left, double top, double width, double height) {
    const int x = toPixelsX(device, left);
    const int y = toPixelsY(device, top);
    // Both edges are rounded and the size is taken between them, so rectangles that touch in twips
    // still touch in pixels.
    return QRect(x, y, toPixelsX(device, left + width) - x, toPixelsY(device, top + height) - y);
}

}  // namespace chant::twips

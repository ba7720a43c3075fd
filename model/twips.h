// Sizes and positions are given in twips, 1440 to the inch. This is the one place where
// twips become pixels and back, for the windows and for every drawing surface alike: on
// a paint device (a widget, an image, a printer) at that device's logical dots per inch.
#pragma once

#include <QRect>

class QPaintDevice;

namespace chant::twips {

inline constexpr double kPerInch = 1440.0;

// The conversion itself, at `dpi` dots per inch; not rounded.
inline double toPixels(double twips, double dpi) { return twips * dpi / kPerInch; }
inline double fromPixels(double pixels, double dpi) { return pixels * kPerInch / dpi; }

// Whole pixels on `device`, at its logical resolution, rounded to the nearest.
int toPixelsX(const QPaintDevice& device, double twips);
int toPixelsY(const QPaintDevice& device, double twips);

// A rectangle given in twips, in whole pixels on `device`.
QRect toPixels(const QPaintDevice& device, double left, double top, double width, double height);

}  // namespace chant::twips

// Sizes and positions of the windows are given in twips, 1440 to the inch. This is the one
// place where they become pixels, through the screen's logical DPI.
#pragma once

#include <QRect>

namespace chant::twips {

inline constexpr double kPerInch = 1440.0;

// The screen's logical dots per inch (96 when there is no screen).
double screenDpiX();
double screenDpiY();

int toPixelsX(double twips);
int toPixelsY(double twips);
double fromPixelsX(int pixels);
double fromPixelsY(int pixels);

// A rectangle given in twips, in pixels.
QRect toPixels(double left, double top, double width, double height);

}  // namespace chant::twips

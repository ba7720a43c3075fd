/*
 * Converts window sizes and positions between twips and pixels through the primary screen's
 * logical DPI, using 96 when no GUI application or screen exists. Each conversion reads the DPI
 * afresh.
 */
#include "app/twips.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace chant::twips {

namespace {

constexpr double kFallbackDpi = 96.0;

// qGuiApp is null until a QGuiApplication exists, so a QCoreApplication-only program gets the
// fallback.
QScreen* screen() { return qGuiApp ? QGuiApplication::primaryScreen() : nullptr; }

}  // namespace

double screenDpiX() {
    const QScreen* s = screen();
    return s ? s->logicalDotsPerInchX() : kFallbackDpi;
}

double screenDpiY() {
    const QScreen* s = screen();
    return s ? s->logicalDotsPerInchY() : kFallbackDpi;
}

int toPixelsX(double twips) { return static_cast<int>(std::lround(twips * screenDpiX() / kPerInch)); }

int toPixelsY(double twips) { return static_cast<int>(std::lround(twips * screenDpiY() / kPerInch)); }

double fromPixelsX(int pixels) { return pixels * kPerInch / screenDpiX(); }

double fromPixelsY(int pixels) { return pixels * kPerInch / screenDpiY(); }

QRect toPixels(double left, double top, double width, double height) {
    const int x = toPixelsX(left);
    const int y = toPixelsY(top);
    // Both edges are rounded first and the size is their difference, so neighbouring rectangles
    // meet exactly: at 96 DPI, left 15 and width 15 give x 1 and width 1 (edges at 1 and 2).
    return QRect(x, y, toPixelsX(left + width) - x, toPixelsY(top + height) - y);
}

}  // namespace chant::twips

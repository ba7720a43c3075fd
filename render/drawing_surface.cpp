/*
 * Print-style text output on a drawing surface: items are joined into one string drawn at the pen
 * (CurrentX, CurrentY), and each font setter stores its change before calling fontChanged().
 */
#include "render/drawing_surface.h"

namespace chant {

// A non-negative number gets a leading space where a sign would go, and every number gets a
// trailing one: 5 gives " 5 ", -3 gives "-3 ".
QString printedNumber(int number) {
    if (number < 0)
        return QString::number(number) + QLatin1Char(' ');
    return QLatin1Char(' ') + QString::number(number) + QLatin1Char(' ');
}

QString PrintItem::toString() const {
    if (const auto* text = std::get_if<QString>(&value_))
        return *text;
    return printedNumber(std::get<int>(value_));
}

void DrawingSurface::setFontName(const QString& name) {
    font_.name = name;
    fontChanged();
}

void DrawingSurface::setFontSize(float points) {
    font_.size = points;
    fontChanged();
}

void DrawingSurface::setFontItalic(bool italic) {
    font_.italic = italic;
    fontChanged();
}

void DrawingSurface::resetFont(const QString& name) {
    font_ = SurfaceFont{name, 0, false};
    fontChanged();
}

void DrawingSurface::print(std::initializer_list<PrintItem> items, bool endLine) {
    QString text;
    for (const PrintItem& item : items)
        text += item.toString();
    // With no items nothing is drawn and the pen keeps its x; endLine alone still moves the pen to
    // the start of the next line.
    if (items.size() > 0) {
        drawText(CurrentX, CurrentY, text);
        CurrentX += textWidth(text);
    }
    if (endLine) {
        lineEnded();
        CurrentY += lineHeight();
        CurrentX = 0;
    }
}

}  // namespace chant

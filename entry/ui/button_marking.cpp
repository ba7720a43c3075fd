/*
 * Supplies the colours that mark buttons and paints a button's Button palette role. The first
 * three colours read the current application palette at each call.
 */
#include "entry/ui/button_marking.h"

#include <QApplication>
#include <QPalette>
#include <QPushButton>

namespace chant::marking {

QColor buttonFace() { return QApplication::palette("QPushButton").color(QPalette::Button); }

QColor menuBar() { return QApplication::palette("QMenuBar").color(QPalette::Window); }

QColor highlight() { return QApplication::palette().color(QPalette::Highlight); }

QColor magenta() { return QColor(255, 0, 255); }

void setBackground(QPushButton* button, const QColor& colour) {
    // Skips setPalette when the button already shows this colour.
    if (background(button) == colour)
        return;
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, colour);
    button->setPalette(palette);
}

QColor background(const QPushButton* button) { return button->palette().color(QPalette::Button); }

}  // namespace chant::marking

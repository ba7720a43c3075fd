// The background colours of the data-entry window's buttons: the platform's button face,
// menu bar and highlight colours, and magenta for the selected column.
#pragma once

#include <QColor>

class QPushButton;

namespace chant::marking {

QColor buttonFace();
QColor menuBar();
QColor highlight();
QColor magenta();  // red 255, green 0, blue 255

void setBackground(QPushButton* button, const QColor& colour);
QColor background(const QPushButton* button);

}  // namespace chant::marking

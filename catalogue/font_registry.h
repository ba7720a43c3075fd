// Making the neume fonts known to the program's text drawing.
#pragma once

#include <QString>
#include <QStringList>

namespace chant {

// Registers the neume font that is built into the program (the "Sangall Neumes" font that
// the shipped catalogue names) and every .ttf and .otf file lying in the folder appPath, so
// that a user's own catalogue can come with its own font. Returns the family names of the
// fonts registered, each once; a file that is no usable font is skipped with a warning.
// Calling it again registers nothing twice.
//
// Needs a QGuiApplication (or QApplication) to exist.
QStringList registerNeumeFonts(const QString& appPath);

}  // namespace chant

// A chant as a display window draws it, as the bytes of a picture file: laid out by the
// program's own layout on a surface of the window's size (it grows taller as the layout
// needs), with its neumes alone or with their notes.
#pragma once

#include "model/records.h"

#include <QByteArray>
#include <QSizeF>

namespace chant {

struct NeumeCatalogue;

// An SVG picture cropped to what is drawn (render/svg_surface.h). With a GUI application
// the texts are measured with the fonts, as the display window measures them, and the
// neumes are drawn as the outlines of the neume font's glyphs; without one (or without
// the neume font) they stay texts in the named font.
QByteArray chantSvg(const Chant& chant, const NeumeCatalogue& catalogue, bool notes,
                    QSizeF windowTwips);
// A PNG image at 96 dpi (needs a GUI application for the fonts); empty when the image
// could not be encoded.
QByteArray chantPng(const Chant& chant, const NeumeCatalogue& catalogue, bool notes,
                    QSizeF windowTwips);

}  // namespace chant

// A chant on the staff as the bytes of a picture file, laid out for a drawing `widthTwips`
// wide (as tall as the chant needs).
#pragma once

#include "model/records.h"

#include <QByteArray>
#include <QString>

namespace chant {

struct NeumeCatalogue;

// An SVG picture grouped by element (staff/paint_staff.h): with a GUI application the
// texts are measured with the fonts and the glyphs drawn as the neume font's outlines.
QByteArray staffSvg(const Chant& chant, int chantNumber, const NeumeCatalogue& catalogue,
                    float widthTwips);
// A PNG image at 96 dpi (needs a GUI application). Empty, with `error` set, when the
// picture would be taller than an image can be or could not be encoded.
QByteArray staffPng(const Chant& chant, int chantNumber, const NeumeCatalogue& catalogue,
                    float widthTwips, QString* error = nullptr);

// The tallest PNG picture, in pixels.
inline constexpr int kMaxStaffPictureRows = 32000;

}  // namespace chant

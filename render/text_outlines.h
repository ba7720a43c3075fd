// The outlines of texts drawn in a font: for pictures that must look the same wherever
// they are looked at, whatever fonts are installed there.
#pragma once

#include "render/drawing_surface.h"

#include <QRectF>
#include <QString>

namespace chant {

class TextOutlines {
public:
    virtual ~TextOutlines() = default;
    // `text` in `font` at `points` points as SVG path data in twips, its origin at the top
    // of the text's line where the text starts, and the box the outline covers. False
    // when the font (or one of the text's characters) is not at hand: the text is then
    // drawn as text.
    virtual bool outline(const SurfaceFont& font, float points, const QString& text,
                         QString& pathData, QRectF& box) const = 0;
};

}  // namespace chant

// A window-like surface that writes what is drawn on it as a simple SVG picture: one
// <text> element for every print that draws something, positioned in twips (the
// picture's user units), each with its face, size and style. The faces are named, not
// embedded: the viewer draws the glyphs only if the neume font is installed where the
// picture is looked at.
//
// Text is measured like the recording surface's (fixed widths by default, the installed
// fonts through a FontMeasure).
#pragma once

#include "render/recording_surface.h"

#include <QByteArray>

namespace chant {

class SvgSurface : public RecordingSurface {
public:
    SvgSurface(float width, float height) : RecordingSurface(width, height) {}

    // The picture of everything drawn since the last Cls, as UTF-8 SVG. Its size is the
    // surface's width and height (grown as the layout needed), 15 twips to a pixel.
    QByteArray toSvg() const;
};

}  // namespace chant

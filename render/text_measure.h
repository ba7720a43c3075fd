// How wide a text is and how high a line of it, in twips: asked by a surface that draws
// nothing itself when it should measure as a real one would.
#pragma once

#include "render/drawing_surface.h"

#include <QString>

namespace chant {

class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    // `font` at `points` points (its own size may be 0, the surface's default).
    virtual float textWidth(const SurfaceFont& font, float points, const QString& text) const = 0;
    virtual float lineHeight(const SurfaceFont& font, float points) const = 0;
};

}  // namespace chant

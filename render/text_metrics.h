// How wide a text is and how high a line of it, in twips, as the surface it will be drawn
// on measures them: the layout asks before anything is drawn.
#pragma once

#include "render/surface_font.h"

#include <QString>

namespace chant {

class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    // Width of `text` in `font` (its size given, never 0).
    virtual float textWidth(const SurfaceFont& font, const QString& text) const = 0;
    // Height of one line of text in `font`.
    virtual float lineHeight(const SurfaceFont& font) const = 0;
};

}  // namespace chant

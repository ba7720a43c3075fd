// Texts measured with the installed fonts, at 96 dots per inch whatever the screen says
// (needs a QGuiApplication).
#pragma once

#include "render/text_measure.h"

namespace chant {

class FontMeasure : public TextMeasure {
public:
    float textWidth(const SurfaceFont& font, float points, const QString& text) const override;
    float lineHeight(const SurfaceFont& font, float points) const override;
};

}  // namespace chant

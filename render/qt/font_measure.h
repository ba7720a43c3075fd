// Texts measured with the installed fonts, at 96 dots per inch whatever the screen says
// (needs a QGuiApplication).
#pragma once

#include "render/text_metrics.h"

namespace chant {

class FontMeasure : public TextMetrics {
public:
    float textWidth(const SurfaceFont& font, const QString& text) const override;
    float lineHeight(const SurfaceFont& font) const override;
};

}  // namespace chant

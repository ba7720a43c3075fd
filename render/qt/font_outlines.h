// Texts as the outlines of their glyphs in the installed (or registered) fonts, in twips
// (needs a QGuiApplication). A face that is not installed gives no outline: no other
// font's glyphs stand in for it.
#pragma once

#include "render/text_outlines.h"

namespace chant {

class FontOutlines : public TextOutlines {
public:
    bool outline(const SurfaceFont& font, float points, const QString& text, QString& pathData,
                 QRectF& box) const override;
};

}  // namespace chant

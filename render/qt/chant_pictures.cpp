/*
 * Turns a chant into the bytes of a picture file by laying it out with displayChant on a surface
 * of the window's size. chantSvg uses the SVG surface and chantPng uses the banded window canvas.
 */
#include "render/qt/chant_pictures.h"

#include "catalogue/neume_catalogue.h"
#include "render/qt/canvas_surface.h"
#include "render/qt/font_measure.h"
#include "render/qt/font_outlines.h"
#include "render/paint_chant.h"
#include "render/svg_surface.h"

#include <QBuffer>
#include <QGuiApplication>

namespace chant {

QByteArray chantSvg(const Chant& chant, const NeumeCatalogue& catalogue, bool notes,
                    QSizeF windowTwips) {
    SvgSurface surface(static_cast<float>(windowTwips.width()),
                       static_cast<float>(windowTwips.height()));
    const FontMeasure fontMeasure;
    const FontOutlines fontOutlines;
    // The font measure and outlines need a GUI application, so without one the SVG surface is left
    // with its own text handling.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        surface.setTextMetrics(&fontMeasure);
        // The neumes as the outlines of the neume font's glyphs.
        surface.setOutlines(&fontOutlines, {catalogue.glyphFontName});
    }
    displayChant(surface, catalogue, chant, notes);
    return surface.toSvg();
}

QByteArray chantPng(const Chant& chant, const NeumeCatalogue& catalogue, bool notes,
                    QSizeF windowTwips) {
    CanvasSurface surface(static_cast<float>(windowTwips.width()),
                          static_cast<float>(windowTwips.height()));
    // The neume font is kept unmerged, so a glyph it lacks is not drawn from another font.
    surface.setUnmergedFaces({catalogue.glyphFontName});
    displayChant(surface, catalogue, chant, notes);
    QByteArray png;
    QBuffer buffer(&png);
    // A failure to open the buffer or to encode the image gives an empty array, never a partial
    // one.
    if (!buffer.open(QIODevice::WriteOnly) || !surface.image().save(&buffer, "PNG"))
        return QByteArray();
    return png;
}

}  // namespace chant

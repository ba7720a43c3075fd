/*
 * Turns a chant into the bytes of an SVG or a PNG picture of its staff. The SVG path hands an SVG
 * surface to displayStaff, with font measurement and glyph outlines only when a GUI application
 * exists. The PNG path first lays the chant out against a 1×1 measuring image to learn its height.
 * It refuses a picture taller than kMaxStaffPictureRows, then paints each system on a white image
 * sized to fit and encodes it.
 */
#include "staff/qt/staff_pictures.h"

#include "catalogue/neume_catalogue.h"
#include "model/twips.h"
#include "render/qt/font_measure.h"
#include "render/qt/font_outlines.h"
#include "render/svg_surface.h"
#include "staff/paint_staff.h"
#include "staff/qt/painting_surface.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace chant {

namespace {

struct PictureTexts {
    Q_DECLARE_TR_FUNCTIONS(chant::StaffPictures)
};

// The picture's margin below the last system, in twips.
constexpr float kBottomMargin = 200;

}  // namespace

QByteArray staffSvg(const Chant& chant, int chantNumber, const NeumeCatalogue& catalogue,
                    float widthTwips) {
    SvgSurface surface(widthTwips, 1000);
    const FontMeasure fontMeasure;
    const FontOutlines fontOutlines;
    // Font measurement and outlines need a GUI application; without one, neither is set on the
    // surface.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        surface.setTextMetrics(&fontMeasure);
        surface.setOutlines(&fontOutlines, {catalogue.glyphFontName});
    }
    displayStaff(surface, catalogue, chant, chantNumber);
    return surface.toSvg();
}

QByteArray staffPng(const Chant& chant, int chantNumber, const NeumeCatalogue& catalogue,
                    float widthTwips, QString* error) {
    const auto fail = [error](const QString& message) {
        if (error)
            *error = message;
        return QByteArray();
    };
    // The 1×1 image, at 3780 dots per metre, only gives the layout a 96-dpi device to measure
    // with; nothing is drawn on it.
    QImage image(1, 1, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);  // 96 dpi
    image.setDotsPerMeterY(3780);
    PaintingSurface measure(&image, widthTwips, 1000);
    measure.setUnmergedFaces({catalogue.glyphFontName});
    const StaffLayout layout = layOutStaff(chant, chantNumber, catalogue,
                                           StaffGeometry::display(widthTwips), measure);
    const qreal dpi = 96;
    const int columns = static_cast<int>(std::ceil(twips::toPixels(widthTwips, dpi)));
    // Example: a layout 28,600 twips tall plus the 200-twip margin makes 28,800 twips, which is 20
    // inches and so 1920 rows at 96 dpi.
    const int rows = static_cast<int>(std::ceil(twips::toPixels(layout.height + kBottomMargin, dpi)));
    if (rows > kMaxStaffPictureRows)
        return fail(PictureTexts::tr("The chant is too long for one picture (%1 pixels high; "
                                     "at most %2).")
                        .arg(rows)
                        .arg(kMaxStaffPictureRows));
    // std::max keeps the image at least 1×1 pixel for an empty layout.
    QImage picture(std::max(columns, 1), std::max(rows, 1), QImage::Format_RGB32);
    picture.setDotsPerMeterX(3780);
    picture.setDotsPerMeterY(3780);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        // The same unmerged faces as the measuring surface, so the drawing matches the layout
        // measured.
        PaintingSurface surface(&picture, widthTwips, layout.height + kBottomMargin);
        surface.setUnmergedFaces({catalogue.glyphFontName});
        surface.setPainter(&painter);
        for (const StaffSystem& system : layout.systems)
            paintStaffSystem(surface, system, layout.geometry, chantNumber,
                             catalogue.glyphFontName);
    }
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG"))
        return fail(PictureTexts::tr("The picture could not be encoded as PNG."));
    return png;
}

}  // namespace chant

/*
 * Renders one chant through layoutChant onto one of three surfaces: a PDF writer on A4 pages, or
 * an SVG or raster canvas sized to a window given in twips. The PDF path writes straight into a
 * QSaveFile and commits it once the writer is gone. The SVG and PNG paths build their bytes in
 * memory and hand them to writeFileAtomically. Each failure these functions detect themselves goes
 * through fail.
 */
#include "interchange/chant_pictures.h"

#include "catalogue/neume_catalogue.h"
#include "interchange/interchange_files.h"
#include "render/layout_chant.h"
#include "render/qt/canvas_surface.h"
#include "render/qt/printer_surface.h"
#include "render/svg_surface.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>

namespace chant {

namespace {

// error may be null, in which case only false is returned; the text reads "path: cannot be
// written: why".
bool fail(QString* error, const QString& path, const QString& why) {
    if (error)
        *error = QStringLiteral("%1: cannot be written: %2").arg(path, why);
    return false;
}

}  // namespace

bool writeChantPdf(const QString& path, const Chant& chant, const NeumeCatalogue& catalogue,
                   bool notes, QString* error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(error, path, file.errorString());
    {
        QPdfWriter writer(&file);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(1200);
        writer.setTitle(chant.fullName);
        writer.setCreator(QStringLiteral("chant-entry"));
        PrinterSurface surface(&writer);
        if (!surface.isActive()) {
            // Discards the temporary file, so an existing file at path is left as it was.
            file.cancelWriting();
            return fail(error, path, QStringLiteral("the PDF document could not be started"));
        }
        surface.setUnmergedFaces({catalogue.glyphFontName});
        // layoutChant advances y as it lays out; its final value is not used here.
        float y = 0;
        layoutChant(surface, catalogue, chant, y, notes, nullptr);
    }
    if (!file.commit())
        return fail(error, path, file.errorString());
    return true;
}

bool writeChantSvg(const QString& path, const Chant& chant, const NeumeCatalogue& catalogue,
                   bool notes, QSizeF windowTwips, QString* error) {
    SvgSurface surface(static_cast<float>(windowTwips.width()),
                       static_cast<float>(windowTwips.height()));
    // Texts are measured with the fonts, as the display window measures them.
    surface.setMeasureWithFonts(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) !=
                                nullptr);
    float y = 0;
    layoutChant(surface, catalogue, chant, y, notes, nullptr);
    return writeFileAtomically(path, surface.toSvg(), error);
}

bool writeChantPng(const QString& path, const Chant& chant, const NeumeCatalogue& catalogue,
                   bool notes, QSizeF windowTwips, QString* error) {
    CanvasSurface surface(static_cast<float>(windowTwips.width()),
                          static_cast<float>(windowTwips.height()));
    surface.setUnmergedFaces({catalogue.glyphFontName});
    float y = 0;
    layoutChant(surface, catalogue, chant, y, notes, nullptr);
    // The PNG is encoded into memory first, so a failed encoding never touches the file at path.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !surface.image().save(&buffer, "PNG"))
        return fail(error, path, QStringLiteral("the PNG image could not be made"));
    return writeFileAtomically(path, bytes, error);
}

}  // namespace chant

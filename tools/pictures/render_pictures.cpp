// chant-tool render's pictures: PNG, PDF and SVG, drawn and measured with the installed
// fonts and the neume font. Only chant-tool-gui, the build with the GUI side of Qt, holds
// this file; chant-tool hands these commands over to it (see tools/main.cpp).
#include "tools/render_options.h"

#include "catalogue/font_registry.h"
#include "catalogue/neume_catalogue.h"
#include "model/records.h"
#include "render/paint_chant.h"
#include "render/qt/chant_pictures.h"
#include "render/qt/pdf_document.h"
#include "render/qt/printer_surface.h"
#include "staff/paint_staff.h"
#include "staff/qt/staff_pictures.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPdfWriter>

#include <memory>

namespace chant::tool {
namespace {

// Drawing with real fonts needs the GUI side of Qt and the neume font.
bool prepareFonts(const ToolInvocation& call) {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        call.err(QStringLiteral("chant-tool: drawing with fonts needs a GUI application"));
        return false;
    }
    registerNeumeFonts(call.programFolder);
    return true;
}

// The window-like surface the picture is drawn on.
QSizeF windowSize(const RenderOptions& o) { return QSizeF(o.width, o.windowHeight()); }

int renderSvg(ToolInvocation& call, const RenderOptions& o, const NeumeCatalogue& catalogue,
              const Chant& chant) {
    // With a GUI the texts are measured as the program measures them.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        registerNeumeFonts(call.programFolder);
    const QByteArray svg = o.staff ? staffSvg(chant, o.chant, catalogue, o.width)
                                   : chantSvg(chant, catalogue, o.notes, windowSize(o));
    return call.saveBytes(o.outPath, svg);
}

int renderPng(ToolInvocation& call, const RenderOptions& o, const NeumeCatalogue& catalogue,
              const Chant& chant) {
    if (!prepareFonts(call))
        return kExitReadFailure;
    QString why;
    const QByteArray png = o.staff ? staffPng(chant, o.chant, catalogue, o.width, &why)
                                   : chantPng(chant, catalogue, o.notes, windowSize(o));
    if (png.isEmpty()) {
        call.err(why.isEmpty() ? QStringLiteral("%1: cannot write the PNG picture").arg(o.outPath)
                               : QStringLiteral("%1: %2").arg(o.outPath, why));
        return kExitReadFailure;
    }
    return call.saveBytes(o.outPath, png);
}

int renderPdf(ToolInvocation& call, const RenderOptions& o, const NeumeCatalogue& catalogue,
              const Chant& chant) {
    if (!prepareFonts(call))
        return kExitReadFailure;
    QByteArray pdf;
    QBuffer file(&pdf);
    {
        const std::unique_ptr<QPdfWriter> writer =
            openPdfDocument(file, chant.fullName, QStringLiteral("chant-tool"));
        PrinterSurface surface(writer.get());
        surface.setUnmergedFaces({catalogue.glyphFontName});
        if (!surface.isActive()) {
            call.err(QStringLiteral("%1: cannot write the PDF document").arg(o.outPath));
            return kExitReadFailure;
        }
        if (o.staff)
            printStaff(surface, catalogue, chant, o.chant);
        else
            printChant(surface, catalogue, chant, o.notes);
    }
    // Made in memory, written all or nothing.
    return call.saveBytes(o.outPath, pdf);
}

int renderPicture(ToolInvocation& call, const RenderOptions& options,
                  const NeumeCatalogue& catalogue, const Chant& chant) {
    switch (options.output) {
    case RenderOutput::Svg: return renderSvg(call, options, catalogue, chant);
    case RenderOutput::Png: return renderPng(call, options, catalogue, chant);
    case RenderOutput::Pdf: return renderPdf(call, options, catalogue, chant);
    case RenderOutput::Ops:
    case RenderOutput::None: break;
    }
    return kExitUsage;
}

const PictureRendererRegistrar registrar{renderPicture};

}  // namespace
}  // namespace chant::tool

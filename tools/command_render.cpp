// chant-tool render FILE.cht --chant N [--notes] [--width TWIPS]
//                  (--ops | --pdf OUT.pdf | --png OUT.png | --svg OUT.svg)
// lays a chant out with the program's own layout: on a window-like surface of the given
// width (the display window's 9930 twips by default) for --ops, --png and --svg, or on a
// printer surface (an A4 PDF) for --pdf.
#include "tools/tool_command.h"

#include "catalogue/font_registry.h"
#include "catalogue/neume_catalogue.h"
#include "files/chant_file.h"
#include "files/file_saver.h"
#include "render/layout_chant.h"
#include "render/qt/chant_pictures.h"
#include "render/qt/pdf_document.h"
#include "render/qt/printer_surface.h"
#include "render/recording_surface.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QPdfWriter>

namespace chant::tool {
namespace {

// The display windows' sizes in twips: the neume display and the notes display.
constexpr float kWindowWidth = 9930;
constexpr float kNeumeWindowHeight = 19650;
constexpr float kNotesWindowHeight = 9630;
constexpr float kMinWidth = 1500;
constexpr float kMaxWidth = 100000;

enum class Output { None, Ops, Pdf, Png, Svg };

struct RenderOptions {
    QString file;
    int chant = 0;
    bool notes = false;
    float width = kWindowWidth;
    Output output = Output::None;
    QString outPath;
};

bool parseOptions(const ToolInvocation& call, RenderOptions& options) {
    const QStringList& args = call.args;
    const auto setOutput = [&](Output output, const QString& path) {
        if (options.output != Output::None) {
            call.usageError(QStringLiteral("render takes one of --ops, --pdf, --png, --svg"));
            return false;
        }
        options.output = output;
        options.outPath = path;
        return true;
    };
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        if (arg == QLatin1String("--ops")) {
            if (!setOutput(Output::Ops, QString()))
                return false;
        } else if (arg == QLatin1String("--notes")) {
            options.notes = true;
        } else if (arg == QLatin1String("--chant") || arg == QLatin1String("--width") ||
                   arg == QLatin1String("--pdf") || arg == QLatin1String("--png") ||
                   arg == QLatin1String("--svg")) {
            if (i + 1 >= args.size()) {
                call.usageError(QStringLiteral("%1 needs a value").arg(arg));
                return false;
            }
            const QString value = args.at(++i);
            if (arg == QLatin1String("--chant")) {
                bool ok = false;
                options.chant = value.toInt(&ok);
                if (!ok || options.chant < 1) {
                    call.usageError(
                        QStringLiteral("--chant takes a chant number from 1, got \"%1\"")
                            .arg(value));
                    return false;
                }
            } else if (arg == QLatin1String("--width")) {
                bool ok = false;
                options.width = value.toFloat(&ok);
                if (!ok || !(options.width >= kMinWidth && options.width <= kMaxWidth)) {
                    call.usageError(QStringLiteral("--width takes twips from %1 to %2, got \"%3\"")
                                        .arg(kMinWidth)
                                        .arg(kMaxWidth)
                                        .arg(value));
                    return false;
                }
            } else {
                const Output output = arg == QLatin1String("--pdf")   ? Output::Pdf
                                      : arg == QLatin1String("--png") ? Output::Png
                                                                      : Output::Svg;
                if (!setOutput(output, value))
                    return false;
            }
        } else if (arg.startsWith(QLatin1Char('-')) && arg.size() > 1) {
            call.usageError(QStringLiteral("unknown option \"%1\"").arg(arg));
            return false;
        } else if (options.file.isEmpty()) {
            options.file = arg;
        } else {
            call.usageError(QStringLiteral("render takes one file name"));
            return false;
        }
    }
    if (options.file.isEmpty() || options.chant == 0 || options.output == Output::None) {
        call.usageError(QStringLiteral(
            "render needs FILE.cht, --chant N and one of --ops, --pdf, --png, --svg"));
        return false;
    }
    return true;
}

// Drawing with real fonts needs the GUI side of Qt and the neume font.
bool prepareFonts(const ToolInvocation& call) {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        call.err(QStringLiteral("chant-tool: drawing with fonts needs a GUI application"));
        return false;
    }
    registerNeumeFonts(QCoreApplication::applicationDirPath());
    return true;
}

// Written all or nothing, as the chant files are.
bool writeBytes(const ToolInvocation& call, const QString& path, const QByteArray& bytes) {
    QString error;
    if (saveFile(path, bytes, &error))
        return true;
    call.err(error);
    return false;
}

// The window-like surface the picture is drawn on.
QSizeF windowSize(const RenderOptions& o) {
    return QSizeF(o.width, o.notes ? kNotesWindowHeight : kNeumeWindowHeight);
}

int renderOps(ToolInvocation& call, const RenderOptions& o, const NeumeCatalogue& catalogue,
              const Chant& chant) {
    RecordingSurface surface(o.width, o.notes ? kNotesWindowHeight : kNeumeWindowHeight);
    float y = 0;
    layoutChant(surface, catalogue, chant, y, o.notes, nullptr);
    QString ops = formatOps(surface.ops());
    if (ops.endsWith(QLatin1Char('\n')))
        ops.chop(1);
    if (!ops.isEmpty())
        call.out(ops);
    return kExitSuccess;
}

int renderSvg(ToolInvocation& call, const RenderOptions& o, const NeumeCatalogue& catalogue,
              const Chant& chant) {
    // With a GUI the texts are measured as the program measures them.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        registerNeumeFonts(QCoreApplication::applicationDirPath());
    const QByteArray svg = chantSvg(chant, catalogue, o.notes, windowSize(o));
    return writeBytes(call, o.outPath, svg) ? kExitSuccess : kExitReadFailure;
}

int renderPng(ToolInvocation& call, const RenderOptions& o, const NeumeCatalogue& catalogue,
              const Chant& chant) {
    if (!prepareFonts(call))
        return kExitReadFailure;
    const QByteArray png = chantPng(chant, catalogue, o.notes, windowSize(o));
    if (png.isEmpty()) {
        call.err(QStringLiteral("%1: cannot write the PNG picture").arg(o.outPath));
        return kExitReadFailure;
    }
    return writeBytes(call, o.outPath, png) ? kExitSuccess : kExitReadFailure;
}

int renderPdf(ToolInvocation& call, const RenderOptions& o, const NeumeCatalogue& catalogue,
              const Chant& chant) {
    if (!prepareFonts(call))
        return kExitReadFailure;
    // Made in memory, then written all or nothing.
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
        float y = 0;
        layoutChant(surface, catalogue, chant, y, o.notes, nullptr);
    }
    return writeBytes(call, o.outPath, pdf) ? kExitSuccess : kExitReadFailure;
}

int runRender(ToolInvocation& call) {
    RenderOptions options;
    if (!parseOptions(call, options))
        return kExitUsage;
    NeumeCatalogue catalogue;
    if (!call.loadCatalogue(catalogue))
        return kExitReadFailure;
    ChantStore store;
    if (const int status = call.loadChant(options.file, options.chant, catalogue, store);
        status != kExitSuccess)
        return status;
    const Chant& chant = store.chant(options.chant);
    switch (options.output) {
    case Output::Ops: return renderOps(call, options, catalogue, chant);
    case Output::Svg: return renderSvg(call, options, catalogue, chant);
    case Output::Png: return renderPng(call, options, catalogue, chant);
    case Output::Pdf: return renderPdf(call, options, catalogue, chant);
    case Output::None: break;
    }
    return kExitUsage;
}

const ToolRegistrar registrar{
    {"render",
     "render FILE.cht --chant N [--notes] [--width TWIPS] (--ops | --pdf OUT.pdf | "
     "--png OUT.png | --svg OUT.svg)",
     "lays a chant out as Display Neumes (--notes: Display Notes) or Print does, and prints "
     "the drawing operations or writes a PDF, PNG or SVG file",
     runRender}};

}  // namespace
}  // namespace chant::tool

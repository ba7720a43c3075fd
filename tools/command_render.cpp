// chant-tool render FILE.cht --chant N [--notes | --staff] [--width TWIPS]
//                  (--ops | --pdf OUT.pdf | --png OUT.png | --svg OUT.svg)
// lays a chant out with the program's own layout: on a window-like surface of the given
// width (the display window's 9930 twips by default) for --ops, --png and --svg, or on a
// printer surface (an A4 PDF) for --pdf. --staff draws the melody on a staff, as Display
// Staff and Print Staff do.
#include "tools/render_options.h"
#include "tools/tool_command.h"

#include "catalogue/neume_catalogue.h"
#include "files/chant_file.h"
#include "render/paint_chant.h"
#include "render/recording_surface.h"
#include "staff/paint_staff.h"
#include "tools/ops_output.h"

#include <cerrno>
#include <cstring>

namespace chant::tool {

// A function-local static that starts null. Whatever stores a function here enables PDF, PNG and
// SVG output; runRender refuses pictures while it is null.
PictureRenderer& pictureRenderer() {
    static PictureRenderer renderer = nullptr;
    return renderer;
}

namespace {

using Output = RenderOutput;

// Bounds for --width in twips. For example, 1499 is refused and 1500 is accepted.
constexpr float kMinWidth = 1500;
constexpr float kMaxWidth = 100000;

bool parseOptions(const ToolInvocation& call, RenderOptions& options) {
    const QStringList& args = call.args;
    // Accepts the first output flag only. Any second one, even a repeat of the same flag, is a
    // usage error.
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
        } else if (arg == QLatin1String("--staff")) {
            options.staff = true;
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
                // Written as a negated range test, so a NaN value also fails, because every
                // comparison with NaN is false.
                if (!ok || !(options.width >= kMinWidth && options.width <= kMaxWidth)) {
                    call.usageError(QStringLiteral("--width takes twips from %1 to %2, got \"%3\"")
                                        .arg(kMinWidth)
                                        .arg(kMaxWidth)
                                        .arg(value));
                    return false;
                }
            } else {
                // Only --pdf, --png and --svg reach this point, so anything that is not PDF or PNG
                // is SVG.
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
    // Neumes are the default. --notes and --staff each choose another layout, and only one may be
    // given.
    if (options.notes && options.staff) {
        call.usageError(QStringLiteral("render takes one of --notes, --staff"));
        return false;
    }
    if (options.file.isEmpty() || options.chant == 0 || options.output == Output::None) {
        call.usageError(QStringLiteral(
            "render needs FILE.cht, --chant N and one of --ops, --pdf, --png, --svg"));
        return false;
    }
    return true;
}

// The operations go out as they are drawn, never held whole.
int renderOps(ToolInvocation& call, const RenderOptions& o, const NeumeCatalogue& catalogue,
              const Chant& chant) {
    // The surface's height is taken from the options, next to the width --width set.
    RecordingSurface surface(o.width, o.windowHeight());
    // The sink receives each operation as the surface records it, so the listing goes to standard
    // output as it is drawn.
    OpsOutput output(stdout);
    surface.setSink(&output);
    // The staff layout takes the chant number; the neume layout takes the --notes flag instead.
    if (o.staff)
        displayStaff(surface, catalogue, chant, o.chant);
    else
        displayChant(surface, catalogue, chant, o.notes);
    // A write failure only shows up at finish. errno is read for the message right after it.
    if (!output.finish()) {
        outputFailureTold();
        call.err(QStringLiteral("chant-tool: cannot write the drawing operations: %1")
                     .arg(QString::fromLocal8Bit(std::strerror(errno))));
        return kExitReadFailure;
    }
    return kExitSuccess;
}

// --ops is handled without the picture renderer, so it works even in a build that leaves
// pictureRenderer null.
int runRender(ToolInvocation& call) {
    RenderOptions options;
    if (!parseOptions(call, options))
        return kExitUsage;
    NeumeCatalogue catalogue;
    if (!call.loadCatalogue(catalogue))
        return kExitReadFailure;
    ChantStore& store = storeKeptUntilExit();
    if (const int status = call.loadChant(options.file, options.chant, catalogue, store);
        status != kExitSuccess)
        return status;
    const Chant& chant = store.chant(options.chant);
    if (options.output == Output::Ops)
        return renderOps(call, options, catalogue, chant);
    if (!pictureRenderer()) {
        call.err(QStringLiteral("chant-tool: this build draws no pictures"));
        return kExitReadFailure;
    }
    return pictureRenderer()(call, options, catalogue, chant);
}

// Only the pictures (PNG, PDF, SVG) are drawn or measured with fonts; the operations need
// no application object at all.
ToolApplication renderApplication(const QStringList& args) {
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        if (arg == QLatin1String("--pdf") || arg == QLatin1String("--png") ||
            arg == QLatin1String("--svg"))
            return ToolApplication::Gui;
        if (arg == QLatin1String("--chant") || arg == QLatin1String("--width") ||
            arg == QLatin1String("--catalogue"))
            ++i;  // its value
    }
    return ToolApplication::None;
}

// The command is registered with Gui as its application kind, along with renderApplication, which
// picks per invocation.
const ToolRegistrar renderCommand{
    {"render",
     "render FILE.cht --chant N [--notes | --staff] [--width TWIPS] (--ops | --pdf OUT.pdf | "
     "--png OUT.png | --svg OUT.svg)",
     "lays a chant out as Display Neumes (--notes: Display Notes, --staff: Display Staff) or "
     "Print does, and prints the drawing operations or writes a PDF, PNG or SVG file",
     runRender, ToolApplication::Gui, renderApplication}};

}  // namespace
}  // namespace chant::tool

// What `chant-tool render` was asked for. The drawing operations (--ops) are made in
// command_render.cpp; the pictures (PNG, PDF, SVG), drawn and measured with fonts, in
// pictures/render_pictures.cpp, which only chant-tool-gui holds (see main.cpp).
#pragma once

#include "tools/tool_command.h"

#include <QString>

namespace chant {
struct Chant;
struct NeumeCatalogue;
}  // namespace chant

namespace chant::tool {

// The display windows' sizes in twips: the neume display and the notes display.
inline constexpr float kWindowWidth = 9930;
inline constexpr float kNeumeWindowHeight = 19650;
inline constexpr float kNotesWindowHeight = 9630;

enum class RenderOutput { None, Ops, Pdf, Png, Svg };

struct RenderOptions {
    QString file;
    int chant = 0;
    bool notes = false;
    bool staff = false;  // the melody on a staff (Display Staff, Print Staff)
    float width = kWindowWidth;
    RenderOutput output = RenderOutput::None;
    QString outPath;

    float windowHeight() const { return notes ? kNotesWindowHeight : kNeumeWindowHeight; }
};

// Draws chant `chant` as a picture and writes it; returns the exit status.
using PictureRenderer = int (*)(ToolInvocation& call, const RenderOptions& options,
                                const NeumeCatalogue& catalogue, const Chant& chant);

// The picture renderer of this build: set in chant-tool-gui, null in chant-tool.
PictureRenderer& pictureRenderer();

// A static object of this type sets the picture renderer before main() runs.
struct PictureRendererRegistrar {
    explicit PictureRendererRegistrar(PictureRenderer renderer) { pictureRenderer() = renderer; }
};

}  // namespace chant::tool

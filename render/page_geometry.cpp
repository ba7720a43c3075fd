/*
 * Builds the window and paper geometries, which differ only in their text font and in paper's page
 * breaks. It also computes how far a window's drawing area grows.
 */
#include "render/page_geometry.h"

#include <algorithm>

namespace chant {

namespace {

const SurfaceFont kWindowTextFont{QStringLiteral("MS Sans Serif"), 8.25f, false};
const SurfaceFont kPrintTextFont{QStringLiteral("Helvetica"), 10.0f, false};

}  // namespace

// Example: height 6000, y 5200, room 1000: 5200 > 5000, so the result is 10200; at y 79000 it is
// capped at 80000.
float WindowGrowth::heightFor(float height, float y, float room) {
    if (y > height - room)
        return std::min(kMaxWindowHeight, y + kGrowth);
    return height;
}

PageGeometry PageGeometry::display(float width, bool notes) {
    PageGeometry g;
    g.width = width;
    g.notes = notes;
    g.rowHeight = notes ? kNotesRowHeight : kNeumeRowHeight;
    g.textFont = kWindowTextFont;
    g.textFontAfterNeume = kWindowTextFont;
    return g;
}

PageGeometry PageGeometry::printed(float width, bool notes) {
    PageGeometry g;
    g.width = width;
    g.notes = notes;
    g.rowHeight = notes ? kNotesRowHeight : kNeumeRowHeight;
    g.textFont = kPrintTextFont;
    g.textFontAfterNeume = kPrintTextFont;
    g.pages = PageBreaks{};
    return g;
}

}  // namespace chant

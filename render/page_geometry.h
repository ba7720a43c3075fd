// Where a chant's drawing goes, in twips: how wide its rows may run, how far apart they
// are, the font of its texts and, on paper, where a page ends. A display window's drawing
// area grows ahead of the drawing (WindowGrowth); a printed page breaks (PageBreaks).
#pragma once

#include "render/surface_font.h"

#include <optional>

namespace chant {

// The tallest a window's drawing area grows.
inline constexpr float kMaxWindowHeight = 80000;

// How a window's drawing area grows: when something is to be drawn at y less than `room`
// above the area's bottom, the area grows to y + kGrowth, never beyond kMaxWindowHeight.
struct WindowGrowth {
    // Before a syllable's row on the displays.
    static constexpr float kRowRoom = 1250;
    // Before a neume, a note, a row of neumes running on, a row of a note-entry page.
    static constexpr float kRoom = 1000;
    static constexpr float kGrowth = 5000;

    // The height of an area `height` high once room is made for drawing at y with `room`
    // (the same height when there is room enough).
    static float heightFor(float height, float y, float room);
};

// Where printed pages break: a syllable whose row starts below syllableLimit opens a new
// page, as do a neume (or a row of a syllable's neumes running on) below neumeLimit and a
// note below noteLimit. The page goes on at `top` (a note at noteTop).
struct PageBreaks {
    float syllableLimit = 15000;
    float neumeLimit = 15500;
    float noteLimit = 16000;
    float top = 100;
    float noteTop = 700;
};

struct PageGeometry {
    // Rows end kNeumeRoom (render/syllable_rows.h) left of this.
    float width = 0;
    // Whether the neumes' notes are drawn under them.
    bool notes = false;
    // From one row to the next: 600 with neumes alone, 1600 with their notes.
    float rowHeight = 600;
    // Margin labels and syllable texts, until the first neume is drawn...
    SurfaceFont textFont;
    // ... and from then on (the notes too): the face in the surface's default size.
    SurfaceFont textFontAfterNeume;
    // Paper: the page breaks; none on a window.
    std::optional<PageBreaks> pages;

    // A display window `width` twips wide ("MS Sans Serif" 8.25 pt).
    static PageGeometry display(float width, bool notes);
    // Printed pages `width` twips wide ("Helvetica" 10 pt).
    static PageGeometry printed(float width, bool notes);
};

// Row heights of the neume and the notes drawings.
inline constexpr float kNeumeRowHeight = 600;
inline constexpr float kNotesRowHeight = 1600;

}  // namespace chant

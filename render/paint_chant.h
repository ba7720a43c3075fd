// Drawing a chant's layout (render/chant_layout.h) on a surface: on a display window, which
// is cleared, titled and shown first and grows ahead of the drawing (never beyond
// kMaxWindowHeight), or on printed pages. Texts go out in the layout's order, each as the
// element it is (render/drawing_surface.h).
#pragma once

#include "render/chant_layout.h"
#include "render/drawing_surface.h"

namespace chant {

struct DisplayedNeumeTable;

// How syllables are drawn: each its margin labels, phrase mark and text, then its neumes
// with their notes and letter boxes. `labels` and `text` name the elements of the margin
// labels and of the text.
struct SyllablePainting {
    DrawnElement labels = DrawnElement::MarginLabel;
    DrawnElement text = DrawnElement::SyllableText;
    // Letter boxes are drawn (a window that puts boxes of its own there leaves them out).
    bool letterBoxes = true;
    // A window makes room for a row starting less than this above its bottom.
    float rowRoom = WindowGrowth::kRowRoom;
};

// Draws `layout` on the window: cleared, captioned `caption`, shown, then syllable by
// syllable, growing as rows, neumes and notes need room.
void paintOnWindow(const ChantLayout& layout, const QString& caption, WindowSurface& window,
                   const SyllablePainting& painting = SyllablePainting());
// Draws `layout` on printed pages: its heading, then syllable by syllable, beginning a
// new page where the layout broke one.
void paintOnPages(const ChantLayout& layout, DrawingSurface& pages);

// Display Neumes and Display Notes: lays `chant` out for the window's width and draws it
// there. With `table` the displayed neumes are filled in from the layout (unless it has
// no neume).
ChantLayout displayChant(WindowSurface& window, const NeumeCatalogue& catalogue,
                         const Chant& chant, bool notes, DisplayedNeumeTable* table = nullptr);
// Print Neumes and Print Notes: lays `chant` out for the pages' width and prints it.
ChantLayout printChant(DrawingSurface& pages, const NeumeCatalogue& catalogue,
                       const Chant& chant, bool notes);

}  // namespace chant

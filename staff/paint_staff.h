// Drawing a staff layout (staff/staff_layout.h) on a surface: each system's lines, clef and
// custos, each syllable's text, St. Gall neumes and square notes, every part a group of its
// own (DrawnGroup: "staff", "clef", "custos", "division", "syl", "neume", "note" or
// "note unlettered") with the chant, syllable, neume, note and letter it stands for. A note
// without a letter is drawn in the ink of its letter state (inkOf).
//
// The square notes, clefs and custos are glyphs of the neume font at the geometry's note
// size; the lines of the staff, the ledger lines and the bars are lines.
#pragma once

#include "staff/staff_layout.h"

namespace chant {

// Draws one system. `glyphFont` is the neume font's name.
void paintStaffSystem(DrawingSurface& surface, const StaffSystem& system,
                      const StaffGeometry& geometry, int chantNumber, const QString& glyphFont);

// Draws the chant the layouter lays out on a window: cleared, captioned, shown, growing
// as the systems need room, one system at a time (nothing is held but the system being
// drawn). Returns the height the drawing takes.
float paintStaffOnWindow(StaffLayouter& layouter, const QString& caption, WindowSurface& window,
                         const QString& glyphFont);
// The same on printed pages: the heading, then the systems, a new page where the layout
// began one.
void paintStaffOnPages(StaffLayouter& layouter, DrawingSurface& pages, const QString& glyphFont);

// Display Staff on a window-like surface (the tool's --ops, pictures) and Print Staff.
void displayStaff(WindowSurface& window, const NeumeCatalogue& catalogue, const Chant& chant,
                  int chantNumber);
void printStaff(DrawingSurface& pages, const NeumeCatalogue& catalogue, const Chant& chant,
                int chantNumber);

}  // namespace chant

// The neumes last laid out on a display window, where they were drawn, and which of them
// the user selected with the mouse for copying.
//
// Positions are numbered from 1 in reading order (syllable by syllable, neume by neume);
// entries[p - 1] is position p. The display window turns mouse presses and releases into
// twips and calls pressAt / releaseAt, which toggle selections and return the positions
// whose selection marks the window must draw (in invert mode, so a second drawing
// removes a mark).
#pragma once

#include "model/records.h"

#include <QRectF>

#include <vector>

namespace chant {

struct ChantLayout;

struct DisplayedNeume {
    Neume neume;  // a copy of the neume taken when it was laid out
    float x = 0;  // where its glyph was drawn
    float y = 0;  // the top of its row
    bool selected = false;
};

struct DisplayedNeumeTable {
    std::vector<DisplayedNeume> entries;
    // True once a layout on a window filled the table.
    bool filled = false;
    // The position hit by the last press that hit one; 0 when the last press hit none.
    int selectionAnchor = 0;

    int count() const { return static_cast<int>(entries.size()); }
    bool hasPosition(int p) const { return p >= 1 && p <= count(); }
    DisplayedNeume& at(int p) { return entries[static_cast<size_t>(p - 1)]; }
    const DisplayedNeume& at(int p) const { return entries[static_cast<size_t>(p - 1)]; }
};

// Fills the table afresh from a layout of `chant` (every neume laid out, none selected),
// unless the layout has no neume: the table then stays as it was.
void fillFromLayout(DisplayedNeumeTable& table, const ChantLayout& layout, const Chant& chant);

// The position drawn at the column nearest to X in the row nearest to Y, or 0. Column
// and row are found independently, so a pointer nearest to a column that only another
// row has hits nothing.
int hitTest(const DisplayedNeumeTable& table, float X, float Y);

// A mouse press at (X, Y): toggles the neume hit and makes it the anchor of a drag.
// A press that hits nothing (or comes before any table was filled) changes no selection
// and clears the anchor, so that the release that follows changes nothing either.
// Returns the positions whose marks must be drawn.
std::vector<int> pressAt(DisplayedNeumeTable& table, float X, float Y);
// A mouse release at (X, Y): toggles the neumes after the anchor up to the one hit (or
// from the one hit up to the one before the anchor). Returns the positions to mark.
std::vector<int> releaseAt(DisplayedNeumeTable& table, float X, float Y);

// The selection mark of position p in twips: a 400 x 400 square whose top-left corner is
// 50 left of and 100 above the neume's position rounded to whole twips (halves to even).
QRectF selectionMarkRect(const DisplayedNeumeTable& table, int p);

// A whole number nearest to v, halves to the even neighbour.
float roundHalfEven(float v);

}  // namespace chant

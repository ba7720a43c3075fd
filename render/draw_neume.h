// Drawing one neume (its glyph, flag letters, detail and interval labels and, when asked,
// its notes) and one note on a drawing surface.
#pragma once

#include "model/records.h"

#include <QString>

namespace chant {

class DrawingSurface;
struct NeumeCatalogue;

// The details text and the intervals text drawn beside a neume's glyph.
struct NeumeLabelTexts {
    QString details;
    QString intervals;
};
NeumeLabelTexts neumeLabels(const Neume& neume, const NeumeCatalogue& catalogue);

// Draws `neume` with its glyph's top-left at (x, y). Row and page breaks move x and y;
// with drawNotes the notes are drawn 500 lower, 250 apart, and x ends after the last
// note's column. With letterBoxes each note gets a letter box (DrawingSurface::
// addLetterBox, at the note's x and 500 below the note's y) instead of its printed mark,
// one box per note in note order.
//
// Unless noWrap is set, a window grows before the glyph as it does before a note (when y
// lies within 1000 of its height: to y + 5000, at most 80000), so that a neume moved into
// a new row is never drawn below the drawing area. A glyph code outside 1..255 draws no
// glyph (its labels are still drawn).
void drawNeume(const Neume& neume, DrawingSurface& surface, const NeumeCatalogue& catalogue,
               float& x, float& y, bool noWrap, float rowHeight, bool drawNotes,
               bool letterBoxes);

// Draws one note as three short lines at (x, y): its relative-position symbol, the first
// letter of its length word and its mark (or its letter box). A relative position outside
// the vocabulary shows "?", a length outside it nothing; a mark outside 1..255 is not
// drawn (and gives an empty letter box).
void drawNote(const Note& note, DrawingSurface& surface, float& x, float& y, float rowHeight,
              bool noWrap, bool letterBoxes);

}  // namespace chant

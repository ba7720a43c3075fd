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
// addLetterBox) instead of its printed mark, one box per note in note order.
void drawNeume(const Neume& neume, DrawingSurface& surface, const NeumeCatalogue& catalogue,
               float& x, float& y, bool noWrap, float rowHeight, bool drawNotes,
               bool letterBoxes);

// Draws one note as three short lines at (x, y): its relative-position symbol, the first
// letter of its length word and its mark (or its letter box).
void drawNote(const Note& note, DrawingSurface& surface, float& x, float& y, float rowHeight,
              bool noWrap, bool letterBoxes);

}  // namespace chant

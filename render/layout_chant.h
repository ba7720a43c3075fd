// Setting a chant out on a display window or the printer: rows of syllable texts with
// their neumes (and, for the notes display, every neume's notes), the running neume
// number and the syllable number in the left margin, verse marks "v 1 " and phrase
// marks "[". A syllable keeps its neumes together in one row, and texts in a row stay
// apart (render/syllable_rows.h).
#pragma once

#include "model/records.h"

namespace chant {

class DrawingSurface;
struct NeumeCatalogue;
struct DisplayedNeumeTable;

// Draws `chant` on `surface` from y (every caller passes 0); on return y holds the top
// of the last row. On a window the surface is cleared, titled with the chant's full name
// and shown first, grows as rows need room (never beyond 80000 twips), and, when `table`
// is given and the chant has neumes, the table is filled afresh with every neume laid out
// and no selection. On the printer a heading "Chant fullname: ..." comes first, pages
// break below 15000, and the document is ended.
void layoutChant(DrawingSurface& surface, const NeumeCatalogue& catalogue, const Chant& chant,
                 float& y, bool drawNotes, DisplayedNeumeTable* table);

}  // namespace chant

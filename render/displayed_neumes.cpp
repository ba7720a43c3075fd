/*
 * Keeps a table of the neumes drawn on a window and turns mouse presses and releases into
 * selection toggles. fillFromLayout copies each laid-out neume with its position in reading order.
 * hitTest finds the nearest column and the nearest row separately and returns the position
 * standing at both. pressAt must come before releaseAt, since it sets the anchor that releaseAt
 * reads.
 */
#include "render/displayed_neumes.h"

#include "render/chant_layout.h"

#include <cmath>
#include <cstdlib>

namespace chant {

float roundHalfEven(float v) {
    // The default rounding mode rounds halves to the even neighbour.
    return std::nearbyint(v);
}

namespace {

// The value (x or y, as `coordinate` picks) nearest to `pointer`: a later position
// replaces the best only when strictly nearer than the best distance, which is kept
// rounded to whole twips.
template <typename Coordinate>
float nearestValue(const DisplayedNeumeTable& table, float pointer, Coordinate coordinate) {
    float best = 1000000;
    float value = 0;
    for (const DisplayedNeume& entry : table.entries) {
        const float distance = std::fabs(pointer - coordinate(entry));
        if (distance < best) {
            // Because best is kept rounded, a first entry at 10.4 leaves best at 10, so a later
            // entry at 10.2 does not replace it.
            best = roundHalfEven(distance);
            value = coordinate(entry);
        }
    }
    return value;
}

void toggle(DisplayedNeumeTable& table, int p, std::vector<int>& marks) {
    table.at(p).selected = !table.at(p).selected;
    marks.push_back(p);
}

}  // namespace

void fillFromLayout(DisplayedNeumeTable& table, const ChantLayout& layout, const Chant& chant) {
    const int total = layout.neumeCount();
    // An empty layout leaves entries, filled and the anchor untouched.
    if (total == 0)
        return;
    table.filled = true;
    table.entries.clear();
    table.entries.reserve(static_cast<size_t>(total));
    for (const LaidSyllable& syllable : layout.syllables) {
        for (const LaidNeume& neume : syllable.neumes)
            table.entries.push_back(DisplayedNeume{
                chant.syllable(syllable.number).neume(neume.number), neume.x, neume.y, false});
    }
}

int hitTest(const DisplayedNeumeTable& table, float X, float Y) {
    if (table.entries.empty())
        return 0;
    const float column = nearestValue(table, X, [](const DisplayedNeume& e) { return e.x; });
    const float row = nearestValue(table, Y, [](const DisplayedNeume& e) { return e.y; });
    // column and row are copied from entries, so exact float equality is met; with duplicate
    // positions the lowest number wins.
    for (int p = 1; p <= table.count(); ++p) {
        if (table.at(p).x == column && table.at(p).y == row)
            return p;
    }
    return 0;
}

std::vector<int> pressAt(DisplayedNeumeTable& table, float X, float Y) {
    std::vector<int> marks;
    if (!table.filled)
        return marks;
    // A miss still stores 0 here, which makes the following release do nothing.
    table.selectionAnchor = hitTest(table, X, Y);
    if (table.hasPosition(table.selectionAnchor))
        toggle(table, table.selectionAnchor, marks);
    return marks;
}

std::vector<int> releaseAt(DisplayedNeumeTable& table, float X, float Y) {
    std::vector<int> marks;
    const int r = hitTest(table, X, Y);
    const int anchor = table.selectionAnchor;
    if (!table.hasPosition(anchor) || !table.hasPosition(r))
        return marks;
    // Anchor 3, release 6 toggles 4..6; anchor 6, release 3 toggles 3..5; equal positions toggle
    // nothing, since the anchor was already toggled on press.
    const int first = anchor < r ? anchor + 1 : r;
    const int last = anchor < r ? r : anchor - 1;
    for (int k = first; k <= last; ++k)
        toggle(table, k, marks);
    return marks;
}

QRectF selectionMarkRect(const DisplayedNeumeTable& table, int p) {
    if (!table.hasPosition(p))
        return QRectF();
    const DisplayedNeume& e = table.at(p);
    // An x of 1000.5 rounds to 1000, so the square's left edge is 950.
    return QRectF(roundHalfEven(e.x) - 50, roundHalfEven(e.y) - 100, 400, 400);
}

}  // namespace chant

#include "render/displayed_neumes.h"

#include "entry/commands.h"
#include "model/prompter.h"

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

int hitTest(const DisplayedNeumeTable& table, float X, float Y) {
    if (table.entries.empty())
        return 0;
    const float column = nearestValue(table, X, [](const DisplayedNeume& e) { return e.x; });
    const float row = nearestValue(table, Y, [](const DisplayedNeume& e) { return e.y; });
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
    return QRectF(roundHalfEven(e.x) - 50, roundHalfEven(e.y) - 100, 400, 400);
}

bool collectSelectedNeumes(const DisplayedNeumeTable& table, Prompter& prompter,
                           std::vector<Neume>& copied) {
    copied.clear();
    for (const DisplayedNeume& entry : table.entries) {
        if (entry.selected)
            copied.push_back(entry.neume);
    }
    if (copied.empty()) {
        prompter.message(QStringLiteral("No neumes highlighted"), Buttons::Ok);
        return false;
    }
    return true;
}

CommandResult copyNeumes(EditContext& ctx, const DisplayedNeumeTable& table, bool displayRan,
                         std::vector<Neume>* copied) {
    CommandResult result;
    if (!displayRan) {
        ctx.prompter.message(QStringLiteral("Use the Display button, then select the neumes"),
                             Buttons::Ok);
        return result;
    }
    if (!ctx.store.current())
        return result;
    std::vector<Neume> gathered;
    const bool found = collectSelectedNeumes(table, ctx.prompter, gathered);
    if (copied)
        *copied = gathered;
    if (!found)
        return result;

    const bool wasDeferred = ctx.deferRefresh;
    ctx.deferRefresh = true;
    for (const Neume& neume : gathered) {
        Chant* chant = ctx.store.current();
        const int s = ctx.columns.selectedSyllable();
        if (!chant || !chant->hasSyllable(s))
            break;
        const int before = chant->syllable(s).neumeCount();
        addNeume(ctx);
        // Neume > Add appends a blank neume and selects it; it refuses (and beeps) when the
        // syllable is full. Only a neume it really appended is overwritten, so a refusal
        // never replaces a neume the user had.
        chant = ctx.store.current();
        if (!chant || !chant->hasSyllable(s) || chant->syllable(s).neumeCount() != before + 1)
            break;
        chant->syllable(s).neume(before + 1) = neume;
        result.changed = true;
    }
    ctx.deferRefresh = wasDeferred;
    result.refresh = Refresh::ShowChant;
    return result;
}

}  // namespace chant

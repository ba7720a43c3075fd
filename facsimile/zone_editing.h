// What the facsimile window does to a chant: pages added and removed, zones drawn, moved,
// resized and removed, and the zone found under a point. Plain functions over a chant, so
// that each runs as one step of the undo history.
#pragma once

#include "model/records.h"

#include <QRect>
#include <QPoint>

#include <optional>
#include <vector>

namespace chant {

// What a zone belongs to: syllable `syllable` (1-based) or, when `neume` is not 0, that
// syllable's neume `neume`.
struct ZoneOwner {
    int syllable = 0;
    int neume = 0;

    bool operator==(const ZoneOwner&) const = default;
};

struct PlacedZone {
    ZoneOwner owner;
    ImageZone zone;
};

// The zone of `owner`, or nullptr when the chant has no such syllable or neume.
const ImageZone* zoneOf(const Chant& chant, const ZoneOwner& owner);
ImageZone* zoneOf(Chant& chant, const ZoneOwner& owner);

// Every zone on page `page` (1-based), syllables before their neumes, in the chant's order.
std::vector<PlacedZone> zonesOnPage(const Chant& chant, int page);

// The zone under `point` (image pixels) on page `page`: a neume's zone before its
// syllable's (it lies inside it), the smallest when several hold the point.
std::optional<PlacedZone> zoneAt(const Chant& chant, int page, QPoint point);

// The smallest zone made by drawing or resizing, in image pixels each way.
inline constexpr int kMinZoneSide = 4;

// The rectangle of a zone, and a zone of a rectangle on page `page`, cut to the page's
// size when that is known. None when the rectangle misses the page or what is left of it
// is smaller than kMinZoneSide either way (a stray drag in the margin changes nothing).
QRect rectOf(const ImageZone& zone);
std::optional<ImageZone> zoneOfRect(const QRect& rect, int page, const FacsimilePage& onPage);

// Ties `owner` to `zone`; false when there is no such syllable or neume, or no such page.
bool setZone(Chant& chant, const ZoneOwner& owner, const ImageZone& zone);
// Takes the zone of `owner` away; false when it had none.
bool removeZone(Chant& chant, const ZoneOwner& owner);

// Adds pages at the end; at most kMaxCount pages in all. Returns how many were added.
int addPages(Chant& chant, const std::vector<FacsimilePage>& pages);
// Removes page `page` with every zone on it; the zones of later pages keep their pages.
bool removePage(Chant& chant, int page);
// Takes the chant's pages and every zone of its syllables and neumes away.
void clearFacsimile(Chant& chant);

}  // namespace chant

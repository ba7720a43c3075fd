/*
 * Reads and edits the image zones carried by a Chant's syllables and neumes, and the facsimile
 * pages they point into. A ZoneOwner names a syllable by number and a neume within it, neume 0
 * meaning the syllable's own zone; zoneOf resolves it, and setZone and removeZone write through
 * it. Pages count from 1, so removing one renumbers or clears the zones that refer to it or later
 * pages.
 */
#include "facsimile/zone_editing.h"

#include "facsimile/facsimile_limits.h"

#include <algorithm>

namespace chant {

const ImageZone* zoneOf(const Chant& chant, const ZoneOwner& owner) {
    // Null for a syllable or neume number the chant does not have.
    if (!chant.hasSyllable(owner.syllable))
        return nullptr;
    const Syllable& syllable = chant.syllable(owner.syllable);
    if (owner.neume == 0)
        return &syllable.zone;
    return syllable.hasNeume(owner.neume) ? &syllable.neume(owner.neume).zone : nullptr;
}

ImageZone* zoneOf(Chant& chant, const ZoneOwner& owner) {
    // Reuses the const lookup and casts the result back, the chant here being mutable.
    return const_cast<ImageZone*>(zoneOf(static_cast<const Chant&>(chant), owner));
}

// Syllables and neumes count from 1; a syllable's zone comes before its neumes'. A page below 1
// lists nothing.
std::vector<PlacedZone> zonesOnPage(const Chant& chant, int page) {
    std::vector<PlacedZone> zones;
    for (int s = 1; s <= chant.syllableCount(); ++s) {
        const Syllable& syllable = chant.syllable(s);
        if (syllable.zone.page == page && page > 0)
            zones.push_back({{s, 0}, syllable.zone});
        for (int n = 1; n <= syllable.neumeCount(); ++n) {
            if (syllable.neume(n).zone.page == page && page > 0)
                zones.push_back({{s, n}, syllable.neume(n).zone});
        }
    }
    return zones;
}

std::optional<PlacedZone> zoneAt(const Chant& chant, int page, QPoint point) {
    std::optional<PlacedZone> found;
    qint64 foundArea = 0;
    for (const PlacedZone& placed : zonesOnPage(chant, page)) {
        if (!rectOf(placed.zone).contains(point))
            continue;
        const qint64 area = qint64(placed.zone.width) * placed.zone.height;
        // Smallest area wins; on equal areas a neume's zone replaces the one found before it.
        if (!found || area < foundArea || (area == foundArea && placed.owner.neume > 0)) {
            found = placed;
            foundArea = area;
        }
    }
    return found;
}

QRect rectOf(const ImageZone& zone) {
    return QRect(zone.x, zone.y, zone.width, zone.height);
}

std::optional<ImageZone> zoneOfRect(const QRect& rect, int page, const FacsimilePage& onPage) {
    // Normalised so a rectangle dragged up or left gets positive sizes before clipping.
    QRect r = rect.normalized();
    // With the page's size unknown, only the kMaxImagePixels square bounds the zone.
    if (onPage.width > 0 && onPage.height > 0)
        r = r.intersected(QRect(0, 0, onPage.width, onPage.height));
    else
        r = r.intersected(QRect(0, 0, kMaxImagePixels, kMaxImagePixels));
    // A rectangle too small after clipping, including one wholly off the page, gives no zone.
    if (r.width() < kMinZoneSide || r.height() < kMinZoneSide)
        return std::nullopt;
    ImageZone zone;
    zone.page = static_cast<qint16>(page);
    zone.x = r.x();
    zone.y = r.y();
    zone.width = r.width();
    zone.height = r.height();
    return zone;
}

bool setZone(Chant& chant, const ZoneOwner& owner, const ImageZone& zone) {
    ImageZone* target = zoneOf(chant, owner);
    // The owner must exist and the page lie in 1..pages.size().
    if (!target || zone.page < 1 || zone.page > static_cast<int>(chant.facsimile.pages.size()))
        return false;
    *target = zone;
    return true;
}

bool removeZone(Chant& chant, const ZoneOwner& owner) {
    ImageZone* target = zoneOf(chant, owner);
    // False, with nothing changed, when there was no zone to remove.
    if (!target || !target->isSet())
        return false;
    *target = ImageZone{};
    return true;
}

int addPages(Chant& chant, const std::vector<FacsimilePage>& pages) {
    int added = 0;
    for (const FacsimilePage& page : pages) {
        // Stops at kMaxCount pages; the return counts how many were added, the rest dropped.
        if (chant.facsimile.pages.size() >= static_cast<size_t>(kMaxCount))
            break;
        chant.facsimile.pages.push_back(page);
        ++added;
    }
    return added;
}

bool removePage(Chant& chant, int page) {
    if (page < 1 || page > static_cast<int>(chant.facsimile.pages.size()))
        return false;
    chant.facsimile.pages.erase(chant.facsimile.pages.begin() + (page - 1));
    // Example: removing page 2 of 4 clears zones on 2 and moves zones on 3 and 4 to 2 and 3.
    auto renumber = [page](ImageZone& zone) {
        if (zone.page == page)
            zone = ImageZone{};
        else if (zone.page > page)
            --zone.page;
    };
    for (Syllable& syllable : chant.syllables) {
        renumber(syllable.zone);
        for (Neume& neume : syllable.neumes)
            renumber(neume.zone);
    }
    // The manifest goes with the last page.
    if (chant.facsimile.pages.empty())
        chant.facsimile.manifest.clear();
    return true;
}

void clearFacsimile(Chant& chant) {
    chant.facsimile = Facsimile{};
    // Every zone is reset too, as no page is left for it to point at.
    for (Syllable& syllable : chant.syllables) {
        syllable.zone = ImageZone{};
        for (Neume& neume : syllable.neumes)
            neume.zone = ImageZone{};
    }
}

}  // namespace chant

/*
 * Reads the `<facsimile>` part of an MEI file and ties its pages and zones to the imported chants.
 * read() runs at each `<facsimile>` start and hands each `<surface>` to surface(), which records
 * the page and passes its `<zone>` elements to zone(), where they are kept by xml:id. link()
 * records each @facs reference of a syllable or neume while the notation is read. attach() runs
 * last, giving each chant its pages and setting its zones with page numbers. Surfaces, zones and
 * links build up across calls, so attach must follow all reading; warn_ reports problems with
 * their line.
 */
#include "interchange/mei_facsimile.h"

#include "facsimile/facsimile_file.h"
#include "syntax/message_text.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>

namespace chant {

namespace {

struct MeiFacsimileTexts {
    Q_DECLARE_TR_FUNCTIONS(chant::MeiFacsimile)
};

// The namespace of the xml:id attribute, through which zones are looked up.
const QString kXmlNamespace = QStringLiteral("http://www.w3.org/XML/1998/namespace");

QString xmlId(const QXmlStreamReader& xml) {
    return xml.attributes().value(kXmlNamespace, QStringLiteral("id")).toString();
}

// A coordinate or size: a whole number of pixels ("812", "812.4", "6000px"), within bounds.
std::optional<qint32> pixels(QStringView value) {
    // An optional plus, one to seven digits, a dropped fraction and an optional "px". So "812.4"
    // gives 812 and "6000px" gives 6000, while "-3" or "1e3" give nothing. Seven digits keep
    // toLongLong in range before the kMaxImagePixels check.
    static const QRegularExpression number(QStringLiteral("^\\+?(\\d{1,7})(\\.\\d+)?(px)?$"));
    const QRegularExpressionMatch match = number.match(value.trimmed().toString());
    if (!match.hasMatch())
        return std::nullopt;
    const qint64 n = match.captured(1).toLongLong();
    if (n > kMaxImagePixels)
        return std::nullopt;
    return static_cast<qint32>(n);
}

}  // namespace

MeiFacsimile::MeiFacsimile(const QString& folder, std::function<void(int, const QString&)> warn)
    : folder_(folder), warn_(std::move(warn)) {}

bool MeiFacsimile::read(QXmlStreamReader& xml, const std::function<bool()>& next,
                        const std::function<int()>& depth) {
    // This facsimile's index is stored in each of its surfaces, so attach can find their owner and
    // manifest.
    const int facsimile = static_cast<int>(facsimileIds_.size());
    facsimileIds_.push_back(xmlId(xml));
    // Ids and manifests grow together, so one index serves both.
    manifests_.emplace_back();
    const int level = depth();
    while (next()) {
        // The loop ends at the first end element that takes depth below the `<facsimile>`'s own
        // level.
        if (xml.isEndElement() && depth() < level)
            return true;
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"surface") {
            if (surfaces_.size() >= static_cast<size_t>(kMaxCount)) {
                warn_(static_cast<int>(xml.lineNumber()),
                      MeiFacsimileTexts::tr("more than %1 surfaces: left out").arg(kMaxCount));
                // Surfaces over the cap are skipped; their zones are not read, since only
                // surface() reads zones.
                continue;
            }
            Surface s;
            s.facsimile = facsimile;
            // Pushed before surface() is called, because surface() fills the last element and
            // takes its index as the size minus one.
            surfaces_.push_back(s);
            surface(xml, next, depth);
        } else if (xml.name() == u"graphic" &&
                   xml.attributes().value(QStringLiteral("mimetype")) ==
                       u"application/ld+json") {
            // Graphics inside surfaces are read by surface(), so this only sees others; when there
            // are several, the last one's target is kept.
            manifests_[static_cast<size_t>(facsimile)] =
                xml.attributes().value(QStringLiteral("target")).toString();
        }
    }
    return !xml.hasError();
}

void MeiFacsimile::surface(QXmlStreamReader& xml, const std::function<bool()>& next,
                           const std::function<int()>& depth) {
    const int index = static_cast<int>(surfaces_.size()) - 1;
    FacsimilePage& page = surfaces_.back().page;
    const QXmlStreamAttributes a = xml.attributes();
    // The label is capped at 200 characters, and @n is used when @label is empty.
    page.label = a.value(QStringLiteral("label")).toString().left(200);
    if (page.label.isEmpty())
        page.label = a.value(QStringLiteral("n")).toString().left(200);
    const auto lrx = pixels(a.value(QStringLiteral("lrx")));
    const auto lry = pixels(a.value(QStringLiteral("lry")));
    // The surface's size is taken only when both lower-right values are valid pixel numbers.
    if (lrx && lry) {
        page.width = *lrx;
        page.height = *lry;
    }
    const int level = depth();
    while (next()) {
        if (xml.isEndElement() && depth() < level)
            return;
        if (!xml.isStartElement())
            continue;
        // A graphic without a target leaves the image empty, so a later graphic may still give it.
        if (xml.name() == u"graphic" && page.image.isEmpty()) {
            const QXmlStreamAttributes g = xml.attributes();
            const QString target = g.value(QStringLiteral("target")).toString();
            if (!target.isEmpty())
                page.image = resolvedImageLocation(target, folder_);
            const auto width = pixels(g.value(QStringLiteral("width")));
            const auto height = pixels(g.value(QStringLiteral("height")));
            // The graphic's size is used only when the surface gave none.
            if (page.width == 0 && width && height) {
                page.width = *width;
                page.height = *height;
            }
        } else if (xml.name() == u"zone") {
            zone(xml, index);
        }
    }
}

void MeiFacsimile::zone(QXmlStreamReader& xml, int surface) {
    const int line = static_cast<int>(xml.lineNumber());
    const QString id = xmlId(xml);
    const QXmlStreamAttributes a = xml.attributes();
    const auto ulx = pixels(a.value(QStringLiteral("ulx")));
    const auto uly = pixels(a.value(QStringLiteral("uly")));
    const auto lrx = pixels(a.value(QStringLiteral("lrx")));
    const auto lry = pixels(a.value(QStringLiteral("lry")));
    // A zone without an id is dropped silently, before its rectangle is even checked.
    if (id.isEmpty())
        return;  // nothing can point at it
    // Width and height must be positive: ulx 10 with lrx 10 is refused.
    if (!ulx || !uly || !lrx || !lry || *lrx <= *ulx || *lry <= *uly) {
        warn_(line, MeiFacsimileTexts::tr("zone \"%1\" has no rectangle of whole pixels: left out")
                        .arg(shownText(id)));
        return;
    }
    if (zones_.size() >= 4'000'000)
        return;
    // Kept as origin and size with page 0; attach sets the page later. ulx 100, uly 50, lrx 300,
    // lry 90 gives 100, 50, 200, 40.
    zones_.insert(id, Zone{surface, ImageZone{*ulx, *uly, *lrx - *ulx, *lry - *uly, 0}});
}

void MeiFacsimile::link(size_t chant, int syllable, int neume, const QString& facs, int line) {
    // Only the first of several space-separated references counts, without its '#': "#z12 #z13"
    // gives "z12".
    QString id = facs.trimmed().section(QLatin1Char(' '), 0, 0);
    if (id.startsWith(QLatin1Char('#')))
        id.remove(0, 1);
    if (!id.isEmpty())
        links_.push_back({chant, syllable, neume, id, line});
}

void MeiFacsimile::attach(std::vector<Chant>& chants, bool writtenByUs) {
    // A file with neither surfaces nor references leaves the chants untouched and gives no
    // warning.
    if (surfaces_.empty() && links_.empty())
        return;
    // The chant each <facsimile> belongs to: ours name it, one chant takes them all.
    std::vector<int> owner(facsimileIds_.size(), -1);
    for (size_t f = 0; f < facsimileIds_.size(); ++f) {
        const QString& id = facsimileIds_[f];
        bool ok = false;
        // When writtenByUs, an id "f2" names chant 2 (index 1); otherwise a lone chant owns every
        // facsimile. Any other facsimile stays unowned, at -1.
        const int n = id.startsWith(QLatin1Char('f')) ? id.mid(1).toInt(&ok) : 0;
        if (writtenByUs && ok && n >= 1 && n <= static_cast<int>(chants.size()))
            owner[f] = n - 1;
        else if (chants.size() == 1)
            owner[f] = 0;
    }
    // Each chant's pages: the surfaces its <facsimile> holds, then those its zones lie on.
    std::vector<std::vector<int>> pagesOf(chants.size());
    // A page is added once per chant, and no more than kMaxCount pages are kept.
    auto addPage = [&](size_t chant, int surface) {
        std::vector<int>& pages = pagesOf[chant];
        if (std::find(pages.begin(), pages.end(), surface) == pages.end() &&
            pages.size() < static_cast<size_t>(kMaxCount))
            pages.push_back(surface);
    };
    // A chant's own surfaces come first, in file order; surfaces reached only through its zones
    // follow.
    for (size_t s = 0; s < surfaces_.size(); ++s) {
        const int f = owner[static_cast<size_t>(surfaces_[s].facsimile)];
        if (f >= 0)
            addPage(static_cast<size_t>(f), static_cast<int>(s));
    }
    int unknownZones = 0;
    for (const Link& link : links_) {
        const auto zone = zones_.constFind(link.zone);
        if (zone == zones_.constEnd()) {
            // The first 20 unknown zone references are warned one by one; the rest are summed in
            // one warning after the loop.
            if (++unknownZones <= 20)
                warn_(link.line,
                      MeiFacsimileTexts::tr("@facs points at \"%1\", which is no zone of the "
                                            "facsimile: left out")
                          .arg(shownText(link.zone)));
            continue;
        }
        if (link.chant < chants.size())
            addPage(link.chant, zone->surface);
    }
    if (unknownZones > 20)
        warn_(
            0,
            MeiFacsimileTexts::tr("and %1 more @facs pointing at no zone").arg(unknownZones - 20));

    std::vector<bool> used(surfaces_.size(), false);
    for (size_t c = 0; c < chants.size(); ++c) {
        Facsimile& facsimile = chants[c].facsimile;
        for (int s : pagesOf[c]) {
            facsimile.pages.push_back(surfaces_[static_cast<size_t>(s)].page);
            used[static_cast<size_t>(s)] = true;
            // The manifest comes from the facsimile of the chant's first page that has a non-empty
            // one.
            if (facsimile.manifest.isEmpty())
                facsimile.manifest =
                    manifests_[static_cast<size_t>(surfaces_[static_cast<size_t>(s)].facsimile)];
        }
    }
    for (const Link& link : links_) {
        const auto zone = zones_.constFind(link.zone);
        if (zone == zones_.constEnd() || link.chant >= chants.size())
            continue;
        Chant& chant = chants[link.chant];
        const std::vector<int>& pages = pagesOf[link.chant];
        // The page number is the surface's 1-based place in this chant's pages: the third entry
        // gives page 3.
        const auto at = std::find(pages.begin(), pages.end(), zone->surface);
        // References whose surface is not among the chant's pages, or whose syllable is absent,
        // are skipped.
        if (at == pages.end() || !chant.hasSyllable(link.syllable))
            continue;
        ImageZone rect = zone->rect;
        rect.page = static_cast<qint16>(at - pages.begin() + 1);
        Syllable& syllable = chant.syllable(link.syllable);
        // Neume 0 means the syllable itself; a neume the syllable does not have is skipped
        // silently.
        if (link.neume == 0)
            syllable.zone = rect;
        else if (syllable.hasNeume(link.neume))
            syllable.neume(link.neume).zone = rect;
    }
    // Surfaces on no chant's page list, such as those of unowned facsimiles, are counted and
    // reported once.
    const auto unused = std::count(used.begin(), used.end(), false);
    if (unused > 0)
        warn_(0,
              unused == 1
                  ? MeiFacsimileTexts::tr("1 surface of the facsimile tied to no chant: left out")
                  : MeiFacsimileTexts::tr("%1 surfaces of the facsimile tied to no chant: left "
                                          "out")
                        .arg(unused));
}

}  // namespace chant

// The facsimile part of an MEI file read back into chants: each <surface> of a <facsimile>
// a page (its <graphic> the image, @label its name, @lrx/@lry or the graphic's size its
// size), each <zone> a rectangle, and @facs on a <syllable> or <neume> the zone tied to
// it. A chant's pages are those of the <facsimile> our export wrote for it (xml:id "fN"
// for chant N), else those its zones lie on, in the file's order; a file of one chant takes
// every page. A <graphic> of the <facsimile> itself with the mimetype
// "application/ld+json" is the IIIF manifest the pages came from.
#pragma once

#include "files/reader_messages.h"
#include "model/records.h"

#include <QHash>
#include <QString>
#include <QXmlStreamReader>

#include <functional>
#include <vector>

namespace chant {

class MeiFacsimile {
public:
    // Image paths in the file are relative to `folder`, the MEI file's folder.
    MeiFacsimile(const QString& folder, std::function<void(int line, const QString&)> warn);

    // Reads the <facsimile> element `xml` stands at up to its end, through `next` (which
    // reads one token within the reader's bounds and returns false at the end or on an
    // error) and `depth` (the depth of elements it counts). False on an error of the XML.
    bool read(QXmlStreamReader& xml, const std::function<bool()>& next,
              const std::function<int()>& depth);

    // Notes @facs of syllable `syllable` (1-based) of chant `chant` (0-based in the file),
    // or of its neume `neume` (1-based; 0: the syllable itself).
    void link(size_t chant, int syllable, int neume, const QString& facs, int line);

    // Gives the chants their pages and zones; what cannot be placed is warned about.
    void attach(std::vector<Chant>& chants, bool writtenByUs);

private:
    struct Surface {
        FacsimilePage page;
        int facsimile = 0;  // which <facsimile> of the file holds it (0-based)
    };
    struct Zone {
        int surface = 0;
        ImageZone rect;  // page not yet set
    };
    struct Link {
        size_t chant = 0;
        int syllable = 0;
        int neume = 0;
        QString zone;
        int line = 0;
    };

    void surface(QXmlStreamReader& xml, const std::function<bool()>& next,
                 const std::function<int()>& depth);
    void zone(QXmlStreamReader& xml, int surface);

    QString folder_;
    std::function<void(int, const QString&)> warn_;
    std::vector<QString> facsimileIds_;
    std::vector<QString> manifests_;  // of each <facsimile>
    std::vector<Surface> surfaces_;
    QHash<QString, Zone> zones_;
    std::vector<Link> links_;
};

}  // namespace chant

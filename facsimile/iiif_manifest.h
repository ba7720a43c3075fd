// The pages of a IIIF Presentation manifest (versions 2 and 3), as libraries publish their
// manuscripts: each canvas becomes a facsimile page with its label, its size and the
// address of its image.
#pragma once

#include "model/records.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace chant {

// The largest manifest read: 64 MiB (a manifest of a thousand pages takes a few MB).
inline constexpr qint64 kMaxManifestBytes = qint64(64) << 20;

struct IiifManifest {
    QString label;  // the manuscript's name as the manifest gives it
    std::vector<FacsimilePage> pages;
};

// Reads the manifest held in `json` (from `source`, a file or URL named in messages). On
// failure `error` says why ("source: not a IIIF manifest: ...") and false is returned.
// A canvas without an image is left out; when none has one, the manifest is refused.
bool parseIiifManifest(const QByteArray& json, const QString& source, IiifManifest& manifest,
                       QString* error);

// The address of a page's image at most `longestSide` pixels on its longer side, for a
// IIIF Image API address (".../full/full/0/default.jpg" or ".../full/max/0/default.jpg"),
// so that a large page comes in a size a window shows; any other address as it is.
QString iiifImageOfSize(const QString& image, int longestSide);

}  // namespace chant

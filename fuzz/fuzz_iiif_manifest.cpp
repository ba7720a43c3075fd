// libFuzzer target for the IIIF manifest reader, which reads what a web server sends. Any
// input must be either refused with one message (naming the source; short and printable)
// or read to at least one page, each with an http(s) image and a size within bounds; what
// is kept is bounded by the input (no page or text made out of nothing). libFuzzer's
// -timeout and -rss_limit_mb catch a hang and unbounded memory.
#include "facsimile/facsimile_file.h"
#include "facsimile/iiif_manifest.h"

#include "safe_message.h"

#include <cstdint>
#include <cstdlib>

using namespace chant;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString source = QStringLiteral("https://iiif.example.org/fuzz/manifest.json");
    IiifManifest manifest;
    QString error;
    if (!parseIiifManifest(bytes, source, manifest, &error)) {
        if (!manifest.pages.empty() || !error.startsWith(source + QLatin1Char(':')) ||
            !safeToPrint(error))
            std::abort();
        return 0;
    }
    if (manifest.pages.empty() || manifest.pages.size() > size || manifest.label.size() > 200)
        std::abort();
    // Each page's texts come out of the input; an image given by its service gains the
    // Image API's ending.
    qsizetype kept = 0;
    for (const FacsimilePage& page : manifest.pages) {
        if (!isImageUrl(page.image) || page.label.size() > 200 || page.width < 0 ||
            page.height < 0 || page.width > kMaxImagePixels || page.height > kMaxImagePixels)
            std::abort();
        kept += page.image.size() + page.label.size();
        const QString sized = iiifImageOfSize(page.image, 1600);
        if (sized.size() > page.image.size() + 16)
            std::abort();
    }
    if (kept > 2 * static_cast<qsizetype>(size) +
                   64 * static_cast<qsizetype>(manifest.pages.size()))
        std::abort();
    return 0;
}

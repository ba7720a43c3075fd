// Reading a page image within bounds: the picture comes at most kMaxDecodedPixels large
// (a larger page is read scaled down as it is read, never whole), a page of more than
// kMaxPagePixels is refused before anything is decoded, a file that ends before its
// picture does is said to be incomplete, and reading stops when asked.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <atomic>

class QIODevice;

namespace chant {

// The most pixels of a page held decoded: a 6,000 × 8,000 scan comes whole, a larger one
// at a fraction of its size (a 20,000 × 20,000 page at a third).
inline constexpr qint64 kMaxDecodedPixels = qint64(48) * 1000 * 1000;
// The largest page opened at all, in pixels.
inline constexpr qint64 kMaxPagePixels = qint64(1000) * 1000 * 1000;

struct DecodedPage {
    QImage image;      // null when the page cannot be had
    QSize fullSize;    // the page's own size in pixels; image may be smaller
    QString problem;   // why there is no image
    QString warning;   // something to say of the image there is (that it is incomplete)
};

// Reads the image on `device` (open for reading). `stop`, when set, ends the reading
// early (the result is then null without a problem). `maxDecodedPixels` bounds the
// picture made.
DecodedPage decodePage(QIODevice& device, const std::atomic_bool* stop = nullptr,
                       qint64 maxDecodedPixels = kMaxDecodedPixels);

}  // namespace chant

// A page image kept in tiles at several sizes, so that a 6,000 × 8,000 pixel page pans
// and zooms smoothly: each paint draws only the tiles in view, from the size nearest
// above the one shown (never more than twice as many pixels as the screen shows).
#pragma once

#include <QImage>
#include <QRectF>
#include <QSize>

#include <atomic>
#include <vector>

class QPainter;

namespace chant {

class TiledImage {
public:
    static constexpr int kTileSize = 512;

    TiledImage() = default;
    // Cuts `image` into tiles and makes the smaller sizes (each half the one before, down to
    // one tile). Takes a while for a large page: made away from the window's thread.
    // `fullSize` is the page's own size when `image` is a smaller picture of it (a large
    // page read scaled down); `stop`, when it is set, leaves the image null early.
    explicit TiledImage(const QImage& image, QSize fullSize = QSize(),
                        const std::atomic_bool* stop = nullptr);

    bool isNull() const { return levels_.empty(); }
    // The page's size, in the pixels zones are given in.
    QSize size() const { return size_; }
    // The bytes its tiles take.
    qint64 byteCount() const { return bytes_; }

    // Draws the image scaled by `scale` (screen pixels a pixel of the image) with its top
    // left corner at `origin`, only where it meets `exposed` (screen pixels).
    void draw(QPainter& painter, QPointF origin, qreal scale, const QRectF& exposed) const;

    // The picture of `part` of the image (in its pixels) at most `longestSide` pixels on its
    // longer side.
    QImage excerpt(const QRect& part, int longestSide) const;

private:
    struct Level {
        qreal scale = 1;  // of the full image
        QSize size;
        int columns = 0;
        int rows = 0;
        std::vector<QImage> tiles;  // row by row
    };

    QSize size_;
    qint64 bytes_ = 0;
    std::vector<Level> levels_;  // levels_[0] the full size
};

}  // namespace chant

/*
 * Builds a pyramid of tiled copies of a page image and paints from it. The constructor cuts the
 * image into 512-pixel tiles, then halves it and repeats until a level fits in one tile,
 * levels_[0] being the largest. draw picks one level for the requested scale and paints only the
 * tiles meeting the exposed area, and excerpt reuses draw to render part of the page into a new
 * image.
 */
#include "facsimile/ui/tiled_image.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace chant {

TiledImage::TiledImage(const QImage& image, QSize fullSize, const std::atomic_bool* stop) {
    if (image.isNull())
        return;
    size_ = fullSize.isValid() && !fullSize.isEmpty() ? fullSize : image.size();
    QImage current = image.convertToFormat(QImage::Format_RGB32);
    // Level 0's scale against the page: a 3000-pixel-wide image of a 6000-pixel page starts at
    // 0.5.
    qreal scale = static_cast<qreal>(image.width()) / size_.width();
    auto stopped = [stop] { return stop && stop->load(std::memory_order_relaxed); };
    while (true) {
        Level level;
        level.scale = scale;
        level.size = current.size();
        // Rounded up, so edge tiles are narrower: 6000 pixels make 12 columns, the last 368 wide.
        level.columns = (current.width() + kTileSize - 1) / kTileSize;
        level.rows = (current.height() + kTileSize - 1) / kTileSize;
        level.tiles.reserve(static_cast<size_t>(level.columns) * static_cast<size_t>(level.rows));
        for (int r = 0; r < level.rows; ++r) {
            // Checked once per row; when stopped, every level is discarded so the result reports
            // isNull.
            if (stopped()) {
                levels_.clear();
                bytes_ = 0;
                return;
            }
            for (int c = 0; c < level.columns; ++c) {
                level.tiles.push_back(
                    current.copy(c * kTileSize, r * kTileSize,
                                 std::min(kTileSize, current.width() - c * kTileSize),
                                 std::min(kTileSize, current.height() - r * kTileSize)));
                bytes_ += level.tiles.back().sizeInBytes();
            }
        }
        levels_.push_back(std::move(level));
        // Example: 6000 × 8000 halves to 3000 × 4000, 1500 × 2000, 750 × 1000 and 375 × 500, five
        // levels in all.
        if (current.width() <= kTileSize && current.height() <= kTileSize)
            break;
        // max(1, ...) keeps a short side from reaching zero; the level scale halves with the size.
        current = current.scaled(std::max(1, current.width() / 2), std::max(1, current.height() / 2),
                                 Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        scale /= 2;
    }
}

void TiledImage::draw(QPainter& painter, QPointF origin, qreal scale,
                      const QRectF& exposed) const {
    if (levels_.empty() || scale <= 0)
        return;
    // The smallest size that still has at least as many pixels as the screen shows.
    const Level* level = &levels_.front();
    // Levels fall in scale, so the last one still at or above the request is the smallest with
    // enough pixels; scales 1, 0.5, 0.25 and a request of 0.3 choose 0.5. If level 0 is below the
    // request, it is used enlarged.
    for (const Level& candidate : levels_) {
        if (candidate.scale >= scale)
            level = &candidate;
    }
    // Screen pixels a pixel of this level.
    const qreal factor = scale / level->scale;
    // At factor 0.6 a 512-pixel tile covers 307.2 screen pixels.
    const qreal tileOnScreen = kTileSize * factor;
    // Only tiles whose span meets the exposed area are visited, clamped to the level's grid.
    const int firstColumn = std::max(0, static_cast<int>(std::floor((exposed.left() - origin.x()) / tileOnScreen)));
    const int lastColumn = std::min(level->columns - 1,
                                    static_cast<int>(std::floor((exposed.right() - origin.x()) / tileOnScreen)));
    const int firstRow = std::max(0, static_cast<int>(std::floor((exposed.top() - origin.y()) / tileOnScreen)));
    const int lastRow = std::min(level->rows - 1,
                                 static_cast<int>(std::floor((exposed.bottom() - origin.y()) / tileOnScreen)));
    for (int r = firstRow; r <= lastRow; ++r) {
        for (int c = firstColumn; c <= lastColumn; ++c) {
            const QImage& tile = level->tiles[static_cast<size_t>(r * level->columns + c)];
            // Whole screen pixels on both sides, so that neighbouring tiles meet without a seam.
            const QPointF topLeft(origin.x() + c * tileOnScreen, origin.y() + r * tileOnScreen);
            const QPointF bottomRight(topLeft.x() + tile.width() * factor,
                                      topLeft.y() + tile.height() * factor);
            // Each edge is rounded on its own with the far one inclusive: tile 1 at factor 0.6
            // covers 307 to 613 and tile 2 starts at 614.
            const QRect target(QPoint(qRound(topLeft.x()), qRound(topLeft.y())),
                               QPoint(qRound(bottomRight.x()) - 1, qRound(bottomRight.y()) - 1));
            painter.drawImage(target, tile);
        }
    }
}

QImage TiledImage::excerpt(const QRect& part, int longestSide) const {
    if (levels_.empty() || part.isEmpty())
        return QImage();
    const QRect inside = part.intersected(QRect(QPoint(0, 0), size_));
    if (inside.isEmpty())
        return QImage();
    // Never enlarges: a 1000 × 400 part with longestSide 200 gives scale 0.2 and a 200 × 80
    // picture, while a smaller part keeps scale 1.
    const qreal wanted = static_cast<qreal>(longestSide) / std::max(inside.width(), inside.height());
    const qreal scale = std::min<qreal>(1, wanted);
    QImage picture(std::max(1, qRound(inside.width() * scale)),
                   std::max(1, qRound(inside.height() * scale)), QImage::Format_RGB32);
    // A new QImage's pixels are uninitialised, so it is filled before the tiles go over it.
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Shifted so the part's top left lands at the picture's 0,0, the whole picture being the
    // exposed area.
    draw(painter, QPointF(-inside.x() * scale, -inside.y() * scale), scale,
         QRectF(QPointF(0, 0), picture.size()));
    return picture;
}

}  // namespace chant

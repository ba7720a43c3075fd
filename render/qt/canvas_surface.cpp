/*
 * Keeps the window's picture as a column of grey image bands, each made and given its own painter
 * only when something is first drawn into it. Drawing arrives through paintRows, which picks the
 * bands a row range crosses and hands each band's painter to the callback. Every band painter is
 * shifted so that it takes whole-surface pixel coordinates. Reading the picture, resizing and
 * clearing each end every open painter first, so no band is read or refilled while its painter is
 * still open. The painters are made again on the next draw.
 */
#include "render/qt/canvas_surface.h"

#include <QPainter>

#include <cmath>

namespace chant {

namespace {

QImage greyImage(QSize size, qreal dpi) {
    QImage image(size, QImage::Format_Grayscale8);
    // Qt keeps resolution in dots per meter: 96 dpi / 0.0254 is about 3779.5, stored as 3780.
    const int dotsPerMeter = qRound(dpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    return image;
}

}  // namespace

CanvasSurface::CanvasSurface(float widthTwips, float heightTwips, qreal dpi)
    : width_(widthTwips),
      height_(qBound(1.0f, heightTwips, kMaxHeight)), dpi_(dpi) {
    area_ = QSize(pixelsFor(width_), pixelsFor(height_));
    // A 1x1 image at the surface's dpi lends its resolution to the font metrics without holding
    // any picture.
    metricsImage_ = greyImage(QSize(1, 1), dpi_);
    setMetricsDevice(&metricsImage_);
    // The vector is sized for the largest height up front, with every band still null, so
    // setHeight never has to resize it. For example, 1000 rows give (1000 + 127) / 128 = 8 bands.
    bands_.resize(static_cast<size_t>((pixelsFor(kMaxHeight) + kBandRows - 1) / kBandRows));
}

CanvasSurface::~CanvasSurface() { endPainting(); }

int CanvasSurface::pixelsFor(float length) const {
    // Rounds up and never gives less than one pixel: at 15 twips a pixel, 100 twips is 6.67 and
    // becomes 7.
    return qMax(1, static_cast<int>(std::ceil(twips::toPixels(length, dpi_))));
}

QPainter& CanvasSurface::painterOf(int index) {
    Band& band = bands_[static_cast<size_t>(index)];
    if (band.image.isNull()) {
        // The band image is as wide as the area and always kBandRows tall, starting white, so the
        // last band may reach below the area.
        band.image = greyImage(QSize(area_.width(), kBandRows), dpi_);
        band.image.fill(255);
    }
    if (!band.painter) {
        band.painter = std::make_unique<QPainter>(&band.image);
        band.painter->setPen(Qt::black);
        band.painter->setRenderHint(QPainter::TextAntialiasing, true);
        // The surface's pixels, cut to the drawing area.
        band.painter->translate(0, -index * kBandRows);
        // The clip is in surface coordinates, so the rows of the last band below the area take no
        // ink.
        band.painter->setClipRect(QRect(QPoint(0, 0), area_));
    }
    // Marks the band for clear(), which refills only the bands marked this way.
    band.drawn = true;
    return *band.painter;
}

void CanvasSurface::paintRows(qreal top, qreal bottom,
                              const std::function<void(QPainter&)>& draw) {
    // For top 200.4 and bottom 300, first is 200 / 128 = 1 and last is 300 / 128 = 2. A top past
    // the area makes first larger than last, so nothing is drawn.
    const int first = qMax(0, static_cast<int>(std::floor(top)) / kBandRows);
    const int last = qMin(static_cast<int>(std::ceil(qMin(bottom, qreal(area_.height())))) /
                              kBandRows,
                          static_cast<int>(bands_.size()) - 1);
    for (int band = first; band <= last; ++band)
        draw(painterOf(band));
}

// Ends and drops the painters but keeps their images; painterOf opens a fresh painter on the next
// draw.
void CanvasSurface::endPainting() {
    for (Band& band : bands_) {
        if (band.painter) {
            band.painter->end();
            band.painter.reset();
        }
    }
}

void CanvasSurface::paintPicture(QPainter& painter, const QRect& rect) {
    endPainting();
    const QRect wanted = rect.intersected(QRect(QPoint(0, 0), area_));
    if (wanted.isEmpty())
        return;
    // bottom() is the last row inside the rectangle, so the band holding that row is included.
    const int first = wanted.top() / kBandRows;
    const int last = wanted.bottom() / kBandRows;
    for (int index = first; index <= last; ++index) {
        const QRect bandRect(0, index * kBandRows, area_.width(), kBandRows);
        const QRect part = bandRect.intersected(wanted);
        const Band& band = bands_[static_cast<size_t>(index)];
        // A band never drawn into is shown as plain white.
        if (band.image.isNull())
            painter.fillRect(part, Qt::white);
        else
            painter.drawImage(part.topLeft(), band.image, part.translated(0, -bandRect.top()));
    }
}

QImage CanvasSurface::image() {
    QImage picture = greyImage(area_, dpi_);
    picture.fill(255);
    QPainter painter(&picture);
    paintPicture(painter, QRect(QPoint(0, 0), area_));
    painter.end();
    return picture;
}

// Builds the whole image again on every call; the reference stays valid until the next call.
const QImage& CanvasSurface::backingImage() {
    picture_ = image();
    return picture_;
}

void CanvasSurface::drawInvertSquare(float x, float y, float w, float h) {
    // Edges rounded the same way every time, so a second drawing covers the same pixels.
    const int left = qRound(toPixelsX(x));
    const int top = qRound(toPixelsY(y));
    const int right = qRound(toPixelsX(x + w));
    const int bottom = qRound(toPixelsY(y + h));
    if (right <= left || bottom <= top)
        return;
    const QRect square(left, top, right - left, bottom - top);
    // The square's last row is bottom - 1. XOR with white (255) turns each grey g into 255 - g,
    // and doing it again gives g back.
    paintRows(top, bottom - 1, [&](QPainter& painter) {
        painter.save();
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        painter.fillRect(square, Qt::white);
        painter.restore();
    });
}

void CanvasSurface::setHeight(float twips) {
    const float newHeight = qBound(1.0f, twips, kMaxHeight);
    if (newHeight == height_)
        return;
    endPainting();  // the painters' clipping follows the new area when they begin again
    const int rows = pixelsFor(newHeight);
    // When shrinking, the rows dropped from each band are set back to white. With rows = 300, band
    // 2 (top 256) is whitened from its row 44 down, a band wholly below is whitened from row 0,
    // and band 1 is untouched.
    if (rows < area_.height()) {
        // Rows given up are white again when the area grows back.
        for (size_t index = 0; index < bands_.size(); ++index) {
            Band& band = bands_[index];
            const int bandTop = static_cast<int>(index) * kBandRows;
            if (!band.image.isNull() && bandTop + kBandRows > rows) {
                const int from = qMax(0, rows - bandTop);
                for (int row = from; row < kBandRows; ++row)
                    std::fill_n(band.image.scanLine(row), band.image.bytesPerLine(), uchar(255));
            }
        }
    }
    area_.setHeight(rows);
    height_ = newHeight;
    // The window is told only when the height really changed.
    if (onResized)
        onResized();
}

// Only bands drawn into since the last clearing are refilled; their images stay allocated for
// reuse.
void CanvasSurface::clear() {
    endPainting();
    for (Band& band : bands_) {
        if (band.drawn) {
            band.image.fill(255);
            band.drawn = false;
        }
    }
}

// Each of these only forwards to the window callback, and does nothing when no callback is set.
void CanvasSurface::setCaption(const QString& caption) {
    if (onCaption)
        onCaption(caption);
}

void CanvasSurface::show() {
    if (onShow)
        onShow();
}

}  // namespace chant

#include "render/qt/canvas_surface.h"

#include <cmath>

namespace chant {

namespace {

QImage whiteImage(QSize size, qreal dpi) {
    QImage image(size, QImage::Format_RGB32);
    const int dotsPerMeter = qRound(dpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    return image;
}

}  // namespace

CanvasSurface::CanvasSurface(float widthTwips, float heightTwips, qreal dpi)
    : PainterSurface(kDefaultFace, kDefaultSize), width_(widthTwips), height_(heightTwips),
      dpi_(dpi) {
    image_ = whiteImage(pixelSize(width_, height_), dpi_);
    setMetricsDevice(&image_);
}

CanvasSurface::~CanvasSurface() { endPainting(); }

QSize CanvasSurface::pixelSize(float widthTwips, float heightTwips) const {
    const auto pixels = [this](float twips) {
        return qMax(1, static_cast<int>(std::ceil(twips * dpi_ / 1440.0)));
    };
    return QSize(pixels(widthTwips), pixels(heightTwips));
}

const QImage& CanvasSurface::image() {
    endPainting();
    return image_;
}

QPainter* CanvasSurface::activePainter() {
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(&image_);
        painter_->setPen(Qt::black);
        painter_->setRenderHint(QPainter::TextAntialiasing, true);
    }
    return painter_.get();
}

void CanvasSurface::endPainting() {
    if (painter_) {
        painter_->end();
        painter_.reset();
    }
}

void CanvasSurface::drawInvertSquare(float x, float y, float w, float h) {
    // Edges rounded the same way every time, so a second drawing covers the same pixels.
    const int left = qRound(toPixelsX(x));
    const int top = qRound(toPixelsY(y));
    const int right = qRound(toPixelsX(x + w));
    const int bottom = qRound(toPixelsY(y + h));
    if (right <= left || bottom <= top)
        return;
    QPainter* painter = activePainter();
    painter->save();
    painter->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter->fillRect(QRect(left, top, right - left, bottom - top), Qt::white);
    painter->restore();
}

void CanvasSurface::setHeight(float twips) {
    const float newHeight = qBound(1.0f, twips, kMaxHeight);
    if (newHeight == height_)
        return;
    endPainting();
    const QSize size = pixelSize(width_, newHeight);
    if (size != image_.size()) {
        QImage grown = whiteImage(size, dpi_);
        {
            QPainter copy(&grown);
            copy.drawImage(0, 0, image_);
        }
        image_ = std::move(grown);
        setMetricsDevice(&image_);
    }
    height_ = newHeight;
    if (onResized)
        onResized();
}

void CanvasSurface::cls() {
    DrawingSurface::cls();
    endPainting();
    image_.fill(Qt::white);
}

void CanvasSurface::setCaption(const QString& caption) {
    if (onCaption)
        onCaption(caption);
}

void CanvasSurface::show() {
    if (onShow)
        onShow();
}

}  // namespace chant

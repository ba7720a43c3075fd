// The drawing of a display window: a persistent picture that the window paints, so that
// what is drawn survives the window being covered. Its drawing area is the window's size
// in twips at the picture's resolution (96 dpi: 15 twips a pixel); setHeight grows (or
// shrinks) the area and keeps what was drawn.
//
// The picture is held in bands of kBandRows pixel rows, each made when something is
// first drawn into it; a band never drawn into is white. Growing the area therefore costs
// nothing, and a long layout touches only the memory it draws on. The bands are 8-bit
// grey images: the displays draw black text on white, and an inverted pixel (the
// selection marks) is exactly 255 minus its grey.
#pragma once

#include "render/page_geometry.h"
#include "render/qt/painter_surface.h"

#include <QImage>

#include <functional>
#include <memory>
#include <vector>

class QPainter;

namespace chant {

class CanvasSurface : public PainterSurface<WindowSurface> {
public:
    // The largest height a window grows to.
    static constexpr float kMaxHeight = kMaxWindowHeight;
    static constexpr int kBandRows = 128;

    // A white canvas of width x height twips at `dpi` dots per inch.
    CanvasSurface(float widthTwips, float heightTwips, qreal dpi = 96);
    ~CanvasSurface() override;

    // The drawing area in pixels.
    QSize pixelSize() const { return area_; }
    // Paints the part `rect` (pixels of the drawing area) of the picture on `painter` at
    // the same place. Ends any drawing in progress (the next drawing goes on).
    void paintPicture(QPainter& painter, const QRect& rect);
    // The whole picture as one image of pixelSize().
    QImage image();
    // The same, kept in the surface until the next call (made afresh from the bands every
    // time: for painting a window, paintPicture is cheaper).
    const QImage& backingImage();

    // Inverts every pixel of the rectangle (twips): drawing it twice restores the picture.
    void drawInvertSquare(float x, float y, float w, float h);

    // Told when the window should follow: a new size, a caption, Show.
    std::function<void()> onResized;
    std::function<void(const QString&)> onCaption;
    std::function<void()> onShow;

    float width() const override { return width_; }
    float height() const override { return height_; }
    void setHeight(float twips) override;
    void clear() override;
    void setCaption(const QString& caption) override;
    void show() override;

protected:
    void paintRows(qreal top, qreal bottom,
                   const std::function<void(QPainter&)>& draw) override;
    bool drawsGlyphRuns() const override { return true; }
    qreal visibleBottomPixels() const override { return area_.height(); }

private:
    struct Band {
        QImage image;  // null until drawn into
        std::unique_ptr<QPainter> painter;
        bool drawn = false;  // something was drawn since the last clearing
    };
    int pixelsFor(float length) const;
    QPainter& painterOf(int band);
    void endPainting();

    float width_;
    float height_;
    qreal dpi_;
    QSize area_;
    QImage metricsImage_;
    QImage picture_;
    std::vector<Band> bands_;
};

}  // namespace chant

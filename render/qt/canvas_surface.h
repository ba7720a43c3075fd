// The drawing of a display window: a persistent image that the window paints, so that
// what is drawn survives the window being covered. Its size is the window's size in
// twips at the image's resolution (96 dpi: 15 twips a pixel); setHeight grows (or
// shrinks) the image and keeps what was drawn.
//
// Until the drawing code sets a face, text is drawn in "MS Sans Serif" at 8.25 pt, the
// faces the display windows start with (fontconfig picks a similar face where that one is
// missing).
#pragma once

#include "render/qt/painter_surface.h"

#include <QImage>

#include <functional>
#include <memory>

namespace chant {

class CanvasSurface : public PainterSurface {
public:
    static inline const QString kDefaultFace = QStringLiteral("MS Sans Serif");
    static constexpr float kDefaultSize = 8.25f;
    // The largest height a window grows to.
    static constexpr float kMaxHeight = 80000;

    // A white canvas of width x height twips at `dpi` dots per inch.
    CanvasSurface(float widthTwips, float heightTwips, qreal dpi = 96);
    ~CanvasSurface() override;

    // The picture as drawn so far (ends any drawing in progress; the next drawing goes on).
    const QImage& image();

    // Inverts every pixel of the rectangle (twips): drawing it twice restores the picture.
    void drawInvertSquare(float x, float y, float w, float h);

    // Told when the window should follow: a new size, a caption, Show, Cls.
    std::function<void()> onResized;
    std::function<void(const QString&)> onCaption;
    std::function<void()> onShow;

    float width() const override { return width_; }
    float height() const override { return height_; }
    void setHeight(float twips) override;
    void cls() override;
    void setCaption(const QString& caption) override;
    void show() override;

protected:
    QPainter* activePainter() override;
    bool cachesLayouts() const override { return true; }
    qreal visibleBottomPixels() const override { return image_.height(); }

private:
    void endPainting();
    QSize pixelSize(float widthTwips, float heightTwips) const;

    float width_;
    float height_;
    qreal dpi_;
    QImage image_;
    std::unique_ptr<QPainter> painter_;
};

}  // namespace chant

// A drawing surface on a painter that someone else holds open: a widget's paint event, an
// image. Positions are converted with the resolution of the device given, and texts are
// drawn as glyph runs (render/qt/painter_surface.h).
#pragma once

#include "render/qt/painter_surface.h"

namespace chant {

class PaintingSurface : public PainterSurface<WindowSurface> {
public:
    // A surface `widthTwips` x `heightTwips` measured for `device` (which must outlive it).
    PaintingSurface(const QPaintDevice* device, float widthTwips, float heightTwips);

    // What is drawn goes on `painter` (null: nowhere); the painter draws in the device's
    // pixels.
    void setPainter(QPainter* painter) { painter_ = painter; }

    float width() const override { return width_; }
    float height() const override { return height_; }
    void setHeight(float twips) override { height_ = twips; }
    void clear() override {}

protected:
    void paintRows(qreal top, qreal bottom,
                   const std::function<void(QPainter&)>& draw) override;
    bool drawsGlyphRuns() const override { return true; }

private:
    QPainter* painter_ = nullptr;
    float width_;
    float height_;
};

}  // namespace chant

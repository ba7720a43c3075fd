// What the window canvas and the printer share: text drawn with a QPainter on a paint
// device, positions converted from twips with the device's logical resolution, fonts
// made from the face name the drawing code sets.
//
// Faces named with setUnmergedFaces() (the catalogue's neume font) are made with
// QFont::NoFontMerging, so that a glyph the font lacks is not quietly taken from another
// font. Text widths are cached per font and string; the window canvas also keeps each
// string's laid-out glyphs (see CanvasSurface).
#pragma once

#include "render/drawing_surface.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QStaticText>
#include <QStringList>

#include <memory>
#include <vector>

class QPaintDevice;

namespace chant {

class PainterSurface : public DrawingSurface {
public:
    ~PainterSurface() override;

    // Faces whose fonts must not borrow glyphs from other fonts.
    void setUnmergedFaces(const QStringList& faces);
    const QStringList& unmergedFaces() const { return unmergedFaces_; }
    // The size of a font whose size the drawing code left at 0.
    float defaultFontSize() const { return defaultSize_; }
    float effectiveFontSize() const;

    float textWidth(const QString& text) const override;
    float lineHeight() const override;

    // Twips to device pixels and back, with the device's logical resolution.
    qreal toPixelsX(float twips) const { return twips * dpiX_ / 1440.0; }
    qreal toPixelsY(float twips) const { return twips * dpiY_ / 1440.0; }
    float toTwipsX(qreal pixels) const { return static_cast<float>(pixels * 1440.0 / dpiX_); }
    float toTwipsY(qreal pixels) const { return static_cast<float>(pixels * 1440.0 / dpiY_); }

protected:
    PainterSurface(const QString& defaultFace, float defaultSize);

    // Takes the resolution (and the metrics) from `device`; call again when the device
    // changes. The device must outlive its use.
    void setMetricsDevice(const QPaintDevice* device);
    // The painter to draw with, begun on the device; nullptr when there is none.
    virtual QPainter* activePainter() = 0;
    // True: strings are drawn from cached layouts (for a raster image, where the same
    // short strings come again and again).
    virtual bool cachesLayouts() const { return false; }
    // Skips text that lies wholly below this y in pixels (nothing would show).
    virtual qreal visibleBottomPixels() const { return 1e12; }

    void drawText(float x, float y, const QString& text) override;
    void fontChanged() override;

private:
    struct FontEntry {
        SurfaceFont key;
        QFont font;
        std::unique_ptr<QFontMetricsF> metrics;
        mutable QHash<QString, float> widths;
        QHash<QString, QStaticText> layouts;
    };
    FontEntry& currentEntry() const;

    QString defaultFace_;
    float defaultSize_;
    QStringList unmergedFaces_;
    const QPaintDevice* device_ = nullptr;
    qreal dpiX_ = 96;
    qreal dpiY_ = 96;
    mutable std::vector<std::unique_ptr<FontEntry>> fonts_;
    mutable FontEntry* current_ = nullptr;
};

}  // namespace chant

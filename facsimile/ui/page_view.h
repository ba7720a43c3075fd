// One page of a facsimile on the screen: the image zoomed and panned, the zones drawn as
// outlines over it (the zone of the syllable or neume selected in the data-entry window
// highlighted, with handles at its corners), and the mouse at work on them: a rectangle
// dragged where no zone is becomes a zone, a click on a zone chooses it, the highlighted
// zone is moved by dragging it and resized by its corners.
//
// Zoom: Ctrl and the wheel (around the mouse), + and -, fit width, fit page. Pan: the
// scroll bars, the wheel, dragging with the middle button, or with the left one while the
// space bar is held or the hand is chosen. Delete removes the highlighted zone.
#pragma once

#include "facsimile/zone_editing.h"

#include <QAbstractScrollArea>

class QPainter;
class QTimer;

#include <memory>
#include <optional>
#include <vector>

namespace chant {

class TiledImage;

class PageView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit PageView(QWidget* parent = nullptr);
    ~PageView() override;

    // The page to show: its image (nullptr while it loads or when it cannot be had, then
    // `note` says why; with an image, `note` says what is wrong with it), and its size in the page's pixels, the ones zones are given in (an
    // empty size: the image's own).
    void setPage(std::shared_ptr<const TiledImage> image, QSize pageSize, const QString& note);
    // What the page says of its image (why there is none, or what is wrong with it).
    const QString& note() const { return note_; }
    bool hasImage() const { return image_ != nullptr; }
    // The zones on the page; `highlighted` is the one of the selection, if it has one.
    void setZones(std::vector<PlacedZone> zones, std::optional<ZoneOwner> highlighted);
    // Whether a rectangle dragged where no zone is may become a zone (something is selected
    // in the data-entry window).
    void setDrawingAllowed(bool allowed) { drawingAllowed_ = allowed; }
    // The hand: the left button pans rather than draws.
    void setPanning(bool panning);
    bool isPanning() const { return panTool_; }

    qreal zoom() const { return zoom_; }
    // Zooms keeping the page's point under `anchor` (viewport pixels) where it is.
    void setZoom(qreal zoom, QPointF anchor);
    void setZoom(qreal zoom);
    void zoomIn();
    void zoomOut();
    void fitWidth();
    void fitPage();
    // Scrolls the least that brings `rect` (page pixels) into view.
    void showRect(const QRect& rect);

    // The page's size in its pixels; empty while there is no page.
    QSize pageSize() const;
    // Viewport pixels and page pixels.
    QPointF pageToView(QPointF point) const;
    QPointF viewToPage(QPointF point) const;

    static constexpr qreal kMinZoom = 0.02;
    static constexpr qreal kMaxZoom = 8.0;

signals:
    void zoneDrawn(const QRect& rect);
    void zoneClicked(const chant::ZoneOwner& owner);
    void zoneChanged(const chant::ZoneOwner& owner, const QRect& rect);
    void removeZoneRequested();
    void zoomChanged(qreal zoom);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void paintNote(QPainter& painter);
    enum class Drag { None, Pan, Draw, Move, Resize };

    void updateScrollBars();
    QPointF origin() const;  // the viewport point of the page's top left corner
    QRectF viewRectOf(const QRect& pageRect) const;
    QRect pageRectBetween(QPointF a, QPointF b) const;
    std::optional<PlacedZone> zoneUnder(QPointF viewPoint) const;
    int handleUnder(QPointF viewPoint) const;  // 0..3 a corner of the highlighted zone; -1
    const PlacedZone* highlightedZone() const;
    void updateCursor(QPointF viewPoint);

    std::shared_ptr<const TiledImage> image_;
    QSize pageSize_;
    QString note_;
    std::vector<PlacedZone> zones_;
    std::optional<ZoneOwner> highlighted_;
    bool drawingAllowed_ = false;
    bool panTool_ = false;
    bool spaceHeld_ = false;
    qreal zoom_ = 1;
    // While the page moves, each frame is drawn fast; once it rests, smoothly.
    bool moving_ = false;
    // The fit last chosen, kept while the window is resized; a zoom of the user's ends it.
    enum class Fit { None, Width, Page } fit_ = Fit::Width;
    void applyZoom(qreal zoom, QPointF anchor);
    QTimer* settle_ = nullptr;
    void moved();

    Drag drag_ = Drag::None;
    QPointF pressed_;         // viewport point where the drag began
    QPointF last_;            // viewport point of the last move
    QRect draggedRect_;       // page pixels: the rectangle drawn, moved or resized
    QRect originalRect_;
    int handle_ = -1;
    ZoneOwner draggedOwner_;
};

}  // namespace chant

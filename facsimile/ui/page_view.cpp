/*
 * Shows one facsimile page in a scroll area and edits its zones with the mouse. All geometry rests
 * on zoom_ and the scroll bar values: origin() places the page's top left corner, and pageToView
 * and viewToPage convert through it, so a zoom must update the scroll ranges before anything is
 * mapped again. A press picks a Drag mode, moves update draggedRect_ in page pixels, and the
 * release turns the result into zoneDrawn, zoneChanged or zoneClicked. The view never edits zones_
 * itself; only setZones replaces them.
 */
#include "facsimile/ui/page_view.h"

#include "facsimile/ui/tiled_image.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace chant {

namespace {

// Each zoomIn, zoomOut or wheel notch multiplies or divides the zoom by this; two steps from 1
// give 1.5625.
constexpr qreal kZoomStep = 1.25;
constexpr qreal kHandle = 4;  // half the side of a corner handle, in screen pixels
const QColor kZoneColour(30, 90, 200);
const QColor kHighlightColour(220, 40, 40);

// Corners are numbered clockwise from the top left, so (corner + 2) % 4 is the opposite one and
// even corners lie on the falling diagonal; any number outside 0..2 gives the bottom left.
QPointF cornerOf(const QRectF& rect, int corner) {
    switch (corner) {
    case 0:
        return rect.topLeft();
    case 1:
        return rect.topRight();
    case 2:
        return rect.bottomRight();
    default:
        return rect.bottomLeft();
    }
}

}  // namespace

// The viewport is opaque and not auto-filled, so paintEvent must cover every exposed pixel itself;
// mouse tracking lets the cursor change over zones and handles with no button held.
PageView::PageView(QWidget* parent) : QAbstractScrollArea(parent) {
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // Ends the fast-drawing phase 150 ms after the last zoom or scroll and repaints once with
    // smoothing.
    settle_ = new QTimer(this);
    settle_->setSingleShot(true);
    settle_->setInterval(150);
    connect(settle_, &QTimer::timeout, this, [this] {
        moving_ = false;
        viewport()->update();
    });
}

// Each call restarts the timer, so moving_ stays true through a run of scrolls and clears only 150
// ms after the last one.
void PageView::moved() {
    moving_ = true;
    settle_->start();
}

PageView::~PageView() = default;

void PageView::setPage(std::shared_ptr<const TiledImage> image, QSize pageSize,
                       const QString& note) {
    // Taken through pageSize(), which falls back to the image's size, so a new page of the same
    // effective size keeps the zoom and scroll position.
    const QSize before = this->pageSize();
    image_ = std::move(image);
    pageSize_ = pageSize;
    note_ = note;
    // A drag in progress belonged to the old page and is dropped without a signal.
    drag_ = Drag::None;
    // A new page comes at the fit chosen last, its width filling the window at first.
    if (this->pageSize() != before) {
        if (fit_ == Fit::Page)
            fitPage();
        else
            fitWidth();
    }
    updateScrollBars();
    viewport()->update();
}

void PageView::setZones(std::vector<PlacedZone> zones, std::optional<ZoneOwner> highlighted) {
    zones_ = std::move(zones);
    highlighted_ = highlighted;
    // A move or resize refers to a zone that may be gone from the new list, so it is dropped; a
    // pan or a rectangle being drawn goes on.
    if (drag_ == Drag::Move || drag_ == Drag::Resize)
        drag_ = Drag::None;
    viewport()->update();
}

void PageView::setPanning(bool panning) {
    panTool_ = panning;
    // Refreshes the cursor from the pointer's current position without waiting for the mouse to
    // move.
    updateCursor(viewport()->mapFromGlobal(QCursor::pos()));
}

// A size given to setPage wins, then the image's; with neither the size is empty, which the
// painting, fitting and mouse code take as no page.
QSize PageView::pageSize() const {
    if (!pageSize_.isEmpty())
        return pageSize_;
    return image_ ? image_->size() : QSize();
}

void PageView::setZoom(qreal zoom) {
    setZoom(zoom, QPointF(viewport()->width() / 2.0, viewport()->height() / 2.0));
}

void PageView::setZoom(qreal zoom, QPointF anchor) {
    // A zoom asked for by the user ends any fit, so later resizes no longer refit.
    fit_ = Fit::None;
    applyZoom(zoom, anchor);
}

// Remembers which page point lies under the anchor, changes the zoom, resizes the scroll ranges,
// then scrolls by how far that point drifted. Example: zoom 1 to 2, scroll 200, anchor at view x
// 100 over page x 300; the point lands at 600 - 200 = 400, so the scroll grows by 300 to 500.
void PageView::applyZoom(qreal zoom, QPointF anchor) {
    zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
    // Clamped first, so a request past the limits that leaves the zoom unchanged neither scrolls
    // nor emits.
    if (qFuzzyCompare(zoom, zoom_))
        return;
    const QPointF onPage = viewToPage(anchor);
    zoom_ = zoom;
    moved();
    // The ranges must match the new zoom before the correction scroll, or the scroll bars would
    // clamp it to the old range.
    updateScrollBars();
    // Scroll so that the page's point comes back under the anchor.
    const QPointF now = pageToView(onPage);
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + qRound(now.x() - anchor.x()));
    verticalScrollBar()->setValue(verticalScrollBar()->value() + qRound(now.y() - anchor.y()));
    viewport()->update();
    emit zoomChanged(zoom_);
}

void PageView::zoomIn() { setZoom(zoom_ * kZoomStep); }
void PageView::zoomOut() { setZoom(zoom_ / kZoomStep); }

// Example: a 1000-pixel viewport whose hidden vertical bar hints 16 pixels leaves 984, so a
// 2000-pixel-wide page gets zoom 0.492; the room never drops below 50.
void PageView::fitWidth() {
    const QSize page = pageSize();
    if (page.isEmpty())
        return;
    // The vertical scroll bar will be there: its width is left for it.
    const int room = viewport()->width() -
                     (verticalScrollBar()->isVisible() ? 0 : verticalScrollBar()->sizeHint().width());
    applyZoom(static_cast<qreal>(std::max(room, 50)) / page.width(),
              QPointF(0, viewport()->height() / 2.0));
    // Set after applyZoom, which leaves fit_ alone; the whole width fits, so the horizontal scroll
    // goes back to 0.
    fit_ = Fit::Width;
    horizontalScrollBar()->setValue(0);
}

void PageView::fitPage() {
    const QSize page = pageSize();
    if (page.isEmpty())
        return;
    // The room with no scroll bars, which a whole page needs none of; the smaller ratio makes both
    // sides fit.
    const QSize room = maximumViewportSize();
    applyZoom(std::min(static_cast<qreal>(room.width()) / page.width(),
                       static_cast<qreal>(room.height()) / page.height()),
              QPointF(viewport()->width() / 2.0, viewport()->height() / 2.0));
    fit_ = Fit::Page;
}

void PageView::showRect(const QRect& rect) {
    const QRectF view = viewRectOf(rect);
    const QRectF visible(QPointF(0, 0), viewport()->size());
    // Nothing scrolls when the rectangle is wholly visible; otherwise its centre goes to the
    // viewport's, as far as the scroll bars' clamped ranges allow.
    if (visible.contains(view))
        return;
    QScrollBar* h = horizontalScrollBar();
    QScrollBar* v = verticalScrollBar();
    // Centre the zone when it is out of view.
    h->setValue(h->value() + qRound(view.center().x() - visible.center().x()));
    v->setValue(v->value() + qRound(view.center().y() - visible.center().y()));
}

// On each axis the page is centred when its zoomed size is smaller than the viewport, otherwise
// shifted by the scroll value. Example: a 600-pixel page at zoom 1 in an 800-pixel viewport starts
// at x 100 whatever the scroll bar says.
QPointF PageView::origin() const {
    const QSize page = pageSize();
    const qreal width = page.width() * zoom_;
    const qreal height = page.height() * zoom_;
    const qreal x = width < viewport()->width() ? (viewport()->width() - width) / 2
                                                : -horizontalScrollBar()->value();
    const qreal y = height < viewport()->height() ? (viewport()->height() - height) / 2
                                                  : -verticalScrollBar()->value();
    return QPointF(x, y);
}

QPointF PageView::pageToView(QPointF point) const { return origin() + point * zoom_; }

QPointF PageView::viewToPage(QPointF point) const { return (point - origin()) / zoom_; }

QRectF PageView::viewRectOf(const QRect& pageRect) const {
    return QRectF(pageToView(pageRect.topLeft()), QSizeF(pageRect.size()) * zoom_);
}

// Gives the inclusive page rectangle of every pixel the two points span, in either order. Example:
// page x 10.3 and 20.0 give left 10 and right ceil(20) - 1 = 19, a width of 10; one point exactly
// on a pixel boundary gives width 0.
QRect PageView::pageRectBetween(QPointF a, QPointF b) const {
    const QPointF p = viewToPage(a);
    const QPointF q = viewToPage(b);
    return QRect(QPoint(qFloor(std::min(p.x(), q.x())), qFloor(std::min(p.y(), q.y()))),
                 QPoint(qCeil(std::max(p.x(), q.x())) - 1, qCeil(std::max(p.y(), q.y())) - 1));
}

void PageView::updateScrollBars() {
    const QSize page = pageSize();
    const int width = qCeil(page.width() * zoom_);
    const int height = qCeil(page.height() * zoom_);
    // The range is how far the zoomed page exceeds the viewport, zero when it fits: 1500 screen
    // pixels in an 800-pixel viewport scroll 0..700.
    horizontalScrollBar()->setRange(0, std::max(0, width - viewport()->width()));
    verticalScrollBar()->setRange(0, std::max(0, height - viewport()->height()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    verticalScrollBar()->setPageStep(viewport()->height());
    horizontalScrollBar()->setSingleStep(40);
    verticalScrollBar()->setSingleStep(40);
}

void PageView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
    // A kept fit is recomputed after the ranges follow the new size, so fit width keeps filling
    // the window.
    if (fit_ == Fit::Width)
        fitWidth();
    else if (fit_ == Fit::Page)
        fitPage();
}

// The offsets are ignored: origin() reads the scroll values directly, so the whole viewport is
// repainted rather than shifted.
void PageView::scrollContentsBy(int, int) {
    moved();
    viewport()->update();
}

// Looked up afresh each time, so it is null when the highlighted zone is not on this page; the
// pointer into zones_ lasts only until the next setZones.
const PlacedZone* PageView::highlightedZone() const {
    if (!highlighted_)
        return nullptr;
    for (const PlacedZone& zone : zones_) {
        if (zone.owner == *highlighted_)
            return &zone;
    }
    return nullptr;
}

void PageView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    const QRectF exposed = event->rect();
    painter.fillRect(exposed, palette().color(QPalette::Dark));
    const QSize page = pageSize();
    if (page.isEmpty()) {
        painter.setPen(palette().color(QPalette::BrightText));
        painter.drawText(viewport()->rect().adjusted(20, 20, -20, -20),
                         Qt::AlignCenter | Qt::TextWordWrap, note_);
        return;
    }
    const QRectF pageRect(origin(), QSizeF(page) * zoom_);
    if (image_) {
        // While the page moves, speed before beauty: the sizes kept halve at each step, so
        // drawing without smoothing shows little difference until the page rests.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, drag_ == Drag::None && !moving_);
        // Screen pixels per image pixel: the zoom applies to page pixels, so this rescales when
        // the page's size differs from the image's; max(1, ...) avoids dividing by zero.
        const qreal imageScale = zoom_ * page.width() / std::max(1, image_->size().width());
        painter.save();
        // The save and restore keep this clip from reaching the zone outlines drawn next.
        painter.setClipRect(pageRect.intersected(exposed));
        image_->draw(painter, pageRect.topLeft(), imageScale, exposed);
        painter.restore();
    } else {
        painter.fillRect(pageRect.intersected(exposed), palette().color(QPalette::Mid));
    }

    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    for (const PlacedZone& zone : zones_) {
        const bool highlighted = highlighted_ && zone.owner == *highlighted_;
        if (highlighted)
            continue;  // drawn last, on top
        // Neume zones are thin and dashed, syllable zones thicker and solid, so a syllable's
        // outline stands apart from the neumes inside it.
        painter.setPen(QPen(kZoneColour, zone.owner.neume > 0 ? 1 : 2,
                            zone.owner.neume > 0 ? Qt::DashLine : Qt::SolidLine));
        painter.drawRect(viewRectOf(rectOf(zone.zone)));
    }
    const PlacedZone* highlighted = highlightedZone();
    // While drawing, moving or resizing, only the dashed dragged rectangle shows and the
    // highlighted zone's own outline and handles are left out; otherwise that zone gets a
    // translucent fill and a square handle at each corner.
    if (drag_ == Drag::Draw || drag_ == Drag::Move || drag_ == Drag::Resize) {
        painter.setPen(QPen(kHighlightColour, 2, Qt::DashLine));
        painter.drawRect(viewRectOf(draggedRect_));
    } else if (highlighted) {
        const QRectF rect = viewRectOf(rectOf(highlighted->zone));
        painter.setPen(QPen(kHighlightColour, 3));
        QColor fill = kHighlightColour;
        fill.setAlpha(40);
        painter.setBrush(fill);
        painter.drawRect(rect);
        painter.setBrush(kHighlightColour);
        for (int corner = 0; corner < 4; ++corner) {
            const QPointF c = cornerOf(rect, corner);
            painter.drawRect(QRectF(c.x() - kHandle, c.y() - kHandle, 2 * kHandle, 2 * kHandle));
        }
    }
    paintNote(painter);
}

void PageView::paintNote(QPainter& painter) {
    if (note_.isEmpty())
        return;
    // Over the page where it would be (the image refused or loading), or as a band at the
    // top over an image that is there but not whole.
    const QRect area = viewport()->rect().adjusted(12, 12, -12, -12);
    QRect box = painter.fontMetrics().boundingRect(area, Qt::AlignCenter | Qt::TextWordWrap, note_);
    // Without an image the box stays centred where boundingRect placed it.
    if (image_)
        box.moveTop(area.top());
    box.adjust(-8, -6, 8, 6);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette().color(QPalette::ToolTipBase));
    painter.drawRect(box);
    painter.setPen(palette().color(QPalette::ToolTipText));
    painter.drawText(box, Qt::AlignCenter | Qt::TextWordWrap, note_);
}

void PageView::wheelEvent(QWheelEvent* event) {
    if (event->modifiers() & Qt::ControlModifier) {
        // A full wheel notch is 120, so finer deltas truncate to zero steps and are swallowed
        // without zooming; 240 gives two steps, zoom times 1.5625, kept around the mouse.
        const int steps = event->angleDelta().y() / 120;
        if (steps != 0)
            setZoom(zoom_ * std::pow(kZoomStep, steps), event->position());
        event->accept();
        return;
    }
    QAbstractScrollArea::wheelEvent(event);
}

// Of the zones whose outline, grown by 2 view pixels, contains the point, returns the smallest by
// page area, so a neume inside its syllable wins; on equal areas the first in zones_ is kept.
std::optional<PlacedZone> PageView::zoneUnder(QPointF viewPoint) const {
    std::optional<PlacedZone> found;
    qint64 foundArea = 0;
    for (const PlacedZone& zone : zones_) {
        // A little room around thin zones, so that they can be hit at small zooms.
        if (!viewRectOf(rectOf(zone.zone)).adjusted(-2, -2, 2, 2).contains(viewPoint))
            continue;
        const qint64 area = qint64(zone.zone.width) * zone.zone.height;
        if (!found || area < foundArea) {
            found = zone;
            foundArea = area;
        }
    }
    return found;
}

// Only the highlighted zone has handles; a hit is within kHandle + 2 = 6 view pixels of a corner
// on both axes, corners tried in order.
int PageView::handleUnder(QPointF viewPoint) const {
    const PlacedZone* zone = highlightedZone();
    if (!zone)
        return -1;
    const QRectF rect = viewRectOf(rectOf(zone->zone));
    for (int corner = 0; corner < 4; ++corner) {
        const QPointF c = cornerOf(rect, corner);
        if (std::abs(c.x() - viewPoint.x()) <= kHandle + 2 &&
            std::abs(c.y() - viewPoint.y()) <= kHandle + 2)
            return corner;
    }
    return -1;
}

// The order sets priority: an active pan, the hand or held space, a handle, the inside of the
// highlighted zone, any zone, then the drawing cross or the arrow.
void PageView::updateCursor(QPointF viewPoint) {
    if (drag_ == Drag::Pan) {
        viewport()->setCursor(Qt::ClosedHandCursor);
    } else if (panTool_ || spaceHeld_) {
        viewport()->setCursor(Qt::OpenHandCursor);
    } else if (const int corner = handleUnder(viewPoint); corner >= 0) {
        viewport()->setCursor(corner % 2 == 0 ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor);
    } else if (const PlacedZone* zone = highlightedZone();
               zone && viewRectOf(rectOf(zone->zone)).contains(viewPoint)) {
        viewport()->setCursor(Qt::SizeAllCursor);
    } else if (zoneUnder(viewPoint)) {
        viewport()->setCursor(Qt::PointingHandCursor);
    } else {
        viewport()->setCursor(drawingAllowed_ ? Qt::CrossCursor : Qt::ArrowCursor);
    }
}

void PageView::mousePressEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    // Stored before the empty-page check so later move deltas start from this press.
    pressed_ = last_ = at;
    if (pageSize().isEmpty())
        return;
    // Checked before any zone, so the hand or space overrides handles and zones.
    if (event->button() == Qt::MiddleButton ||
        (event->button() == Qt::LeftButton && (panTool_ || spaceHeld_))) {
        drag_ = Drag::Pan;
        updateCursor(at);
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    if (const int corner = handleUnder(at); corner >= 0) {
        // Not null: handleUnder finds a corner only when a highlighted zone exists.
        const PlacedZone* zone = highlightedZone();
        drag_ = Drag::Resize;
        handle_ = corner;
        draggedOwner_ = zone->owner;
        // The zone as it was, so moves are measured from it and the release can tell whether
        // anything changed.
        originalRect_ = draggedRect_ = rectOf(zone->zone);
        return;
    }
    const PlacedZone* highlighted = highlightedZone();
    if (highlighted && viewRectOf(rectOf(highlighted->zone)).contains(at)) {
        // The highlighted zone is on top of those inside it: a drag moves it, a click on a
        // smaller zone inside it chooses that one (on release).
        drag_ = Drag::Move;
        draggedOwner_ = highlighted->owner;
        originalRect_ = draggedRect_ = rectOf(highlighted->zone);
        return;
    }
    // Such a press starts no drag; the release's None case chooses the zone when the mouse hardly
    // moved.
    if (zoneUnder(at))
        return;  // chosen on release
    if (drawingAllowed_) {
        drag_ = Drag::Draw;
        draggedRect_ = pageRectBetween(at, at);
    }
}

void PageView::mouseMoveEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    const QPointF delta = at - last_;
    last_ = at;
    switch (drag_) {
    case Drag::None:
        updateCursor(at);
        return;
    case Drag::Pan:
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - qRound(delta.x()));
        verticalScrollBar()->setValue(verticalScrollBar()->value() - qRound(delta.y()));
        return;
    case Drag::Draw:
        draggedRect_ = pageRectBetween(pressed_, at);
        break;
    case Drag::Move: {
        // Measured from the press each time rather than summed, so rounding never drifts: 45 view
        // pixels at zoom 2 shift the zone 23 page pixels.
        const QPointF moved = (at - pressed_) / zoom_;
        draggedRect_ = originalRect_.translated(qRound(moved.x()), qRound(moved.y()));
        break;
    }
    case Drag::Resize: {
        // The corner opposite the grabbed handle stays where it was at the press; pageRectBetween
        // orders the points, so dragging past it flips the rectangle.
        const QRectF original = viewRectOf(originalRect_);
        const QPointF opposite = cornerOf(original, (handle_ + 2) % 4);
        draggedRect_ = pageRectBetween(opposite, at);
        break;
    }
    }
    viewport()->update();
}

void PageView::mouseReleaseEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    const Drag drag = drag_;
    // Cleared before any signal, so slots calling back into the view find no drag in progress.
    drag_ = Drag::None;
    // Under 4 pixels of Manhattan distance from the press counts as a click.
    const bool clicked = (at - pressed_).manhattanLength() < 4;
    viewport()->update();
    switch (drag) {
    case Drag::Pan:
        break;
    case Drag::Draw:
        if (!clicked)
            emit zoneDrawn(draggedRect_);
        break;
    case Drag::Move:
        if (clicked) {
            // Chooses the smallest zone under the point, which may be one inside the highlighted
            // zone or that zone itself.
            if (const auto zone = zoneUnder(at))
                emit zoneClicked(zone->owner);
        } else if (draggedRect_ != originalRect_) {
            emit zoneChanged(draggedOwner_, draggedRect_);
        }
        break;
    case Drag::Resize:
        if (!clicked && draggedRect_ != originalRect_)
            emit zoneChanged(draggedOwner_, draggedRect_);
        break;
    case Drag::None:
        // Also reached after Escape cancelled a drag; only a left click chooses a zone.
        if (event->button() == Qt::LeftButton && clicked) {
            if (const auto zone = zoneUnder(at))
                emit zoneClicked(zone->owner);
        }
        break;
    }
    updateCursor(at);
}

void PageView::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        zoomIn();
        return;
    case Qt::Key_Minus:
        zoomOut();
        return;
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        // Only asks for removal; zones_ changes only when setZones is called.
        if (highlightedZone())
            emit removeZoneRequested();
        return;
    case Qt::Key_Escape:
        // Escape abandons the drag with no signal; with no drag it goes on to the base class.
        if (drag_ != Drag::None) {
            drag_ = Drag::None;
            viewport()->update();
            return;
        }
        break;
    case Qt::Key_Space:
        // Auto-repeat is ignored so the flag and cursor change once; the key is consumed either
        // way.
        if (!event->isAutoRepeat()) {
            spaceHeld_ = true;
            updateCursor(viewport()->mapFromGlobal(QCursor::pos()));
        }
        return;
    default:
        break;
    }
    // Keys not handled here, such as the arrows, scroll through QAbstractScrollArea.
    QAbstractScrollArea::keyPressEvent(event);
}

void PageView::keyReleaseEvent(QKeyEvent* event) {
    // Auto-repeat releases pass to the base class, so the flag stays set while space is held.
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        spaceHeld_ = false;
        updateCursor(viewport()->mapFromGlobal(QCursor::pos()));
        return;
    }
    QAbstractScrollArea::keyReleaseEvent(event);
}

}  // namespace chant

/*
 * Shows a CanvasSurface's picture in a fixed-size window whose scroll area lets the picture grow
 * taller than the window, and turns mouse presses and releases on it into twips. The inner Picture
 * widget paints only the exposed part of the surface's picture and forwards the mouse to the
 * window, which asks the table's pressAt and releaseAt rules which positions changed and draws
 * their marks on the surface.
 */
#include "render/ui/report_window.h"

#include "render/displayed_neumes.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>

namespace chant {

// ---- Picture: paints the surface's picture and forwards the mouse ----

class ReportWindow::Picture : public QWidget {
public:
    Picture(ReportWindow& window, QWidget* parent) : QWidget(parent), window_(window) {
        // Qt then skips erasing the background, so paintPicture must cover every pixel of the
        // rectangle it is given.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        window_.surface().paintPicture(painter, event->rect());
    }
    void mousePressEvent(QMouseEvent* event) override {
        const QPointF at = twipsOf(event);
        window_.pressAtTwips(static_cast<float>(at.x()), static_cast<float>(at.y()));
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        const QPointF at = twipsOf(event);
        window_.releaseAtTwips(static_cast<float>(at.x()), static_cast<float>(at.y()));
    }

private:
    QPointF twipsOf(QMouseEvent* event) const {
        // The position is relative to the scrolled picture widget, so the scroll offset is already
        // in it before conversion to twips.
        const QPointF p = event->position();
        return QPointF(window_.surface().toTwipsX(p.x()), window_.surface().toTwipsY(p.y()));
    }

    ReportWindow& window_;
};

// ---- ReportWindow ----

QRectF ReportWindow::initialTwips(Kind kind) {
    return kind == Kind::Neumes ? QRectF(45, 330, 9930, 19650) : QRectF(30, 300, 9930, 9630);
}

ReportWindow::ReportWindow(Kind kind, DisplayedNeumeTable* table, QWidget* parent)
    : QWidget(parent), kind_(kind), table_(kind == Kind::Neumes ? table : nullptr) {
    setObjectName(kind == Kind::Neumes ? QStringLiteral("report") : QStringLiteral("report1"));
    const QRectF initial = initialTwips(kind);
    surface_ = std::make_unique<CanvasSurface>(static_cast<float>(initial.width()),
                                               static_cast<float>(initial.height()));
    // These callbacks capture this; the surface belongs to the window and goes with it.
    surface_->onResized = [this] { fitPicture(); };
    surface_->onCaption = [this](const QString& caption) { setWindowTitle(caption); };
    surface_->onShow = [this] { emit showRequested(); };

    const QSize size = surface_->pixelSize();
    // The window keeps the pixel size of its initial twips rectangle; a taller picture scrolls
    // instead of resizing the window.
    setFixedSize(size);
    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setGeometry(0, 0, size.width(), size.height());
    // Made without a parent; setWidget gives it to the scroll area.
    picture_ = new Picture(*this, nullptr);
    picture_->setFixedSize(size);
    scroll_->setWidget(picture_);
}

ReportWindow::~ReportWindow() = default;

void ReportWindow::fitPicture() {
    // Keeping the picture's fixed size equal to the surface's makes the scroll range follow the
    // surface as it grows.
    picture_->setFixedSize(surface_->pixelSize());
    picture_->update();
}

void ReportWindow::pictureChanged() { picture_->update(); }

void ReportWindow::pressAtTwips(float x, float y) {
    if (table_)
        drawMarks(pressAt(*table_, x, y));
}

void ReportWindow::releaseAtTwips(float x, float y) {
    if (table_)
        drawMarks(releaseAt(*table_, x, y));
}

void ReportWindow::drawMarks(const std::vector<int>& positions) {
    for (const int p : positions) {
        const QRectF mark = selectionMarkRect(*table_, p);
        surface_->drawInvertSquare(static_cast<float>(mark.x()), static_cast<float>(mark.y()),
                                   static_cast<float>(mark.width()),
                                   static_cast<float>(mark.height()));
    }
    // Repaints only when at least one mark was drawn.
    if (!positions.empty())
        picture_->update();
}

}  // namespace chant

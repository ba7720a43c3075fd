/*
 * Shows a chant drawn on a CanvasSurface in a fixed-size window holding a scroll area. Its inner
 * Picture widget paints the surface's picture and overlays the mark of the sung syllable. The
 * Picture converts mouse and tooltip positions from pixels to twips and passes them to the window.
 * Only a neumes window keeps a table, so only it reacts to presses, releases, selection marks and
 * neume tips. Callbacks on the surface resize the picture, set the window title from the caption
 * and pass show requests on as a signal.
 */
#include "render/ui/chant_display_window.h"

#include "render/ui/object_names.h"

#include "render/displayed_neumes.h"

#include <QHelpEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QScrollArea>

namespace chant {

// ---- Picture: paints the surface's picture and forwards the mouse ----

class ChantDisplayWindow::Picture : public QWidget {
public:
    Picture(ChantDisplayWindow& window, QWidget* parent) : QWidget(parent), window_(window) {
        // Qt does not erase the background before paintEvent; the damaged rectangle is left to
        // paintPicture to paint.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        window_.surface().paintPicture(painter, event->rect());
        // The syllable being sung, over the picture.
        if (const QRectF mark = markPixels(); !mark.isEmpty()) {
            const QColor highlight = palette().color(QPalette::Highlight);
            QColor fill = highlight;
            // Alpha 50 out of 255 keeps the syllable under the mark readable.
            fill.setAlpha(50);
            painter.setPen(QPen(highlight, 2));
            painter.setBrush(fill);
            painter.drawRoundedRect(mark, 4, 4);
        }
    }

public:
    // The sung syllable's mark in the picture's pixels, with a little room around it.
    QRectF markPixels() const {
        const QRectF twips = window_.sungSyllableMark();
        if (twips.isEmpty())
            return QRectF();
        const CanvasSurface& s = window_.surface();
        // Each corner is converted separately, then the box is grown by 3 pixels so the 2-pixel
        // pen of the rounded rectangle stays clear of the syllable.
        return QRectF(QPointF(s.toPixelsX(float(twips.left())), s.toPixelsY(float(twips.top()))),
                      QPointF(s.toPixelsX(float(twips.right())),
                              s.toPixelsY(float(twips.bottom()))))
            .adjusted(-3, -3, 3, 3);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        const QPointF at = twipsOf(event);
        window_.pressAtTwips(static_cast<float>(at.x()), static_cast<float>(at.y()));
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        const QPointF at = twipsOf(event);
        window_.releaseAtTwips(static_cast<float>(at.x()), static_cast<float>(at.y()));
    }

    bool event(QEvent* event) override {
        if (event->type() == QEvent::ToolTip) {
            // A tooltip event is consumed here whether or not a tip is shown, so Qt's own tooltip
            // never appears over the picture.
            auto* help = static_cast<QHelpEvent*>(event);
            const QPointF at = twipsOf(QPointF(help->pos()));
            window_.showNeumeTipAt(static_cast<float>(at.x()), static_cast<float>(at.y()),
                                   help->globalPos());
            return true;
        }
        // Leaving the picture or pressing a button hides the tip by passing x = -1, which
        // showNeumeTipAt treats as no position. The event still goes on to QWidget, so presses
        // still reach mousePressEvent.
        if (event->type() == QEvent::Leave || event->type() == QEvent::MouseButtonPress)
            window_.showNeumeTipAt(-1, -1, QPoint());
        return QWidget::event(event);
    }

private:
    QPointF twipsOf(QMouseEvent* event) const { return twipsOf(event->position()); }
    QPointF twipsOf(QPointF p) const {
        return QPointF(window_.surface().toTwipsX(p.x()), window_.surface().toTwipsY(p.y()));
    }

    ChantDisplayWindow& window_;
};

// ---- ChantDisplayWindow ----

QRectF ChantDisplayWindow::initialTwips(Kind kind) {
    return kind == Kind::Neumes ? QRectF(45, 330, 9930, 19650) : QRectF(30, 300, 9930, 9630);
}

QString ChantDisplayWindow::titleFor(const QString& fullName, Kind kind) {
    const QString role = kind == Kind::Neumes ? tr("(neumes)") : tr("(notes)");
    // An empty name gives the role alone, "(notes)"; "Kyrie" gives "Kyrie (notes)".
    return fullName.isEmpty() ? role : fullName + QLatin1Char(' ') + role;
}

ChantDisplayWindow::ChantDisplayWindow(Kind kind, DisplayedNeumeTable* table, QWidget* parent)
    : QWidget(parent), kind_(kind), table_(kind == Kind::Neumes ? table : nullptr) {
    setObjectName(QLatin1String(kind == Kind::Neumes ? objectname::display::kNeumesWindow
                                                     : objectname::display::kNotesWindow));
    const QRectF initial = initialTwips(kind);
    // The picture is drawn at the window's own resolution.
    surface_ = std::make_unique<CanvasSurface>(static_cast<float>(initial.width()),
                                               static_cast<float>(initial.height()),
                                               logicalDpiX());
    // These callbacks capture this; the surface is owned through surface_ and is destroyed with
    // the window.
    surface_->onResized = [this] { fitPicture(); };
    surface_->onCaption = [this](const QString& caption) { setWindowTitle(titleFor(caption, kind_)); };
    surface_->onShow = [this] { emit showRequested(); };

    const QSize size = surface_->pixelSize();
    // The window keeps the picture's first pixel size. Later resizes change only the picture
    // inside the scroll area, which then scrolls vertically only, since the horizontal bar is off.
    setFixedSize(size);
    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setGeometry(0, 0, size.width(), size.height());
    // Created without a parent; setWidget reparents it to the scroll area, which then owns it.
    picture_ = new Picture(*this, nullptr);
    picture_->setFixedSize(size);
    scroll_->setWidget(picture_);
}

ChantDisplayWindow::~ChantDisplayWindow() = default;

void ChantDisplayWindow::fitPicture() {
    picture_->setFixedSize(surface_->pixelSize());
    picture_->update();
}

void ChantDisplayWindow::pictureChanged() { picture_->update(); }

void ChantDisplayWindow::markSungSyllable(const QRectF& twipsBox) {
    // An unchanged mark costs no repaint and no scrolling.
    if (twipsBox == sungMark_)
        return;
    // The old mark is computed before sungMark_ changes. Both the old and the new mark are
    // repainted with 2 extra pixels, which covers the pen drawn on their edge.
    const QRect before = picture_->markPixels().toAlignedRect();
    sungMark_ = twipsBox;
    const QRect after = picture_->markPixels().toAlignedRect();
    picture_->update(before.adjusted(-2, -2, 2, 2));
    picture_->update(after.adjusted(-2, -2, 2, 2));
    // Scrolls until the new mark's centre is visible, with margins of half its size plus 20 pixels
    // across and 40 pixels down.
    if (!after.isEmpty())
        scroll_->ensureVisible(after.center().x(), after.center().y(), after.width() / 2 + 20,
                               after.height() / 2 + 40);
}

void ChantDisplayWindow::pressAtTwips(float x, float y) {
    if (table_)
        drawMarks(pressAt(*table_, x, y));
}

void ChantDisplayWindow::releaseAtTwips(float x, float y) {
    if (table_)
        drawMarks(releaseAt(*table_, x, y));
}

void ChantDisplayWindow::drawSelectionMarks() {
    if (!table_)
        return;
    std::vector<int> selected;
    // Positions in the table run from 1 to count().
    for (int p = 1; p <= table_->count(); ++p)
        if (table_->at(p).selected)
            selected.push_back(p);
    drawMarks(selected);
}

void ChantDisplayWindow::drawMarks(const std::vector<int>& positions) {
    for (const int p : positions) {
        const QRectF mark = selectionMarkRect(*table_, p);
        surface_->drawInvertSquare(static_cast<float>(mark.x()), static_cast<float>(mark.y()),
                                   static_cast<float>(mark.width()),
                                   static_cast<float>(mark.height()));
    }
    // One repaint for all the marks, and none when there were no marks.
    if (!positions.empty())
        picture_->update();
}

}  // namespace chant

namespace chant {

bool ChantDisplayWindow::showNeumeTipAt(float x, float y, QPoint globalPos) {
    // A tip is asked for only with a table, a tip provider and a real position. When hitTest finds
    // no position or neumeTip_ gives a null image, any shown tip is hidden and the result is
    // false.
    const int position = table_ && neumeTip_ && x >= 0 ? hitTest(*table_, x, y) : 0;
    const QImage picture = position > 0 ? neumeTip_(position) : QImage();
    if (picture.isNull()) {
        if (tipLabel_)
            tipLabel_->hide();
        return false;
    }
    if (!tipLabel_) {
        // The label is made once, as a tooltip-type child of this window, and reused for every
        // later tip.
        tipLabel_ = new QLabel(this, Qt::ToolTip);
        tipLabel_->setObjectName(QLatin1String(objectname::display::kNeumeTip));
        tipLabel_->setFrameStyle(QFrame::Box);
        tipLabel_->setMargin(2);
    }
    tipLabel_->setPixmap(QPixmap::fromImage(picture));
    tipLabel_->adjustSize();
    // Placed 16 pixels right of and below the pointer, so the tip does not cover it.
    tipLabel_->move(globalPos + QPoint(16, 16));
    tipLabel_->show();
    return true;
}

}  // namespace chant

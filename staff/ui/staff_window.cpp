/*
 * StaffWindow sets a Picture widget inside a scroll area whose vertical bar is always on, so the
 * picture's width is the window's width less that bar. layOut makes a PaintingSurface at that
 * width in twips, writes proposed letters into a copy of the chant, lays the copy out with
 * layOutStaff and sizes the picture to the layout's height. Picture passes paint events and
 * left-button clicks to paintPicture and clickAt, which convert between pixels and twips. The
 * sung-syllable mark is a twips box that is found again after each layout and repainted by
 * rectangle only.
 */
#include "staff/ui/staff_window.h"

#include "model/pitch_letters.h"

#include "staff/ui/object_names.h"

#include "catalogue/neume_catalogue.h"
#include "model/twips.h"
#include "staff/paint_staff.h"
#include "staff/qt/painting_surface.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <array>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace chant {

namespace {

// The initial size: as wide as the neume display, half as tall.
constexpr float kInitialWidth = 9930;
constexpr float kInitialHeight = 9000;
// Below the last system.
constexpr float kBottomMargin = 300;

}  // namespace

class StaffWindow::Picture : public QWidget {
public:
    explicit Picture(StaffWindow& window) : window_(window) {
        // paintPicture fills its whole rectangle white before drawing, so Qt need not erase the
        // background first.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setObjectName(QLatin1String(objectname::staff::kStaffPicture));
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        window_.paintPicture(painter, event->rect());
    }
    void mousePressEvent(QMouseEvent* event) override {
        // Qt delivers a press before a double click, so a double click emits noteChosen twice:
        // first with forward false, then true.
        if (event->button() == Qt::LeftButton)
            window_.clickAt(event->position().toPoint(), false);
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton)
            window_.clickAt(event->position().toPoint(), true);
    }

private:
    StaffWindow& window_;
};

float StaffWindow::toTwips(int pixels) const {
    // The horizontal logical DPI is used for vertical values too, as in clickAt and paintPicture.
    return static_cast<float>(twips::fromPixels(pixels, logicalDpiX()));
}

QSizeF StaffWindow::initialTwips() { return QSizeF(kInitialWidth, kInitialHeight); }

QString StaffWindow::titleFor(const QString& fullName) {
    const QString role = tr("(staff)");
    // An empty name gives the role alone, "(staff)"; otherwise the role follows the name after a
    // space.
    return fullName.isEmpty() ? role : fullName + QLatin1Char(' ') + role;
}

StaffWindow::StaffWindow(const NeumeCatalogue& catalogue, QWidget* parent)
    : QWidget(parent), catalogue_(catalogue) {
    setObjectName(QLatin1String(objectname::staff::kStaffWindow));
    setWindowTitle(titleFor(QString()));
    resize(twips::toPixelsX(*this, kInitialWidth), twips::toPixelsY(*this, kInitialHeight));
    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The picture is not resized by the scroll area; layOut gives it a fixed size itself.
    scroll_->setWidgetResizable(false);
    scroll_->setBackgroundRole(QPalette::Base);
    picture_ = new Picture(*this);
    scroll_->setWidget(picture_);
    // No layout manages the scroll area, so its geometry is set here and again in each
    // resizeEvent.
    scroll_->setGeometry(rect());
}

StaffWindow::~StaffWindow() = default;

QWidget* StaffWindow::picture() const { return picture_; }

void StaffWindow::setProposedLetters(ProposedLetter proposed) {
    proposed_ = std::move(proposed);
}

void StaffWindow::showProposedLetters() {
    layOut();
}

void StaffWindow::showChant(const Chant& chant, int chantNumber) {
    chant_ = chant;
    chantNumber_ = chantNumber;
    setWindowTitle(titleFor(chant.fullName));
    layOut();
}

int StaffWindow::pictureColumns() const {
    // The window's width less the scroll bar, which is always there: known before the
    // scrolling area has been laid out (a window not yet shown).
    return std::max(1, width() - scroll_->verticalScrollBar()->sizeHint().width());
}

void StaffWindow::layOut() {
    const int columns = pictureColumns();
    const float width = toTwips(columns);
    // A new surface is made for each layout at the width in force, replacing the one paintPicture
    // draws with.
    surface_ = std::make_unique<PaintingSurface>(this, width, 1000);
    surface_->setUnmergedFaces({catalogue_.glyphFontName});
    // A note with a proposed letter stands where that letter puts it, in another ink.
    Chant shown = chant_;
    std::vector<std::array<int, 3>> proposedPlaces;
    if (proposed_) {
        for (size_t s = 0; s < shown.syllables.size(); ++s) {
            Syllable& syllable = shown.syllables[s];
            for (size_t n = 0; n < syllable.neumes.size(); ++n) {
                NoteList& notes = syllable.neumes[n].notes;
                for (size_t m = 0; m < notes.size(); ++m) {
                    if (pitchStep(notes[m].mark))
                        continue;
                    // Places count from 1, matching the layout's note.syllable, note.neume and
                    // note.number.
                    const std::array<int, 3> place{int(s) + 1, int(n) + 1, int(m) + 1};
                    const char letter = proposed_(place[0], place[1], place[2]);
                    if (letter && pitchStep(qint16(letter))) {
                        notes[m].mark = qint16(letter);
                        // Places are pushed in syllable, neume, note order, so the vector is
                        // sorted in std::array's lexicographic order, which the binary_search
                        // below needs.
                        proposedPlaces.push_back(place);
                    }
                }
            }
        }
    }
    layout_ = layOutStaff(shown, chantNumber_, catalogue_, StaffGeometry::display(width),
                          *surface_);
    if (!proposedPlaces.empty()) {
        for (StaffSystem& system : layout_.systems)
            for (StaffSyllable& syllable : system.syllables)
                for (StaffNeume& neume : syllable.neumes)
                    for (StaffNote& note : neume.notes)
                        if (std::binary_search(
                                proposedPlaces.begin(), proposedPlaces.end(),
                                std::array<int, 3>{note.syllable, note.neume, note.number}))
                            note.state = LetterState::Proposed;
    }
    // Box positions move with each layout, so the mark is cleared and found again; against an
    // empty mark, markSungSyllable repaints the new box.
    sungMark_ = QRectF();
    if (sungSyllable_ > 0)
        markSungSyllable(sungSyllable_);
    const int rows = twips::toPixelsY(*this, layout_.height + kBottomMargin);
    // The height is at least the window's, so a short chant still fills the view with the white of
    // paintPicture.
    picture_->setFixedSize(columns, std::max(rows, height()));
    picture_->update();
}

void StaffWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    scroll_->setGeometry(rect());
    // Only a change of width lays out again; a resize in height alone keeps the layout.
    if (picture_->width() != pictureColumns())
        layOut();
}

void StaffWindow::paintPicture(QPainter& painter, const QRect& rect) {
    // The fill comes before the surface check, so the picture is plain white before the first
    // showChant.
    painter.fillRect(rect, Qt::white);
    if (!surface_)
        return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    surface_->setPainter(&painter);
    // The systems the part to paint touches.
    const float top = toTwips(rect.top());
    // QRect::bottom is one pixel above the rectangle's end, so 1 is added to cover its last row.
    const float bottom = toTwips(rect.bottom() + 1);
    // Assumes systems are ordered with rising bottoms: the first system whose bottom reaches
    // `top`; painting stops at the first system whose top lies below `bottom`.
    const auto first = std::lower_bound(
        layout_.systems.begin(), layout_.systems.end(), top,
        [](const StaffSystem& s, float y) { return s.bottom < y; });
    for (auto system = first; system != layout_.systems.end() && system->top <= bottom; ++system)
        paintStaffSystem(*surface_, *system, layout_.geometry, chantNumber_,
                         catalogue_.glyphFontName);
    // The painter lives only for this paint event, so the surface lets go of it before returning.
    surface_->setPainter(nullptr);
    if (!sungMark_.isEmpty()) {
        // The syllable being sung, under a light wash that leaves the notes readable.
        painter.fillRect(pixelsOf(sungMark_), QColor(255, 200, 0, 70));
    }
}

QRect StaffWindow::pixelsOf(const QRectF& box) const {
    return QRect(QPoint(twips::toPixelsX(*this, box.left()), twips::toPixelsY(*this, box.top())),
                 QPoint(twips::toPixelsX(*this, box.right()),
                        twips::toPixelsY(*this, box.bottom())));
}

void StaffWindow::markSungSyllable(int syllable) {
    QRectF box;
    for (const StaffSystem& system : layout_.systems) {
        for (const StaffSyllable& laid : system.syllables) {
            // The search stops at the first laid syllable with this number.
            if (laid.number == syllable) {
                // From the neumes' labels to the text line of its system.
                box = QRectF(QPointF(laid.box.left(), system.top),
                             QPointF(laid.box.right(), system.bottom));
                break;
            }
        }
        if (!box.isEmpty())
            break;
    }
    // The number is kept even when no box was found, so the next layOut looks for it again.
    sungSyllable_ = syllable;
    // An unchanged box means no repaint and no scrolling.
    if (box == sungMark_)
        return;
    const QRect before = pixelsOf(sungMark_);
    sungMark_ = box;
    const QRect after = pixelsOf(sungMark_);
    // Both the old and the new area are repainted, each 2 pixels wider on every side to cover
    // rounding.
    picture_->update(before.adjusted(-2, -2, 2, 2));
    picture_->update(after.adjusted(-2, -2, 2, 2));
    if (!box.isEmpty())
        scroll_->ensureVisible(after.center().x(), after.center().y(), after.width() / 2 + 20,
                               after.height() / 2 + 20);
}

QPoint StaffWindow::pixelOfNote(const StaffNote& note) const {
    const QPointF middle = note.box.center();
    return QPoint(twips::toPixelsX(*this, middle.x()), twips::toPixelsY(*this, middle.y()));
}

void StaffWindow::clickAt(QPoint pixel, bool forward) {
    const float x = toTwips(pixel.x());
    const float y = toTwips(pixel.y());
    // noteAt gives null away from any note, and the click is then ignored.
    if (const StaffNote* note = layout_.noteAt(x, y))
        emit noteChosen(chantNumber_, note->syllable, note->neume, note->number, forward);
}

}  // namespace chant

#include "noteentry/ui/note_entry_window.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include <cmath>

namespace chant {

namespace {

const QString kFormFace = QStringLiteral("MS Sans Serif");
constexpr qreal kFormFontSize = 9.75;
constexpr qreal kButtonFontSize = 8.25;
constexpr float kButtonTop = 240;
constexpr float kButtonWidth = 615;
constexpr float kButtonHeight = 375;

struct ButtonPlace {
    PageButton which;
    const char* name;
    const char* caption;
    float left;
};
constexpr ButtonPlace kButtons[] = {
    {PageButton::First, "First", "<<", 360},
    {PageButton::Back, "Back", "<", 1200},
    {PageButton::Forward, "Forward", ">", 5880},
    {PageButton::Last, "Last", ">>", 6960},
};

}  // namespace

// ---- LetterBox ----

LetterBox::LetterBox(const PageLetterBox& place, int number, QWidget* parent)
    : QLineEdit(parent), place_(place), number_(number) {
    setObjectName(QStringLiteral("Text1(%1)").arg(number));
    setMaxLength(1);
    setAlignment(Qt::AlignCenter);
    setTextMargins(0, 0, 0, 0);
    if (place.mark >= 1 && place.mark <= 255)
        setText(QString(QChar(place.mark)));
}

void LetterBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    emit focusEntered(this);
}

void LetterBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    emit focusLeft(this);
}

void LetterBox::keyReleaseEvent(QKeyEvent* event) {
    QLineEdit::keyReleaseEvent(event);
    // A held key repeats its press; only its last release counts. Tab and Shift+Tab move
    // between boxes; their release arrives in the box just entered and means nothing
    // there.
    if (event->isAutoRepeat() || event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)
        return;
    emit keyReleased(this, event->key());
}

// ---- Canvas: shows the surface's picture; the buttons and letter boxes lie on it ----

class NoteEntryWindow::Canvas : public QWidget {
public:
    Canvas(CanvasSurface& surface, QWidget* parent) : QWidget(parent), surface_(surface) {}

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        const QRect area = event->rect() & QRect(QPoint(0, 0), surface_.pixelSize());
        painter.drawImage(area, surface_.backingImage(), area);
    }

private:
    CanvasSurface& surface_;
};

// ---- NoteEntryWindow ----

NoteEntryWindow::NoteEntryWindow(QWidget* parent) : QWidget(parent) {
    // The object names stay "report2", "Text1(1)"...: tests, help and scripts find them so.
    setObjectName(QStringLiteral("report2"));
    QFont formFont(kFormFace);
    formFont.setPointSizeF(kFormFontSize);
    setFont(formFont);

    // The page is drawn at the window's own resolution.
    surface_ = std::make_unique<LetterBoxLogging<CanvasSurface>>(
        kNoteEntryWindowWidth, kNoteEntryWindowHeight, logicalDpiX());
    surface_->onResized = [this] { fitCanvas(); };
    surface_->onCaption = [this](const QString& caption) { setWindowTitle(caption); };
    surface_->onShow = [this] {
        show();
        if (auto* child = qobject_cast<QMdiSubWindow*>(parentWidget())) {
            child->show();
            if (QMdiArea* area = child->mdiArea())
                area->setActiveSubWindow(child);
        } else if (isWindow()) {
            activateWindow();
        }
    };

    const QSize size(qRound(surface_->toPixelsX(kNoteEntryWindowWidth)),
                     qRound(surface_->toPixelsY(kNoteEntryWindowHeight)));
    setFixedSize(size);

    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setGeometry(0, 0, size.width(), size.height());
    canvas_ = new Canvas(*surface_, nullptr);
    scroll_->setWidget(canvas_);

    QFont buttonFont(kFormFace);
    buttonFont.setPointSizeF(kButtonFontSize);
    for (const ButtonPlace& place : kButtons) {
        auto* button = new QPushButton(QString::fromLatin1(place.caption), canvas_);
        button->setObjectName(QString::fromLatin1(place.name));
        button->setFont(buttonFont);
        button->setGeometry(qRound(surface_->toPixelsX(place.left)),
                            qRound(surface_->toPixelsY(kButtonTop)),
                            qRound(surface_->toPixelsX(kButtonWidth)),
                            qRound(surface_->toPixelsY(kButtonHeight)));
        const PageButton which = place.which;
        connect(button, &QPushButton::clicked, this, [this, which] { emit buttonClicked(which); });
        buttons_[static_cast<int>(which)] = button;
    }
    fitCanvas();
}

NoteEntryWindow::~NoteEntryWindow() {
    // The boxes go before the surface they were drawn on.
    removeLetterBoxes();
}

QPushButton* NoteEntryWindow::button(PageButton which) const {
    return buttons_[static_cast<int>(which)];
}

void NoteEntryWindow::reopen() {
    removeLetterBoxes();
    surface_->clearMadeBoxes();
    surface_->cls();
    surface_->setHeight(kNoteEntryWindowHeight);
    scroll_->verticalScrollBar()->setValue(0);
    fitCanvas();
}

void NoteEntryWindow::removeLetterBoxes() {
    std::vector<LetterBox*> old;
    old.swap(boxes_);
    for (LetterBox* box : old) {
        // A box that goes away stores nothing more.
        box->disconnect(this);
        delete box;
    }
}

void NoteEntryWindow::makeLetterBoxes(const std::vector<PageLetterBox>& boxes) {
    removeLetterBoxes();
    const int width = qRound(surface_->toPixelsX(kLetterBoxWidth));
    const int height = qRound(surface_->toPixelsY(kLetterBoxHeight));
    int number = 0;
    for (const PageLetterBox& place : boxes) {
        auto* box = new LetterBox(place, ++number, canvas_);
        box->setGeometry(qRound(surface_->toPixelsX(place.left)),
                         qRound(surface_->toPixelsY(place.top)), width, height);
        connect(box, &LetterBox::focusEntered, this, &NoteEntryWindow::letterBoxEntered);
        connect(box, &LetterBox::focusLeft, this, &NoteEntryWindow::letterBoxLeft);
        connect(box, &LetterBox::keyReleased, this, &NoteEntryWindow::letterBoxKeyReleased);
        box->show();
        boxes_.push_back(box);
    }
    for (QPushButton* button : buttons_)
        button->raise();
    canvas_->update();
}

LetterBox* NoteEntryWindow::focusedLetterBox() const {
    for (LetterBox* box : boxes_)
        if (box->hasFocus())
            return box;
    return nullptr;
}

void NoteEntryWindow::fitCanvas() {
    canvas_->setFixedSize(surface_->pixelSize());
    canvas_->update();
}

}  // namespace chant

#include "noteentry/ui/note_entry_window.h"

#include "noteentry/ui/object_names.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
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
// The lettered count lies between the "<" and ">" buttons.
constexpr float kLetterCountLeft = 1900;
constexpr float kLetterCountWidth = 3900;

struct ButtonPlace {
    PageButton which;
    const char* name;
    const char* caption;
    float left;
};
constexpr ButtonPlace kButtons[] = {
    {PageButton::First, objectname::noteentry::kFirstPage, "<<", 360},
    {PageButton::Back, objectname::noteentry::kPreviousPage, "<", 1200},
    {PageButton::Forward, objectname::noteentry::kNextPage, ">", 5880},
    {PageButton::Last, objectname::noteentry::kLastPage, ">>", 6960},
};

}  // namespace

// ---- LetterBox ----

LetterBox::LetterBox(const PageLetterBox& place, int number, QWidget* parent)
    : QLineEdit(parent), place_(place), number_(number) {
    setObjectName(objectname::noteentry::letterBox(number));
    setMaxLength(1);
    setAlignment(Qt::AlignCenter);
    setTextMargins(0, 0, 0, 0);
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    showLetter(place.mark);
}

void LetterBox::showLetter(int letter) {
    letter_ = letter >= 1 && letter <= 255 ? letter : 0;
    setText(letter_ != 0 ? QString(QChar(letter_)) : QString());
}

bool LetterBox::event(QEvent* event) {
    // The box edits nothing itself, so it claims no shortcut (undo, paste...): the
    // program's own shortcuts work here.
    if (event->type() == QEvent::ShortcutOverride)
        return QWidget::event(event);
    return QLineEdit::event(event);
}

void LetterBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    pressedKey_ = 0;
    emit focusLeft(this);
}

void LetterBox::keyPressEvent(QKeyEvent* event) {
    // Nothing is typed into the text: what the box shows is decided when the key is
    // released.
    if (!event->isAutoRepeat())
        pressedKey_ = event->key();
    event->accept();
}

void LetterBox::keyReleaseEvent(QKeyEvent* event) {
    // Only the release of a key pressed here counts (the release of Tab, or of the key
    // that closed a message box, arrives in a box that did not see its press), and only
    // its last release when it was held. The keys of a shortcut are no typing.
    const int key = event->key();
    if (event->isAutoRepeat() || key != pressedKey_)
        return;
    pressedKey_ = 0;
    if ((event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) ||
        key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta ||
        key == Qt::Key_AltGr || key == Qt::Key_Super_L || key == Qt::Key_Super_R)
        return;
    emit keyReleased(this, key);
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
    setObjectName(QLatin1String(objectname::noteentry::kWindow));
    QFont formFont(kFormFace);
    formFont.setPointSizeF(kFormFontSize);
    setFont(formFont);

    // The page is drawn at the window's own resolution.
    surface_ = std::make_unique<CanvasSurface>(
        kNoteEntryWindowWidth, kNoteEntryWindowHeight, logicalDpiX());
    surface_->onResized = [this] { fitCanvas(); };
    surface_->onCaption = [this](const QString& caption) {
        setWindowTitle(caption.isEmpty() ? tr("(note entry)")
                                         : tr("%1 (note entry)").arg(caption));
    };
    surface_->onShow = [this] {
        show();
        if (auto* child = qobject_cast<QMdiSubWindow*>(parentWidget())) {
            child->show();
            if (QMdiArea* area = child->mdiArea(); area && activateOnShow_)
                area->setActiveSubWindow(child);
        } else if (isWindow() && activateOnShow_) {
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
    letterCount_ = new QLabel(canvas_);
    letterCount_->setObjectName(QLatin1String(objectname::noteentry::kLetterCount));
    letterCount_->setFont(buttonFont);
    letterCount_->setAlignment(Qt::AlignCenter);
    letterCount_->setTextFormat(Qt::PlainText);
    letterCount_->setGeometry(qRound(surface_->toPixelsX(kLetterCountLeft)),
                              qRound(surface_->toPixelsY(kButtonTop)),
                              qRound(surface_->toPixelsX(kLetterCountWidth)),
                              qRound(surface_->toPixelsY(kButtonHeight)));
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
    surface_->clear();
    surface_->setHeight(kNoteEntryWindowHeight);
    scroll_->verticalScrollBar()->setValue(0);
    fitCanvas();
}

void NoteEntryWindow::removeLetterBoxes() {
    std::vector<LetterBox*> old;
    old.swap(boxes_);
    // A box that goes away stores nothing more. It may be in the middle of its own event
    // (its focus left and its letter was stored): it goes once that is over.
    for (LetterBox* box : old)
        box->disconnect(this);
    for (LetterBox* box : old) {
        box->hide();
        box->deleteLater();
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
    // The box that has the focus, or had it last while another window is active.
    QWidget* focused = focusWidget();
    for (LetterBox* box : boxes_)
        if (box == focused)
            return box;
    return nullptr;
}

void NoteEntryWindow::fitCanvas() {
    canvas_->setFixedSize(surface_->pixelSize());
    canvas_->update();
}

}  // namespace chant

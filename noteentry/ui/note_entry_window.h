// The note-entry window (object name "report2"): the paging buttons "<<", "<", ">", ">>"
// and, in a scrolling area, the page's drawing with a one-character letter box under every
// note. The window shows and forwards; what a button or a key does is decided by NoteEntry
// (note_entry.h). Its title is the chant's full name followed by "(note entry)".
#pragma once

#include "noteentry/note_page_layout.h"
#include "noteentry/note_pages.h"
#include "render/qt/canvas_surface.h"

#include <QLineEdit>
#include <QWidget>

#include <vector>

class QLabel;
class QPushButton;
class QScrollArea;

namespace chant {

// The window's size in twips.
inline constexpr float kNoteEntryWindowWidth = 8940;
inline constexpr float kNoteEntryWindowHeight = 9690;

// One letter box, with the note it belongs to. It shows the letter the program gives it
// and never edits its text itself: a key typed into it is reported when it is released
// (the program decides what the box shows then), and the program's shortcuts (Ctrl+Z,
// Ctrl+S...) work while it has the focus.
class LetterBox : public QLineEdit {
    Q_OBJECT
public:
    LetterBox(const PageLetterBox& place, int number, QWidget* parent);
    const PageLetterBox& place() const { return place_; }
    int number() const { return number_; }

    // The character code of the letter shown; 0 for none.
    int letter() const { return letter_; }
    void showLetter(int letter);
    // Typed into since it was last stored.
    bool typed() const { return typed_; }
    void setTyped(bool typed) { typed_ = typed; }

signals:
    void focusLeft(chant::LetterBox* box);
    void keyReleased(chant::LetterBox* box, int key);

protected:
    bool event(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    PageLetterBox place_;
    int number_;
    int letter_ = 0;
    bool typed_ = false;
    int pressedKey_ = 0;  // the key pressed in this box and not yet released
};

class NoteEntryWindow : public QWidget {
    Q_OBJECT
public:
    explicit NoteEntryWindow(QWidget* parent = nullptr);
    ~NoteEntryWindow() override;

    // The surface the page is drawn on (the letter boxes are the window's own).
    CanvasSurface& surface() { return *surface_; }

    // Back to the window's initial state, as a window that was closed and opened again:
    // no letter boxes, a blank drawing of the initial size.
    void reopen();
    // Makes the letter boxes of a page just drawn, numbered Text1(1), Text1(2), ...
    void makeLetterBoxes(const std::vector<PageLetterBox>& boxes);
    // The page's letter boxes, in order of creation.
    const std::vector<LetterBox*>& letterBoxes() const { return boxes_; }
    // The letter box that has the keyboard focus (or had it last, while another window is
    // active), or nullptr.
    LetterBox* focusedLetterBox() const;

    QPushButton* button(PageButton which) const;
    // "N of M notes lettered", between the paging buttons.
    QLabel* letterCountLabel() const { return letterCount_; }

    // Whether showing the page brings the window to the front (not while it is redrawn
    // to follow the chants).
    void setActivateOnShow(bool activate) { activateOnShow_ = activate; }

signals:
    void buttonClicked(chant::PageButton which);
    void letterBoxLeft(chant::LetterBox* box);
    void letterBoxKeyReleased(chant::LetterBox* box, int key);

private:
    class Canvas;
    void removeLetterBoxes();
    void fitCanvas();

    std::unique_ptr<CanvasSurface> surface_;
    QScrollArea* scroll_ = nullptr;
    Canvas* canvas_ = nullptr;
    QPushButton* buttons_[4] = {};
    QLabel* letterCount_ = nullptr;
    std::vector<LetterBox*> boxes_;
    bool activateOnShow_ = true;
};

}  // namespace chant

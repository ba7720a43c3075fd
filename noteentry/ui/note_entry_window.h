// The note-entry window (object name "report2"): the paging buttons "<<", "<", ">", ">>"
// and, in a scrolling area, the page's drawing with a one-character letter box under every
// note. The window shows and forwards; what a button or a key does is decided by NoteEntry
// (note_entry.h).
#pragma once

#include "noteentry/note_page_layout.h"
#include "noteentry/note_pages.h"
#include "render/qt/canvas_surface.h"

#include <QLineEdit>
#include <QWidget>

#include <vector>

class QPushButton;
class QScrollArea;

namespace chant {

// The window's size in twips.
inline constexpr float kNoteEntryWindowWidth = 8940;
inline constexpr float kNoteEntryWindowHeight = 9690;

// One letter box, with the note it belongs to.
class LetterBox : public QLineEdit {
    Q_OBJECT
public:
    LetterBox(const PageLetterBox& place, int number, QWidget* parent);
    const PageLetterBox& place() const { return place_; }
    int number() const { return number_; }

signals:
    void focusEntered(chant::LetterBox* box);
    void focusLeft(chant::LetterBox* box);
    void keyReleased(chant::LetterBox* box, int key);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    PageLetterBox place_;
    int number_;
};

class NoteEntryWindow : public QWidget {
    Q_OBJECT
public:
    explicit NoteEntryWindow(QWidget* parent = nullptr);
    ~NoteEntryWindow() override;

    // The surface the page is drawn on; it logs the letter boxes the drawing asks for.
    LetterBoxLogging<CanvasSurface>& surface() { return *surface_; }

    // Back to the window's initial state, as a window that was closed and opened again:
    // no letter boxes, a blank drawing of the initial size.
    void reopen();
    // Makes the letter boxes of a page just drawn, numbered Text1(1), Text1(2), ...
    void makeLetterBoxes(const std::vector<PageLetterBox>& boxes);
    // The page's letter boxes, in order of creation.
    const std::vector<LetterBox*>& letterBoxes() const { return boxes_; }
    // The letter box that has the keyboard focus, or nullptr.
    LetterBox* focusedLetterBox() const;

    QPushButton* button(PageButton which) const;

signals:
    void buttonClicked(chant::PageButton which);
    void letterBoxEntered(chant::LetterBox* box);
    void letterBoxLeft(chant::LetterBox* box);
    void letterBoxKeyReleased(chant::LetterBox* box, int key);

private:
    class Canvas;
    void removeLetterBoxes();
    void fitCanvas();

    std::unique_ptr<LetterBoxLogging<CanvasSurface>> surface_;
    QScrollArea* scroll_ = nullptr;
    Canvas* canvas_ = nullptr;
    QPushButton* buttons_[4] = {};
    std::vector<LetterBox*> boxes_;
};

}  // namespace chant

#include "noteentry/ui/note_entry.h"

#include "catalogue/neume_catalogue.h"
#include "model/prompter.h"
#include "model/records.h"
#include "noteentry/enter_notes.h"
#include "noteentry/letter_rules.h"
#include "noteentry/ui/note_entry_window.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace chant {

namespace {

QString letterText(int letter) {
    return letter >= 1 && letter <= 255 ? QString(QChar(letter)) : QString();
}

}  // namespace

NoteEntry::NoteEntry(ChantStore& store, const NeumeCatalogue& catalogue, Prompter& prompter,
                     QMdiArea* area, QObject* parent)
    : QObject(parent), store_(store), catalogue_(catalogue), prompter_(prompter), area_(area) {
    storeMark_ = [this](int c, int s, int n, int m, qint16 mark) {
        if (!store_.hasChant(c))
            return;
        Chant& chant = store_.chant(c);
        if (!chant.hasSyllable(s) || !chant.syllable(s).hasNeume(n) ||
            !chant.syllable(s).neume(n).hasNote(m))
            return;
        chant.syllable(s).neume(n).note(m).mark = mark;
    };
}

NoteEntry::~NoteEntry() {
    if (!window_)
        return;
    // Its boxes must not report to a NoteEntry that is going away.
    window_->disconnect(this);
    // A window of its own (not placed in a frame) belongs to note entry.
    if (!window_->parentWidget())
        delete window_;
}

NoteEntryWindow* NoteEntry::ensureWindow() {
    if (window_)
        return window_;
    auto* window = new NoteEntryWindow;
    window->surface().setUnmergedFaces({catalogue_.glyphFontName});
    connect(window, &NoteEntryWindow::buttonClicked, this, &NoteEntry::pressButton);
    connect(window, &NoteEntryWindow::letterBoxEntered, this, &NoteEntry::boxEntered);
    connect(window, &NoteEntryWindow::letterBoxLeft, this, &NoteEntry::storeLetter);
    connect(window, &NoteEntryWindow::letterBoxKeyReleased, this, &NoteEntry::boxKeyReleased);
    if (placeWindow_) {
        placeWindow_(window);
    } else if (area_) {
        QMdiSubWindow* child = area_->addSubWindow(
            window, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
        child->setAttribute(Qt::WA_DeleteOnClose);
        child->adjustSize();
        child->setFixedSize(child->size());
    }
    window_ = window;
    return window;
}

void NoteEntry::enterNotes() {
    if (!beginEnterNotes(store_, page_, prompter_, commitEdits_))
        return;
    showNotePage();
}

void NoteEntry::pressButton(PageButton which) {
    // The letter of a box that still has the focus (a button pressed from the keyboard
    // or by the program takes no focus) is stored before the page changes.
    storeFocusedBox();
    const Chant* chant = store_.current();
    if (!chant) {
        prompter_.message(kNoChantToDisplay, Buttons::Ok);
        return;
    }
    pressPageButton(page_, *chant, which);
    showNotePage();
}

void NoteEntry::showNotePage() {
    const Chant* chant = store_.current();
    if (!chant)
        return;
    NoteEntryWindow* window = ensureWindow();
    window->reopen();
    pageChant_ = store_.currentChant;
    NotePageLayout layout = drawNotePage(*chant, catalogue_, page_, window->surface());
    if (!layout.hasNeumes) {
        // The page shows no box; the last page's layout stays as it was.
        window->makeLetterBoxes({});
        prompter_.message(kNoNeumesToEnterNotesFor, Buttons::Ok);
        return;
    }
    layout_ = std::move(layout);
    window->makeLetterBoxes(layout_.boxes);
}

void NoteEntry::storeFocusedBox() {
    if (window_)
        if (const LetterBox* box = window_->focusedLetterBox())
            storeLetter(box);
}

void NoteEntry::storeLetter(const LetterBox* box) {
    // Before any letter was chosen there is nothing to store: leaving a box then keeps
    // its note's letter.
    if (currentLetter_ == 0 || !storeMark_)
        return;
    const PageLetterBox& place = box->place();
    storeMark_(pageChant_, place.syllable, place.neume, place.note,
               static_cast<qint16>(currentLetter_));
}

void NoteEntry::boxEntered(LetterBox* box) {
    if (box->text().isEmpty() && currentLetter_ != 0)
        box->setText(letterText(currentLetter_));
}

void NoteEntry::boxKeyReleased(LetterBox* box, int key) {
    const LetterResult result = applyLetterKey(currentLetter_, key);
    if (!result.accepted)
        prompter_.beep();
    currentLetter_ = result.newLetter;
    box->setText(letterText(currentLetter_));
}

}  // namespace chant

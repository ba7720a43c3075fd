#include "noteentry/ui/note_entry.h"

#include "catalogue/neume_catalogue.h"
#include "entry/note_letters.h"
#include "model/prompter.h"
#include "noteentry/enter_notes.h"
#include "noteentry/letter_rules.h"
#include "noteentry/ui/letter_marks.h"
#include "noteentry/ui/note_entry_window.h"

#include <QMdiSubWindow>

#include <algorithm>

namespace chant {

NoteEntry::NoteEntry(ChantDocument& document, PlaceWindow placeWindow, QObject* parent)
    : QObject(parent),
      document_(document),
      store_(document.store()),
      catalogue_(document.catalogue()),
      prompter_(document.prompter()),
      placeWindow_(std::move(placeWindow)) {
    // A letter typed in note entry is stored before any command of the other windows.
    document_.addPendingEditStore([entry = QPointer<NoteEntry>(this)] {
        if (entry)
            entry->storePendingLetter();
    });
    connect(&document_, &ChantDocument::changed, this, &NoteEntry::followStore);
}

NoteEntry::~NoteEntry() {
    // Its boxes must not report to a NoteEntry that is going away.
    if (window_)
        window_->disconnect(this);
}

NoteEntryWindow* NoteEntry::ensureWindow() {
    if (window_)
        return window_;
    auto* window = new NoteEntryWindow;
    window->surface().setUnmergedFaces({catalogue_.glyphFontName});
    connect(window, &NoteEntryWindow::buttonClicked, this, &NoteEntry::pressButton);
    connect(window, &NoteEntryWindow::letterBoxLeft, this, &NoteEntry::storeLetter);
    connect(window, &NoteEntryWindow::letterBoxKeyReleased, this, &NoteEntry::boxKeyReleased);
    if (placeWindow_)
        placeWindow_(window);
    window_ = window;
    return window;
}

void NoteEntry::closeWindow() {
    if (!window_)
        return;
    if (auto* child = qobject_cast<QMdiSubWindow*>(window_->parentWidget()))
        child->close();
    else
        window_->deleteLater();
}

void NoteEntry::enterNotes() {
    if (!beginEnterNotes(store_, page_, prompter_, [this] { document_.storePendingEdits(); }))
        return;
    const Chant* chant = store_.current();
    if (!chant)
        return;
    pageChant_ = *chant;
    showNotePage(true);
}

void NoteEntry::pressButton(PageButton which) {
    // The letter of a box that still has the focus (a button pressed from the keyboard
    // or by the program takes no focus) is stored before the page changes.
    storePendingLetter();
    const int c = store_.indexOf(pageChant_.key);
    if (c == 0) {
        closeWindow();
        return;
    }
    pressPageButton(page_, store_.chant(c), which);
    showNotePage(true);
}

void NoteEntry::showNotePage(bool tellEmpty) {
    const int c = store_.indexOf(pageChant_.key);
    if (c == 0)
        return;
    const Chant& chant = store_.chant(c);
    // A page reaching past the chant's end (syllables were deleted) ends with the chant.
    const int count = chant.syllableCount();
    page_.pageLastSyllable = std::min(page_.pageLastSyllable, count);
    page_.pageFirstSyllable = std::min(page_.pageFirstSyllable, count + 1);

    NoteEntryWindow* window = ensureWindow();
    window->reopen();
    NotePageLayout layout = drawNotePage(chant, catalogue_, page_, window->surface(), false);
    pageChant_ = chant;
    if (!layout.hasNeumes) {
        // The page shows no box; the last page's layout stays as it was.
        window->makeLetterBoxes({});
        markLetters();
        if (tellEmpty)
            prompter_.message(noNeumesToEnterNotesFor(), Buttons::Ok);
        return;
    }
    layout_ = std::move(layout);
    window->makeLetterBoxes(layout_.boxes);
    markLetters();
}

void NoteEntry::followStore() {
    if (!window_)
        return;
    const int c = store_.indexOf(pageChant_.key);
    if (c == 0) {
        closeWindow();
        return;
    }
    if (store_.chant(c) == pageChant_)
        return;
    // Redrawn in place: the window the user works in stays in front.
    window_->setActivateOnShow(false);
    showNotePage(false);
    if (window_)
        window_->setActivateOnShow(true);
}

void NoteEntry::storePendingLetter() {
    if (window_)
        if (LetterBox* box = window_->focusedLetterBox())
            storeLetter(box);
}

void NoteEntry::storeLetter(LetterBox* box) {
    if (!box->typed())
        return;
    box->setTyped(false);
    const int c = store_.indexOf(pageChant_.key);
    if (c == 0)
        return;
    if (!(store_.chant(c) == pageChant_)) {
        // The page no longer shows its chant as it is: the box's note may be another one.
        followStore();
        return;
    }
    const PageLetterBox& place = box->place();
    const auto mark = static_cast<qint16>(box->letter());
    // The page knows the letter already: the store's change needs no new drawing.
    if (pageChant_.hasSyllable(place.syllable) &&
        pageChant_.syllable(place.syllable).hasNeume(place.neume) &&
        pageChant_.syllable(place.syllable).neume(place.neume).hasNote(place.note))
        pageChant_.syllable(place.syllable).neume(place.neume).note(place.note).mark = mark;
    const LetteredNote note{c, place.syllable, place.neume, place.note};
    document_.runCommand(
        QStringLiteral(QT_TRANSLATE_NOOP("UndoStep", "Letter")), [note, mark](EditContext& ctx) {
        return storeNoteLetter(ctx, note, mark);
    }, ChantDocument::Commit::None, c);
    markLetters();
}

void NoteEntry::boxKeyReleased(LetterBox* box, int key) {
    // An arrow steps from the letter the box shows, or from the current letter.
    const int from = box->letter() != 0 ? box->letter() : currentLetter_;
    const LetterResult result = applyLetterKey(from, key);
    if (!result.accepted) {
        prompter_.beep();  // the box keeps what it shows
        return;
    }
    currentLetter_ = result.newLetter;
    box->showLetter(currentLetter_);
    box->setTyped(true);
    markLetters();
}

void NoteEntry::setProposedLetters(ProposedLetters proposed) {
    proposed_ = std::move(proposed);
    markLetters();
}

void NoteEntry::showProposedLetters() { markLetters(); }

void NoteEntry::markLetters() {
    if (!window_)
        return;
    if (const int c = store_.indexOf(pageChant_.key); c != 0) {
        const Chant& chant = store_.chant(c);
        if (proposed_)
            showLetterAgreement(chant, *window_, [&](NotePlace place) {
                return proposed_(chant.key, place);
            });
        else
            showLetterAgreement(chant, *window_, {});
    }
}

}  // namespace chant

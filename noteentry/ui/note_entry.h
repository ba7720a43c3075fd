// Note entry in the program: the data-entry window's Enter Notes command, the paging
// buttons of the note-entry window (report2) and the letter boxes' keys and focus.
// Owns the state that outlives the window: the page window and the current letter.
//
// The page belongs to the chant it was opened on: the paging buttons page through that
// chant, and its letter boxes store into the notes they were drawn for, in that chant,
// whichever chant the data-entry window shows. When the chants change the page follows:
// redrawn when its chant changed, closed when its chant is gone.
//
// A letter box shows its note's letter. Entering it changes nothing; a letter key (a to p)
// or an arrow key changes what it shows (an arrow steps from the letter the box shows,
// or from the current letter when it shows none); leaving it stores what it shows, if it
// was typed into. A box that was never typed into stores nothing.
#pragma once

#include "analysis/note_walk.h"
#include "model/records.h"
#include "entry/chant_document.h"
#include "noteentry/note_page_layout.h"
#include "noteentry/note_pages.h"

#include <QObject>
#include <QPointer>

#include <functional>

namespace chant {

struct NeumeCatalogue;
class Prompter;
class NoteEntryWindow;
class LetterBox;

class NoteEntry : public QObject {
    Q_OBJECT
public:
    // Puts a newly made report2 into the frame, at its initial place.
    using PlaceWindow = std::function<void(NoteEntryWindow* window)>;

    // Note entry on `document`: the letter typed into a box is one of its pending edits,
    // stored as the step "Letter" in the chant of the page, and the page follows the
    // document's changes.
    NoteEntry(ChantDocument& document, PlaceWindow placeWindow, QObject* parent = nullptr);
    ~NoteEntry() override;

    // DataEntryWindow's Enter Notes button.
    void enterNotes();
    // A paging button of report2 (also reached by clicking it).
    void pressButton(PageButton which);
    // Stores the letter typed into the box that has the focus (before a command reads or
    // changes the chants).
    void storePendingLetter();
    // The chants changed: the page is redrawn when its chant changed (the same syllables
    // as far as the chant still has them), the window closed when its chant is gone.
    void followStore();

    // Where letters proposed for notes come from (not yet accepted: shown in another colour
    // in the empty boxes, never stored by the page). Returns 0 for a note with none.
    using ProposedLetters = std::function<char(const ChantKey& chant, NotePlace place)>;
    void setProposedLetters(ProposedLetters proposed);
    // The proposed letters changed: the page shows them anew.
    void showProposedLetters();

    // The window, once made (nullptr before Enter Notes and after the user closed it).
    NoteEntryWindow* window() const { return window_; }
    int currentLetter() const { return currentLetter_; }
    const NotePageState& page() const { return page_; }
    const NotePageLayout& layout() const { return layout_; }

private:
    NoteEntryWindow* ensureWindow();
    void closeWindow();
    void showNotePage(bool tellEmpty);
    void storeLetter(LetterBox* box);
    void boxKeyReleased(LetterBox* box, int key);
    // Marks the boxes whose letter disagrees with the contour; shows the lettered count.
    void markLetters();

    ChantDocument& document_;
    ChantStore& store_;
    const NeumeCatalogue& catalogue_;
    Prompter& prompter_;
    QPointer<NoteEntryWindow> window_;
    PlaceWindow placeWindow_;

    NotePageState page_;
    int currentLetter_ = 0;
    Chant pageChant_;  // the chant of the page, as the page shows it
    NotePageLayout layout_;
    ProposedLetters proposed_;
};

}  // namespace chant

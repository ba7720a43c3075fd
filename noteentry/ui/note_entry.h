// Note entry in the program: the data-entry window's Enter Notes command, the paging
// buttons of the note-entry window (report2) and the letter boxes' focus and key events.
// Owns the state that outlives the window: the page window and the current letter.
#pragma once

#include "noteentry/note_page_layout.h"
#include "noteentry/note_pages.h"

#include <QObject>
#include <QPointer>

#include <functional>

class QMdiArea;

namespace chant {

struct ChantStore;
struct NeumeCatalogue;
class Prompter;
class NoteEntryWindow;
class LetterBox;

class NoteEntry : public QObject {
    Q_OBJECT
public:
    // Stores a letter into note `note` of neume `neume` of syllable `syllable` of chant
    // `chant`. The default writes the note's mark in the store.
    using StoreMark =
        std::function<void(int chant, int syllable, int neume, int note, qint16 mark)>;
    // Puts a newly made report2 into the frame; the default adds it to the multiple-
    // document area given to the constructor (or leaves it a window of its own).
    using PlaceWindow = std::function<void(NoteEntryWindow* window)>;

    NoteEntry(ChantStore& store, const NeumeCatalogue& catalogue, Prompter& prompter,
              QMdiArea* area = nullptr, QObject* parent = nullptr);
    ~NoteEntry() override;

    // Runs before the page is drawn, to store the pending edits of the data-entry window.
    void setCommitEdits(std::function<void()> commit) { commitEdits_ = std::move(commit); }
    void setStoreMark(StoreMark store) { storeMark_ = std::move(store); }
    void setPlaceWindow(PlaceWindow place) { placeWindow_ = std::move(place); }

    // DataEntryWindow's Enter Notes button.
    void enterNotes();
    // A paging button of report2 (also reached by clicking it).
    void pressButton(PageButton which);

    // The window, once made (nullptr before Enter Notes and after the user closed it).
    NoteEntryWindow* window() const { return window_; }
    int currentLetter() const { return currentLetter_; }
    const NotePageState& page() const { return page_; }
    const NotePageLayout& layout() const { return layout_; }

private:
    NoteEntryWindow* ensureWindow();
    void showNotePage();
    void storeFocusedBox();
    void storeLetter(const LetterBox* box);
    void boxEntered(LetterBox* box);
    void boxKeyReleased(LetterBox* box, int key);

    ChantStore& store_;
    const NeumeCatalogue& catalogue_;
    Prompter& prompter_;
    QPointer<QMdiArea> area_;
    QPointer<NoteEntryWindow> window_;
    std::function<void()> commitEdits_;
    StoreMark storeMark_;
    PlaceWindow placeWindow_;

    NotePageState page_;
    int currentLetter_ = 0;
    int pageChant_ = 0;  // the chant whose page the boxes belong to
    NotePageLayout layout_;
};

}  // namespace chant

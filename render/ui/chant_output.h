// The output commands of the data-entry window: Display Neumes, Display Notes, Print
// Neumes, Print Notes and Print Setup. Keeps what outlives the display windows: the
// displayed-neume table (with its selection) and the windows themselves, made when a
// display first needs them and made afresh, at their initial size, after the user closed
// them.
//
// Printing goes to the printer the printer dialog last set up (QtPrompter::printer():
// the platform's current printer until the user picks another in Print Setup, where Qt's
// dialog also offers printing to a PDF file); the print commands themselves show no
// dialog.
#pragma once

#include "render/displayed_neumes.h"
#include "render/ui/chant_display_window.h"

#include <QObject>
#include <QPointer>

#include <functional>

class QMdiArea;
class QMdiSubWindow;
class QPagedPaintDevice;

namespace chant {

struct ChantStore;
struct NeumeCatalogue;
class Prompter;

class ChantOutput : public QObject {
    Q_OBJECT
public:
    // Puts a newly made display window into the frame and returns its child window. The
    // default adds it to the multiple-document area given to the constructor, with a
    // fixed border and no minimise or maximise box, at its initial position (or leaves it
    // a window of its own when there is no area).
    using PlaceWindow = std::function<QMdiSubWindow*(ChantDisplayWindow* window)>;

    ChantOutput(const ChantStore& store, const NeumeCatalogue& catalogue, Prompter& prompter,
                QMdiArea* area = nullptr, QObject* parent = nullptr);
    ~ChantOutput() override;

    // Stores the data-entry window's pending edits; run by every command before it reads
    // the chant.
    void setCommitEdits(std::function<void()> commit) { commitEdits_ = std::move(commit); }
    void setPlaceWindow(PlaceWindow place) { placeWindow_ = std::move(place); }

    // Display Neumes: draws the current chant in `report`. Without a current chant it
    // shows "No chant to display" and returns false; true when the chant was drawn (the
    // caller then marks the neumes as displayed and enables Copy neumes).
    bool displayNeumes();
    // Display Notes: the same in `report1`, every neume with its notes.
    bool displayNotes();
    // Print Neumes and Print Notes: print the current chant on `printer` (a QPrinter, or
    // any paged device). "No chant to display" without a current chant; a printer that
    // cannot be started gives a message too. True when a document was printed.
    bool printNeumes(QPagedPaintDevice& printer);
    bool printNotes(QPagedPaintDevice& printer);
    // Print Setup: the printer dialog (a cancel ends it quietly).
    void printSetup();

    // The neumes last laid out on a display window, and their selection (Copy neumes).
    DisplayedNeumeTable& table() { return table_; }
    const DisplayedNeumeTable& table() const { return table_; }

    // The windows, once made (nullptr before the first display and after the user closed
    // one).
    ChantDisplayWindow* neumeWindow() const { return neumeWindow_; }
    ChantDisplayWindow* notesWindow() const { return notesWindow_; }

private:
    bool display(ChantDisplayWindow::Kind kind);
    bool print(QPagedPaintDevice& printer, bool drawNotes);
    ChantDisplayWindow* ensureWindow(ChantDisplayWindow::Kind kind);
    QMdiSubWindow* placeInArea(ChantDisplayWindow* window);
    void commitEdits();

    const ChantStore& store_;
    const NeumeCatalogue& catalogue_;
    Prompter& prompter_;
    QPointer<QMdiArea> area_;
    std::function<void()> commitEdits_;
    PlaceWindow placeWindow_;
    DisplayedNeumeTable table_;
    QPointer<ChantDisplayWindow> neumeWindow_;
    QPointer<ChantDisplayWindow> notesWindow_;
};

}  // namespace chant

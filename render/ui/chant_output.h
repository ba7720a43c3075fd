// The output commands of the data-entry window: Display Neumes, Display Notes, Print
// Neumes and Print Notes. Keeps what outlives the display windows: each window's
// displayed-neume table (the neume display's with its selection, which Copy neumes reads)
// and the windows themselves, made when a display first needs them and made afresh, at
// their initial size, after the user closed them.
//
// A display window belongs to the chant it shows. When the chants change it follows:
// redrawn when its chant changed (the neumes selected on the neume display stay
// selected), closed when its chant is gone.
#pragma once

#include "entry/chant_document.h"
#include "model/records.h"
#include "render/displayed_neumes.h"
#include "render/ui/chant_display_window.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class QMdiSubWindow;
class QPagedPaintDevice;

namespace chant {

struct NeumeCatalogue;
class Prompter;

class ChantOutput : public QObject {
    Q_OBJECT
public:
    // Puts a newly made display window into the frame, at its initial place, and returns
    // its child window.
    using PlaceWindow = std::function<QMdiSubWindow*(ChantDisplayWindow* window)>;
    // Opens the printer for one print job; null when the user gave the job up.
    using OpenPrinter = std::function<std::unique_ptr<QPagedPaintDevice>()>;

    // The output of `document`'s chants. Every command stores the document's pending
    // edits before it reads the chant; the display windows follow the document's changes.
    ChantOutput(ChantDocument& document, PlaceWindow placeWindow, QObject* parent = nullptr);
    ~ChantOutput() override;

    // The picture of a neume's place in the manuscript (its zone, or its syllable's),
    // shown while the mouse rests on the neume on the neume display; null: none.
    using NeumeTip = std::function<QImage(const Chant& chant, int syllable, int neume)>;
    void setNeumeTip(NeumeTip tip) { neumeTip_ = std::move(tip); }

    // Display Neumes: draws the current chant in `report`. Without a current chant it
    // shows "No chant to display" and returns false; true when the chant was drawn (the
    // caller then marks the neumes as displayed and enables Copy neumes).
    bool displayNeumes();
    // Display Notes: the same in `report1`, every neume with its notes.
    bool displayNotes();
    // Print Neumes and Print Notes: print the current chant on the printer `open` gives
    // for the job. "No chant to display" without a current chant (the printer is not
    // asked for then); a printer that cannot be started gives a message too. True when a
    // document was printed.
    bool printNeumes(const OpenPrinter& open);
    bool printNotes(const OpenPrinter& open);

    // The chants changed: each open display window is redrawn when its chant changed, and
    // closed when its chant is gone.
    void followStore();

    // Marks syllable `syllable` of chant `chant` as the one being sung in each open display
    // window that shows that chant, scrolled into view; 0 takes the marks away.
    void showSungSyllable(int chant, int syllable);

    // The neumes last laid out on the neume display, and their selection (Copy neumes).
    DisplayedNeumeTable& table() { return neumeTable_; }
    const DisplayedNeumeTable& table() const { return neumeTable_; }

    // The windows, once made (nullptr before the first display and after the user closed
    // one).
    ChantDisplayWindow* neumeWindow() const { return neumes_.window; }
    ChantDisplayWindow* notesWindow() const { return notes_.window; }

signals:
    // A display window was made (the first display, or the first after it was closed).
    void windowOpened(ChantDisplayWindow* window);

private:
    // A display window and the chant it shows, as it was drawn.
    struct Shown {
        QPointer<ChantDisplayWindow> window;
        QPointer<QMdiSubWindow> child;
        Chant chant;
        std::vector<QRectF> syllableBoxes;  // twips, syllable 1 first
    };

    bool display(ChantDisplayWindow::Kind kind);
    NeumeTip neumeTip_;
    bool print(const OpenPrinter& open, bool drawNotes);
    Shown& shownOf(ChantDisplayWindow::Kind kind);
    DisplayedNeumeTable& tableOf(ChantDisplayWindow::Kind kind);
    ChantDisplayWindow* ensureWindow(ChantDisplayWindow::Kind kind);
    void draw(ChantDisplayWindow::Kind kind, const Chant& chant);
    void follow(ChantDisplayWindow::Kind kind);
    void commitEdits();

    ChantDocument& document_;
    const ChantStore& store_;
    const NeumeCatalogue& catalogue_;
    Prompter& prompter_;
    PlaceWindow placeWindow_;
    DisplayedNeumeTable neumeTable_;
    DisplayedNeumeTable notesTable_;
    Shown neumes_;
    Shown notes_;
    bool activateOnShow_ = true;  // false while a window is redrawn to follow the chants
};

}  // namespace chant

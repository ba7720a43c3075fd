// Display Staff and Print Staff: the current chant on a four-line staff in the staff
// window (made when first needed, made afresh after the user closed it), or printed on
// the pages Print Neumes prints on. The window follows the chants as the other displays
// do: redrawn when its chant changed, closed when its chant is gone.
#pragma once

#include "entry/chant_document.h"
#include "model/records.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class QMdiSubWindow;
class QPagedPaintDevice;

namespace chant {

class StaffWindow;

class StaffDisplay : public QObject {
    Q_OBJECT
public:
    // Puts a newly made staff window into the frame and returns its child window.
    using PlaceWindow = std::function<QMdiSubWindow*(StaffWindow* window)>;
    using OpenPrinter = std::function<std::unique_ptr<QPagedPaintDevice>()>;

    StaffDisplay(ChantDocument& document, PlaceWindow placeWindow, QObject* parent = nullptr);
    ~StaffDisplay() override;

    // Display Staff: shows the current chant. "No chant to display" without one.
    bool display();
    // Print Staff: prints the current chant on the printer `open` gives for the job.
    bool print(const OpenPrinter& open);

    StaffWindow* window() const { return window_; }
    // The letter proposed (not yet accepted) for note `note` of neume `neume` of syllable
    // `syllable` of the chant whose key is `chant`; 0 for none.
    using ProposedLetter =
        std::function<char(const ChantKey& chant, int syllable, int neume, int note)>;
    void setProposedLetters(ProposedLetter proposed);
    // The proposals changed: the staff shows them as they are now.
    void showProposedLetters();
    // Playback: marks syllable `syllable` of chant `chant` as sung when the window shows
    // that chant (0: no syllable).
    void showSungSyllable(int chant, int syllable);

signals:
    // A note of the staff was clicked: select it in the data-entry window (`forward`: a
    // double click, which brings that window forward).
    void noteChosen(int chant, int syllable, int neume, int note, bool forward);
    // A staff window was made (the first Display Staff, or the first after it was closed).
    void windowOpened(StaffWindow* window);

private:
    void follow();
    StaffWindow* ensureWindow();

    ChantDocument& document_;
    PlaceWindow placeWindow_;
    QPointer<StaffWindow> window_;
    QPointer<QMdiSubWindow> child_;
    Chant shown_;
    ProposedLetter proposed_;
};

}  // namespace chant

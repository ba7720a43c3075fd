/*
 * StaffDisplay keeps at most one staff window, made on demand by ensureWindow and held through
 * QPointer fields, so a window destroyed elsewhere reads as null here. display and print both call
 * storePendingEdits before they read the store's current chant. shown_ is a copy of the chant the
 * window shows. follow runs on each document change and redraws or closes the window by that
 * copy's key, and the proposed-letter callback and showSungSyllable also go by that key.
 */
#include "staff/ui/staff_display.h"

#include "catalogue/neume_catalogue.h"
#include "model/prompter.h"
#include "render/qt/printer_surface.h"
#include "staff/paint_staff.h"
#include "staff/ui/staff_window.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPagedPaintDevice>

namespace chant {

StaffDisplay::StaffDisplay(ChantDocument& document, PlaceWindow placeWindow, QObject* parent)
    : QObject(parent), document_(document), placeWindow_(std::move(placeWindow)) {
    // follow returns at once while no window exists, so document changes cost nothing before the
    // first Display Staff.
    connect(&document_, &ChantDocument::changed, this, &StaffDisplay::follow);
}

StaffDisplay::~StaffDisplay() = default;

bool StaffDisplay::display() {
    document_.storePendingEdits();
    const ChantStore& store = document_.store();
    const Chant* chant = store.current();
    if (!chant) {
        document_.prompter().message(tr("No chant to display"), Buttons::Ok);
        return false;
    }
    StaffWindow* window = ensureWindow();
    // The copy is taken before the window draws; follow and showSungSyllable compare later states
    // against it.
    shown_ = *chant;
    window->showChant(*chant, store.indexOf(chant->key));
    window->show();
    // child_ is null when placeWindow_ is empty or returned null; then only the widget itself is
    // shown, with no subwindow to activate.
    if (child_) {
        child_->show();
        if (QMdiArea* area = child_->mdiArea())
            area->setActiveSubWindow(child_);
    }
    return true;
}

bool StaffDisplay::print(const OpenPrinter& open) {
    document_.storePendingEdits();
    const ChantStore& store = document_.store();
    if (!store.current()) {
        document_.prompter().message(tr("No chant to display"), Buttons::Ok);
        return false;
    }
    // An empty `open`, or one that yields no device, ends the print with false and no message.
    const std::unique_ptr<QPagedPaintDevice> device = open ? open() : nullptr;
    const Chant* chant = store.current();
    if (!device || !chant)
        return false;
    PrinterSurface surface(device.get());
    if (!surface.isActive()) {
        document_.prompter().message(tr("The printer could not be started; nothing was printed."),
                                     Buttons::Ok);
        return false;
    }
    const NeumeCatalogue& catalogue = document_.catalogue();
    surface.setUnmergedFaces({catalogue.glyphFontName});
    printStaff(surface, catalogue, *chant, store.indexOf(chant->key));
    return true;
}

void StaffDisplay::follow() {
    if (!window_)
        return;
    const ChantStore& store = document_.store();
    const int c = store.indexOf(shown_.key);
    // A result of 0 is taken as the chant being gone. The window is then closed through its child
    // window when it has one, otherwise deleted outright.
    if (c == 0) {
        if (child_)
            child_->close();
        else
            delete window_;
        return;
    }
    const Chant& now = store.chant(c);
    // The redraw is skipped only when both the chant and its number are unchanged, so a chant that
    // merely moved in the collection is still drawn again with its new number.
    if (now == shown_ && c == window_->layout().chantNumber)
        return;
    shown_ = now;
    window_->showChant(now, c);
}

void StaffDisplay::setProposedLetters(ProposedLetter proposed) {
    // The window's callback reads proposed_ at each call, so a function set after the window
    // exists takes effect at its next layout.
    proposed_ = std::move(proposed);
}

void StaffDisplay::showProposedLetters() {
    if (window_)
        window_->showProposedLetters();
}

void StaffDisplay::showSungSyllable(int chant, int syllable) {
    const ChantStore& store = document_.store();
    // Chant numbers the store lacks, or whose key differs from shown_, are ignored, so playback of
    // another chant leaves the mark alone.
    if (!window_ || !store.hasChant(chant) || !store.chant(chant).key.sameAs(shown_.key))
        return;
    window_->markSungSyllable(syllable);
}

StaffWindow* StaffDisplay::ensureWindow() {
    if (window_)
        return window_;
    auto* window = new StaffWindow(document_.catalogue());
    // Asked for the chant the window shows at the time.
    window->setProposedLetters([this](int syllable, int neume, int note) -> char {
        return proposed_ ? proposed_(shown_.key, syllable, neume, note) : 0;
    });
    connect(window, &StaffWindow::noteChosen, this, &StaffDisplay::noteChosen);
    window_ = window;
    // placeWindow_ is called once per new window.
    child_ = placeWindow_ ? placeWindow_(window) : nullptr;
    emit windowOpened(window);
    return window;
}

}  // namespace chant

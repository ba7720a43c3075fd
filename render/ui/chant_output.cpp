/*
 * Carries out the display and print commands for the store's current chant and keeps the two
 * display windows in step with the store. Display and print store the pending edits first, then
 * lay the chant out on a window's CanvasSurface or on a printer surface. draw records, in one
 * Shown per window kind, the chant as drawn and its syllable boxes. The document's changed signal
 * runs followStore, which finds each window's chant again by key and redraws or closes the window.
 * ensureWindow makes a window when it is first needed and ties the surface's show request to
 * raising its child window.
 */
#include "render/ui/chant_output.h"

#include "catalogue/neume_catalogue.h"
#include "model/prompter.h"
#include "render/paint_chant.h"
#include "render/qt/printer_surface.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPagedPaintDevice>

#include <algorithm>
#include <utility>

namespace chant {

namespace {

// The syllable and neume number of every position of a layout of `chant`, in the order
// the layout fills its table.
std::vector<std::pair<int, int>> neumePlaces(const Chant& chant) {
    // Table positions count from 1, so position p is places[p - 1]; syllables of 2 and 1 neumes
    // give (1,1), (1,2), (2,1).
    std::vector<std::pair<int, int>> places;
    for (int s = 1; s <= chant.syllableCount(); ++s)
        for (int n = 1; n <= chant.syllable(s).neumeCount(); ++n)
            places.emplace_back(s, n);
    return places;
}

}  // namespace

ChantOutput::ChantOutput(ChantDocument& document, PlaceWindow placeWindow, QObject* parent)
    : QObject(parent),
      document_(document),
      store_(document.store()),
      catalogue_(document.catalogue()),
      prompter_(document.prompter()),
      placeWindow_(std::move(placeWindow)) {
    // Every change reaches both kinds; follow returns at once for a window never made or already
    // closed.
    connect(&document_, &ChantDocument::changed, this, &ChantOutput::followStore);
}

ChantOutput::~ChantOutput() = default;

void ChantOutput::commitEdits() { document_.storePendingEdits(); }

ChantOutput::Shown& ChantOutput::shownOf(ChantDisplayWindow::Kind kind) {
    return kind == ChantDisplayWindow::Kind::Neumes ? neumes_ : notes_;
}

DisplayedNeumeTable& ChantOutput::tableOf(ChantDisplayWindow::Kind kind) {
    return kind == ChantDisplayWindow::Kind::Neumes ? neumeTable_ : notesTable_;
}

bool ChantOutput::displayNeumes() { return display(ChantDisplayWindow::Kind::Neumes); }

bool ChantOutput::displayNotes() { return display(ChantDisplayWindow::Kind::Notes); }

bool ChantOutput::display(ChantDisplayWindow::Kind kind) {
    // The first check gives the message; the chant is read again after the edits are stored, and a
    // null there ends the command silently.
    if (!store_.current()) {
        prompter_.message(tr("No chant to display"), Buttons::Ok);
        return false;
    }
    commitEdits();
    const Chant* chant = store_.current();
    if (!chant)
        return false;
    draw(kind, *chant);
    return true;
}

void ChantOutput::draw(ChantDisplayWindow::Kind kind, const Chant& chant) {
    // Remakes a closed window, so the first display after closing opens at the initial size again.
    ChantDisplayWindow* window = ensureWindow(kind);
    window->surface().setUnmergedFaces({catalogue_.glyphFontName});
    // Each kind fills its own table, so a notes display never disturbs the neume selection that
    // Copy neumes reads.
    const ChantLayout layout = displayChant(window->surface(), catalogue_, chant,
                                            kind == ChantDisplayWindow::Kind::Notes,
                                            &tableOf(kind));
    // A new drawing drops the sung-syllable mark, whose box belonged to the old layout.
    window->markSungSyllable(QRectF());
    window->pictureChanged();
    Shown& shown = shownOf(kind);
    shown.chant = chant;
    // Boxes stay in layout order, syllable 1 first, because showSungSyllable indexes them by
    // syllable - 1.
    shown.syllableBoxes.clear();
    for (const LaidSyllable& s : layout.syllables)
        shown.syllableBoxes.push_back(s.box);
}

void ChantOutput::showSungSyllable(int chant, int syllable) {
    if (!store_.hasChant(chant))
        return;
    const ChantKey& key = store_.chant(chant).key;
    for (Shown* shown : {&neumes_, &notes_}) {
        if (!shown->window || !shown->chant.key.sameAs(key))
            continue;
        // Syllable 0, or any number past the boxes, clears the mark: with 3 boxes, 4 passes an
        // empty box.
        const bool known = syllable >= 1 && syllable <= int(shown->syllableBoxes.size());
        shown->window->markSungSyllable(known ? shown->syllableBoxes[size_t(syllable - 1)]
                                              : QRectF());
    }
}

void ChantOutput::followStore() {
    follow(ChantDisplayWindow::Kind::Neumes);
    follow(ChantDisplayWindow::Kind::Notes);
}

void ChantOutput::follow(ChantDisplayWindow::Kind kind) {
    Shown& shown = shownOf(kind);
    if (!shown.window)
        return;
    // The chant is found by key, not index, so the window keeps its chant when others are added or
    // removed; 0 means no chant has the key.
    const int c = store_.indexOf(shown.chant.key);
    if (c == 0) {
        // Its chant is gone (deleted, or given up for another file).
        if (shown.child)
            shown.child->close();
        else
            delete shown.window;
        return;
    }
    const Chant& now = store_.chant(c);
    if (now == shown.chant)
        return;

    // The neumes selected for copying stay selected where they still are.
    DisplayedNeumeTable& table = tableOf(kind);
    const auto before = neumePlaces(shown.chant);
    std::vector<std::pair<int, int>> selected;
    // The selection is read only while the table still holds one entry per place of the old chant;
    // otherwise nothing is carried over.
    if (table.count() == static_cast<int>(before.size())) {
        for (int p = 1; p <= table.count(); ++p)
            if (table.at(p).selected)
                selected.push_back(before[static_cast<size_t>(p - 1)]);
    }
    {
        // Redrawn in place: the window the user works in stays in front.
        const bool activate = std::exchange(activateOnShow_, false);
        draw(kind, now);
        activateOnShow_ = activate;
    }
    const auto after = neumePlaces(now);
    // Selections come back by (syllable, neume) place: with syllables of 2 and 1 neumes, (2,1) is
    // position 3; after a neume joins syllable 1 it is position 4 and is selected there.
    if (selected.empty() || table.count() != static_cast<int>(after.size()))
        return;
    for (int p = 1; p <= table.count(); ++p) {
        if (std::find(selected.begin(), selected.end(), after[static_cast<size_t>(p - 1)]) !=
            selected.end())
            table.at(p).selected = true;
    }
    shown.window->drawSelectionMarks();
}

bool ChantOutput::printNeumes(const OpenPrinter& open) { return print(open, false); }

bool ChantOutput::printNotes(const OpenPrinter& open) { return print(open, true); }

bool ChantOutput::print(const OpenPrinter& open, bool drawNotes) {
    commitEdits();
    if (!store_.current()) {
        prompter_.message(tr("No chant to display"), Buttons::Ok);
        return false;
    }
    // The printer of this job alone: it goes when the job ends, printed or not.
    const std::unique_ptr<QPagedPaintDevice> device = open ? open() : nullptr;
    const Chant* chant = store_.current();
    // A job given up (no device), or no chant after storing edits, ends without a message.
    if (!device || !chant)
        return false;
    PrinterSurface surface(device.get());
    if (!surface.isActive()) {
        prompter_.message(tr("The printer could not be started; nothing was printed."),
                          Buttons::Ok);
        return false;
    }
    surface.setUnmergedFaces({catalogue_.glyphFontName});
    printChant(surface, catalogue_, *chant, drawNotes);
    return true;
}

ChantDisplayWindow* ChantOutput::ensureWindow(ChantDisplayWindow::Kind kind) {
    Shown& shown = shownOf(kind);
    if (shown.window)
        return shown.window;
    // Only the neume display gets a table, so only it answers the mouse.
    auto* window = new ChantDisplayWindow(
        kind, kind == ChantDisplayWindow::Kind::Neumes ? &neumeTable_ : nullptr);
    QMdiSubWindow* child = placeWindow_ ? placeWindow_(window) : nullptr;
    shown.window = window;
    shown.child = child;
    if (kind == ChantDisplayWindow::Kind::Neumes)
        window->setNeumeTip([this](int position) {
            // Positions count the chant's neumes in reading order.
            const Chant& chant = neumes_.chant;
            for (int s = 1; s <= chant.syllableCount(); ++s) {
                const int neumes = chant.syllable(s).neumeCount();
                if (position <= neumes)
                    return neumeTip_ ? neumeTip_(chant, s, position) : QImage();
                position -= neumes;
            }
            return QImage();
        });
    emit windowOpened(window);
    const QPointer<QMdiSubWindow> placed = child;
    // With window as context the handler goes with the window; placed is checked separately, since
    // the child window can be gone first.
    connect(window, &ChantDisplayWindow::showRequested, window, [this, window, placed] {
        window->show();
        if (!placed)
            return;
        placed->show();
        if (QMdiArea* area = placed->mdiArea(); area && activateOnShow_)
            area->setActiveSubWindow(placed);
    });
    return window;
}

}  // namespace chant

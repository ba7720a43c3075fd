/*
 * Puts the staff on the data-entry window's Chant menu and links the staff display back to that
 * window. The constructor makes the StaffDisplay with a callback that places each new staff window
 * as a frame child, and then adds Display Staff and Print Staff. Print Staff passes the display's
 * print to PrintJobs, naming the job after the current chant. A note chosen on the staff reaches
 * showNote, which runs a Show place command on the document.
 */
#include "app/staff_windows.h"

#include "app/object_names.h"
#include "entry/ui/object_names.h"

#include "app/main_frame.h"
#include "app/print_jobs.h"
#include "app/startup.h"
#include "entry/show_place.h"
#include "entry/ui/data_entry_window.h"
#include "model/twips.h"
#include "staff/ui/staff_display.h"
#include "staff/ui/staff_window.h"

#include <QAction>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

namespace chant {

namespace {

// Where the staff window opens, in twips: beside the display windows' corner.
constexpr int kStaffLeft = 90;
// Both corners are turned into pixels for the staff window itself by twips::toPixelsX and
// toPixelsY.
constexpr int kStaffTop = 390;

}  // namespace

StaffWindows::StaffWindows(Program& program, MainFrame* frame, DataEntryWindow* form)
    : QObject(frame), program_(program), frame_(frame), form_(form) {
    display_ = new StaffDisplay(
        program.document,
        [frame](StaffWindow* window) {
            QMdiSubWindow* sub = frame->addChild(
                window, false, true,
                QPoint(twips::toPixelsX(*window, kStaffLeft), twips::toPixelsY(*window, kStaffTop)));
            // The sub-window is grown to at least the staff window's own size, so a smaller size
            // hint does not cut the staff.
            sub->resize(sub->sizeHint().expandedTo(window->size()));
            return sub;
        },
        this);
    connect(display_, &StaffDisplay::noteChosen, this, &StaffWindows::showNote);
    addMenuItems();
}

void StaffWindows::addMenuItems() {
    QAction* chantMenu = form_->menuItem(objectname::kChantMenu);
    QMenu* menu = chantMenu ? chantMenu->menu() : nullptr;
    // Without a Chant menu, neither staff item is added.
    if (!menu)
        return;
    menu->addSeparator();
    QAction* show = menu->addAction(tr("Displa&y Staff"));
    show->setObjectName(QLatin1String(objectname::frame::kDisplayStaff));
    show->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+D")));
    connect(show, &QAction::triggered, this, [this] { display_->display(); });
    QAction* print = menu->addAction(tr("Pri&nt Staff..."));
    print->setObjectName(QLatin1String(objectname::frame::kPrintStaff));
    connect(print, &QAction::triggered, this, [this] {
        // The names are read only when the job opens its device. With no current chant, both the
        // title and the file name are empty.
        const auto names = [this] {
            const Chant* chant = program_.store.current();
            return chant ? PrintJobs::Names{chant->fullName, chant->shortName}
                         : PrintJobs::Names{};
        };
        program_.printJobs()->print(
            [this](const PrintJobs::OpenDevice& open) { return display_->print(open); }, names);
    });
}

void StaffWindows::showNote(int chant, int syllable, int neume, int note, bool forward) {
    auto* formWindow = qobject_cast<QMdiSubWindow*>(form_->parentWidget());
    // Only a double click, where `forward` is true, makes the data-entry window active.
    if (forward && formWindow)
        frame_->mdiArea()->setActiveSubWindow(formWindow);
    program_.document.runCommand(QStringLiteral(QT_TRANSLATE_NOOP("UndoStep", "Show place")),
                                 [=](EditContext& ctx) {
                                     CommandResult result =
                                         chant::showPlace(ctx, chant, syllable, neume, note);
                                     // On a single click the command keeps the focus where it was,
                                     // so the staff window does not lose it.
                                     if (!forward)
                                         result.focus = FocusTarget::Unchanged;
                                     return result;
                                 });
    // A single click leaves the staff in front: the selection shows behind it.
    if (!forward && formWindow) {
        // Raising the data-entry window first and the staff after it keeps the staff on top, with
        // the selection visible behind it.
        formWindow->raise();
        if (auto* staff = qobject_cast<QMdiSubWindow*>(display_->window()
                                                           ? display_->window()->parentWidget()
                                                           : nullptr))
            staff->raise();
    }
}

}  // namespace chant

/*
 * Adds Check Letters, Search and Statistics to the data-entry window's Chant menu and runs the
 * three windows as child windows of the frame. Each command first stores the pending edits, makes
 * its window on first use, places it, and for the two list windows connects placeShown and
 * placeChosen to showPlace; then it brings the window forward. The windows are held through
 * QPointer, which becomes null when a window is deleted, so the next command makes a new one. Each
 * change of the document is passed on to every open window's chantsChanged.
 */
#include "app/analysis_windows.h"

#include "app/object_names.h"
#include "entry/ui/object_names.h"

#include "analysis/ui/place_list_view.h"
#include "app/main_frame.h"
#include "entry/show_place.h"
#include "entry/ui/data_entry_window.h"
#include "model/app_paths.h"

#include <QAction>
#include <QComboBox>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScreen>

namespace chant {

namespace {

// Null for a null widget, or for one whose parent is not an MDI sub-window, e.g. before place()
// has put it into the frame.
QMdiSubWindow* subWindowOf(QWidget* widget) {
    return widget ? qobject_cast<QMdiSubWindow*>(widget->parentWidget()) : nullptr;
}

}  // namespace

AnalysisWindows::AnalysisWindows(ChantDocument& document, const AppPaths& paths,
                                 MainFrame* frame, DataEntryWindow* form)
    : QObject(frame),
      document_(document),
      store_(document.store()),
      catalogue_(document.catalogue()),
      prompter_(document.prompter()),
      paths_(paths),
      frame_(frame),
      form_(form) {
    addMenuItems();
    connect(&document_, &ChantDocument::changed, this, &AnalysisWindows::chantsChanged);
}

void AnalysisWindows::addMenuItems() {
    QAction* chantMenu = form_->menuItem(objectname::kChantMenu);
    QMenu* menu = chantMenu ? chantMenu->menu() : nullptr;
    // Without a Chant menu item that carries a submenu, no items are added.
    if (!menu)
        return;
    menu->addSeparator();
    QAction* check = menu->addAction(tr("Check &Letters"));
    check->setObjectName(QLatin1String(objectname::frame::kCheckLetters));
    check->setShortcut(QKeySequence(QStringLiteral("Ctrl+L")));
    connect(check, &QAction::triggered, this, &AnalysisWindows::checkLetters);
    QAction* find = menu->addAction(tr("&Search..."));
    find->setObjectName(QLatin1String(objectname::frame::kSearch));
    find->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+F")));
    connect(find, &QAction::triggered, this, &AnalysisWindows::search);
    QAction* count = menu->addAction(tr("S&tatistics"));
    count->setObjectName(QLatin1String(objectname::frame::kStatistics));
    connect(count, &QAction::triggered, this, &AnalysisWindows::statistics);
}

void AnalysisWindows::checkLetters() {
    // What is being typed in the data-entry window counts.
    document_.storePendingEdits();
    if (!letterCheck_) {
        // Made once; each lambda captures this window, so showPlace knows which window to keep in
        // front.
        letterCheck_ = new LetterCheckWindow(store_);
        LetterCheckWindow* window = letterCheck_;
        connect(window, &LetterCheckWindow::placeShown, this,
                [this, window](int c, int s, int n, int m) { showPlace(window, c, s, n, m, false); });
        connect(window, &LetterCheckWindow::placeChosen, this,
                [this, window](int c, int s, int n, int m) { showPlace(window, c, s, n, m, true); });
        place(window);
    }
    // Checks again on every call, not only when the window is new.
    letterCheck_->check();
    bringForward(letterCheck_);
    letterCheck_->list()->setFocus(Qt::OtherFocusReason);
}

void AnalysisWindows::search() {
    document_.storePendingEdits();
    if (!search_) {
        search_ = new SearchPanel(store_, catalogue_);
        SearchPanel* panel = search_;
        connect(panel, &SearchPanel::placeShown, this,
                [this, panel](int c, int s, int n, int m) { showPlace(panel, c, s, n, m, false); });
        connect(panel, &SearchPanel::placeChosen, this,
                [this, panel](int c, int s, int n, int m) { showPlace(panel, c, s, n, m, true); });
        place(panel);
    }
    bringForward(search_);
    search_->focusQuery();
}

void AnalysisWindows::statistics() {
    document_.storePendingEdits();
    if (!statistics_) {
        statistics_ = new StatisticsWindow(store_, catalogue_, prompter_, paths_.documentsPath);
        place(statistics_);
    }
    statistics_->refresh();
    bringForward(statistics_);
}

void AnalysisWindows::place(QWidget* window) {
    // Closable like the display windows: Ctrl+W and Ctrl+F4 reach Window > Close Window.
    QMdiSubWindow* sub = frame_->addChild(window, false, true);
    // At least the sub-window's size hint, grown to the size the window itself asked for.
    sub->resize(sub->sizeHint().expandedTo(window->size()));
    // Beside the data-entry window's columns (over its palette), the frame made wider for
    // it when the screen has room; under the result windows already open there, so that
    // none covers another.
    const QWidget* area = frame_->mdiArea()->viewport();
    const QWidget* lastColumn = form_->noteLength(DataEntryWindow::kColumnCount);
    // The right edge of the form's noteLength(kColumnCount) widget in viewport coordinates, plus a
    // 12-pixel gap.
    const int columnsEnd = lastColumn->mapTo(area, QPoint(lastColumn->width(), 0)).x() + 12;
    int areaWidth = area->width();  // the frame's new size may come later from the system
    // E.g. columnsEnd 600, sub-window 400 and area 900 give lacking 100; the frame grows by at
    // most that, and only when it is neither maximized nor full screen and has a screen.
    if (const int lacking = columnsEnd + sub->width() - areaWidth;
        lacking > 0 && !frame_->isMaximized() && !frame_->isFullScreen() && frame_->screen()) {
        // The pixels between the frame's right edge and the right edge of the screen's available
        // area.
        const int room = frame_->screen()->availableGeometry().right() -
                         frame_->frameGeometry().right();
        if (room > 0) {
            frame_->resize(frame_->width() + qMin(lacking, room), frame_->height());
            // Added here as well, since the viewport may not have its new width yet.
            areaWidth += qMin(lacking, room);
        }
    }
    // top ends just below the lowest of the other visible analysis windows, or 0 when there are
    // none.
    int top = 0;
    for (QWidget* other : {static_cast<QWidget*>(letterCheck_), static_cast<QWidget*>(search_),
                           static_cast<QWidget*>(statistics_)}) {
        QMdiSubWindow* otherSub = subWindowOf(other);
        if (otherSub && otherSub != sub && otherSub->isVisible())
            top = qMax(top, otherSub->geometry().bottom() + 1);
    }
    // If the minimum height fits under them, the window is cut to the room left; otherwise it goes
    // back to the top, cut only to the area. E.g. area 600, top 450 and minimum 200: 150 is too
    // little, so top becomes 0 and the height is at most 600.
    const int height = area->height() - top >= sub->minimumSizeHint().height()
                           ? qMin(sub->height(), area->height() - top)
                           : qMin(sub->height(), area->height());
    if (area->height() - top < sub->minimumSizeHint().height())
        top = 0;  // no room left under them: at the top again
    sub->resize(sub->width(), height);
    // Right-aligned to the possibly widened area, never left of 0.
    sub->move(qMax(0, areaWidth - sub->width()), top);
}

void AnalysisWindows::bringForward(QWidget* window) {
    if (QMdiSubWindow* sub = subWindowOf(window)) {
        // Shown, made the active sub-window and raised, so a hidden window also comes back.
        sub->show();
        frame_->mdiArea()->setActiveSubWindow(sub);
        sub->raise();
    }
}

void AnalysisWindows::showPlace(QWidget* from, int chant, int syllable, int neume, int note,
                                bool chosen) {
    QMdiSubWindow* formWindow = subWindowOf(form_);
    // A chosen place hands the focus to the data-entry window before the command runs.
    if (chosen && formWindow)
        frame_->mdiArea()->setActiveSubWindow(formWindow);
    document_.runCommand(QStringLiteral(QT_TRANSLATE_NOOP("UndoStep", "Show place")),
                      [=](EditContext& ctx) {
                          CommandResult result = chant::showPlace(ctx, chant, syllable, neume, note);
                          // A place only shown keeps the focus where it is, so the keyboard stays
                          // in the result list.
                          if (!chosen)
                              result.focus = FocusTarget::Unchanged;
                          return result;
                      });
    if (!chosen && formWindow) {
        // The form is raised first and the source window after it, leaving the source on top with
        // the form just behind.
        formWindow->raise();
        if (QMdiSubWindow* fromWindow = subWindowOf(from))
            fromWindow->raise();
    }
}

// Forwards to the open windows only; each one decides when it counts or searches again.
void AnalysisWindows::chantsChanged() {
    if (letterCheck_)
        letterCheck_->chantsChanged();
    if (search_)
        search_->chantsChanged();
    if (statistics_)
        statistics_->chantsChanged();
}

}  // namespace chant

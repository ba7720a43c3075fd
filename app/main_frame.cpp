#include "app/main_frame.h"

#include "app/help_window.h"
#include "app/object_names.h"
#include "entry/ui/menu_provider.h"
#include "model/twips.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QToolBar>

#include <algorithm>

namespace chant {

namespace {

// Marks the entries of the window list, so they can be replaced each time.
const char* const kWindowListEntry = "windowListEntry";
// Marks a child's window menu whose list the frame keeps up to date.
const char* const kWindowListFilled = "windowListFilled";

MenuProvider* menusOf(QMdiSubWindow* window) {
    return window ? dynamic_cast<MenuProvider*>(window->widget()) : nullptr;
}

// The commands of a menu bar's entries, those of submenus included, that have a shortcut.
void collectShortcutCommands(const QList<QAction*>& entries, QList<QAction*>& commands) {
    for (QAction* action : entries) {
        if (action->isSeparator())
            continue;
        if (QMenu* menu = action->menu())
            collectShortcutCommands(menu->actions(), commands);
        else if (!action->shortcuts().isEmpty())
            commands.append(action);
    }
}

}  // namespace

MainFrame::MainFrame(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QLatin1String(objectname::frame::kFrame));
    showDocument(QString(), false);
    mdiArea_ = new QMdiArea(this);
    mdiArea_->setObjectName(QLatin1String(objectname::frame::kChildArea));
    mdiArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(mdiArea_);
    connect(mdiArea_, &QMdiArea::subWindowActivated, this, &MainFrame::showMenusFor);
    resize(twips::toPixelsX(*this, 14325), twips::toPixelsY(*this, 9360));
}

MainFrame::~MainFrame() {
    // The area reports a last activation change while it is being destroyed; by then this
    // window is half gone.
    disconnect(mdiArea_, nullptr, this, nullptr);
}

QMdiSubWindow* MainFrame::addChild(QWidget* child, bool fixedSize, bool closable, QPoint at) {
    Qt::WindowFlags flags = Qt::SubWindow;
    if (fixedSize || closable)
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (closable)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    QMdiSubWindow* window = mdiArea_->addSubWindow(child, flags);
    window->setObjectName(child->objectName() +
                          QLatin1String(objectname::frame::kChildWindowSuffix));
    if (closable) {
        window->setAttribute(Qt::WA_DeleteOnClose);
        // Ctrl+F4 and Ctrl+W belong to Window > Close Window, which closes whichever child
        // is in front; the system menu's own Close keeps its place without them.
        if (QMenu* system = window->systemMenu()) {
            const QList<QKeySequence> ours{QKeySequence(QStringLiteral("Ctrl+F4")),
                                           QKeySequence(QStringLiteral("Ctrl+W"))};
            for (QAction* action : system->actions()) {
                for (const QKeySequence& key : action->shortcuts())
                    if (ours.contains(key))
                        action->setShortcuts({});
            }
        }
    }
    if (fixedSize) {
        // The child's size plus the frame and title bar that the window draws around it.
        window->setFixedSize(window->minimumSizeHint().expandedTo(
            child->size() + QSize(window->width() - window->contentsRect().width(),
                                  window->height() - window->contentsRect().height())));
    }
    // At its own place: the area would otherwise pull a child wider than itself to the
    // left, out of reach of the scroll bars.
    window->move(at);
    if (MenuProvider* menus = menusOf(window)) {
        QMenu* list = menus->windowMenu();
        if (list && !list->property(kWindowListFilled).toBool()) {
            list->setProperty(kWindowListFilled, true);
            connect(list, &QMenu::aboutToShow, this, [this, list] { fillWindowList(list); });
        }
        if (QAction* cascadeItem = menus->cascadeAction())
            connect(cascadeItem, &QAction::triggered, this, &MainFrame::cascade,
                    Qt::UniqueConnection);
        if (QAction* help = menus->helpAction())
            connect(help, &QAction::triggered, this, &MainFrame::showHelp, Qt::UniqueConnection);
        if (QAction* close = menus->closeWindowAction())
            connect(close, &QAction::triggered, this, &MainFrame::closeActiveChild,
                    Qt::UniqueConnection);
    }
    return window;
}

QDockWidget* MainFrame::addSideWindow(QWidget* window, const QString& name, int width) {
    auto* dock = new QDockWidget(window->windowTitle(), this);
    dock->setObjectName(name);
    dock->setAttribute(Qt::WA_DeleteOnClose);
    dock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                      QDockWidget::DockWidgetFloatable);
    dock->setWidget(window);
    Qt::DockWidgetArea area = Qt::RightDockWidgetArea;
    bool floating = false;
    QRect floatingGeometry;
    if (!layoutFile_.isEmpty()) {
        const QSettings settings(layoutFile_, QSettings::IniFormat);
        const QString key = name + QLatin1Char('/');
        const int kept = settings.value(key + QStringLiteral("area"), int(area)).toInt();
        if (kept == Qt::LeftDockWidgetArea || kept == Qt::RightDockWidgetArea ||
            kept == Qt::TopDockWidgetArea || kept == Qt::BottomDockWidgetArea)
            area = static_cast<Qt::DockWidgetArea>(kept);
        width = std::max(120, settings.value(key + QStringLiteral("width"), width).toInt());
        floating = settings.value(key + QStringLiteral("floating"), false).toBool();
        floatingGeometry = settings.value(key + QStringLiteral("geometry")).toRect();
    }
    addDockWidget(area, dock);
    // Wider by the dock, as far as the screen allows, so that the children keep their room.
    if (!isMaximized() && !isFullScreen() && screen() && !floating &&
        (area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea)) {
        const QRect available = screen()->availableGeometry();
        const QRect outer = frameGeometry();
        const int grow = std::min(width, std::max(0, available.width() - outer.width()));
        if (grow > 0) {
            // Moved left as far as it would stick out on the right.
            const int overflow = outer.right() + grow - available.right();
            if (overflow > 0)
                move(std::max(available.left(), outer.left() - overflow), outer.top());
            resize(this->width() + grow, height());
        }
    }
    dock->show();
    resizeDocks({dock}, {width},
                area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea ? Qt::Horizontal
                                                                                  : Qt::Vertical);
    if (floating) {
        dock->setFloating(true);
        if (floatingGeometry.isValid())
            dock->setGeometry(floatingGeometry);
    }
    connect(dock, &QDockWidget::dockLocationChanged, this, [this, dock] { rememberSideWindow(dock); });
    connect(dock, &QDockWidget::topLevelChanged, this, [this, dock] { rememberSideWindow(dock); });
    dock->installEventFilter(this);
    return dock;
}

void MainFrame::rememberSideWindow(QDockWidget* dock) const {
    if (layoutFile_.isEmpty() || !dock)
        return;
    QSettings settings(layoutFile_, QSettings::IniFormat);
    const QString key = dock->objectName() + QLatin1Char('/');
    const Qt::DockWidgetArea area = dockWidgetArea(dock);
    if (area != Qt::NoDockWidgetArea)
        settings.setValue(key + QStringLiteral("area"), int(area));
    settings.setValue(key + QStringLiteral("floating"), dock->isFloating());
    if (dock->isFloating())
        settings.setValue(key + QStringLiteral("geometry"), dock->geometry());
    else
        settings.setValue(key + QStringLiteral("width"),
                          area == Qt::TopDockWidgetArea || area == Qt::BottomDockWidgetArea
                              ? dock->height()
                              : dock->width());
}

bool MainFrame::eventFilter(QObject* watched, QEvent* event) {
    // A side window's size and place as the user left them, kept when it closes.
    if (event->type() == QEvent::Close)
        if (auto* dock = qobject_cast<QDockWidget*>(watched))
            rememberSideWindow(dock);
    return QMainWindow::eventFilter(watched, event);
}

void MainFrame::setSharedMenus(QWidget* child) {
    sharedMenus_ = child;
    showMenusFor(mdiArea_->activeSubWindow());
}

void MainFrame::showDocument(const QString& path, bool unsaved) {
    const QString program = tr("Chant data entry");
    setWindowTitle(path.isEmpty()
                       ? program + QStringLiteral("[*]")
                       : QFileInfo(path).fileName() + QStringLiteral("[*] - ") + program);
    unsaved_ = unsaved;
    setWindowModified(unsaved);
}

void MainFrame::changeEvent(QEvent* event) {
    // A child window that closes or hides clears the mark of the window it is in (the
    // area does so for the maximized child's title); the mark follows the chants.
    if (event->type() == QEvent::ModifiedChange && isWindowModified() != unsaved_)
        setWindowModified(unsaved_);
    QMainWindow::changeEvent(event);
}

void MainFrame::showToFit(QWidget* child) {
    QMdiSubWindow* window = nullptr;
    for (QMdiSubWindow* w : mdiArea_->subWindowList())
        if (w->widget() == child)
            window = w;
    QScreen* screen = this->screen();
    if (!window || !screen) {
        show();
        return;
    }
    ensurePolished();
    // The child's window with a margin, inside the area's frame, below the menu bar and
    // the toolbars.
    constexpr int kMargin = 8;
    const int border = 2 * mdiArea_->frameWidth();
    int bars = menuBar()->sizeHint().height();
    for (QToolBar* bar : findChildren<QToolBar*>(Qt::FindDirectChildrenOnly))
        if (!bar->isHidden() && (toolBarArea(bar) & (Qt::TopToolBarArea | Qt::BottomToolBarArea)))
            bars += bar->sizeHint().height();
    const QSize wanted(window->x() + window->width() + kMargin + border,
                       window->y() + window->height() + kMargin + border + bars);
    // Room for the title bar and borders the window manager adds.
    const QRect available = screen->availableGeometry();
    if (wanted.width() > available.width() - 16 || wanted.height() > available.height() - 48) {
        setGeometry(available);
        showMaximized();
        return;
    }
    resize(wanted);
    show();
}

void MainFrame::closeActiveChild() {
    // A side window that has the keyboard closes first.
    if (QWidget* focus = QApplication::focusWidget()) {
        for (QDockWidget* dock : findChildren<QDockWidget*>()) {
            if (dock->isVisible() && dock->isAncestorOf(focus) &&
                dock->features().testFlag(QDockWidget::DockWidgetClosable)) {
                dock->close();
                return;
            }
        }
    }
    QMdiSubWindow* active = mdiArea_->activeSubWindow();
    if (active && (active->windowFlags() & Qt::WindowCloseButtonHint))
        active->close();
}

QList<QAction*> MainFrame::sharedCommands() const {
    QList<QAction*> commands;
    if (auto* shared = dynamic_cast<MenuProvider*>(sharedMenus_))
        collectShortcutCommands(shared->menuBarActions(), commands);
    return commands;
}

void MainFrame::showMenusFor(QMdiSubWindow* window) {
    // The shared child's commands belong to the frame as well: their shortcuts work
    // whichever child is in front, also while its menus are not in the menu bar. (Adding
    // an action twice adds it once; this also takes in items added to the menus later.)
    addActions(sharedCommands());
    // While the frame itself is inactive (a message box is up) the area reports no active
    // child; the child that was active keeps its menus.
    if (!window)
        window = mdiArea_->currentSubWindow();
    QMenuBar* bar = menuBar();
    bar->clear();
    if (MenuProvider* menus = menusOf(window); menus && window->isVisible()) {
        bar->addActions(menus->menuBarActions());
        return;
    }
    if (auto* shared = dynamic_cast<MenuProvider*>(sharedMenus_))
        bar->addActions(shared->sharedMenuBarActions());
}

void MainFrame::fillWindowList(QMenu* menu) {
    for (QAction* action : menu->actions()) {
        if (action->property(kWindowListEntry).toBool()) {
            menu->removeAction(action);
            action->deleteLater();
        }
    }
    const QList<QMdiSubWindow*> windows = mdiArea_->subWindowList();
    int number = 0;
    for (QMdiSubWindow* window : windows) {
        if (!window->isVisible())
            continue;
        if (number == 0) {
            QAction* separator = menu->addSeparator();
            separator->setProperty(kWindowListEntry, true);
        }
        ++number;
        QAction* entry =
            menu->addAction(tr("&%1 %2").arg(number).arg(window->windowTitle()));
        entry->setProperty(kWindowListEntry, true);
        entry->setCheckable(true);
        entry->setChecked(window == mdiArea_->activeSubWindow());
        QPointer<QMdiSubWindow> target = window;
        connect(entry, &QAction::triggered, this, [this, target] {
            if (target)
                mdiArea_->setActiveSubWindow(target);
        });
    }
}

void MainFrame::cascade() {
    QMdiSubWindow* active = mdiArea_->activeSubWindow();
    if (!active)
        active = mdiArea_->currentSubWindow();
    mdiArea_->cascadeSubWindows();
    if (active) {
        mdiArea_->setActiveSubWindow(active);
        active->raise();
    }
}

void MainFrame::showHelp() {
    if (!help_)
        help_ = new HelpWindow(this);
    // The program's shortcuts work while the help is in front, but for the keys that
    // close the help itself.
    const QList<QKeySequence> helpKeys = help_->closeKeys();
    for (QAction* command : sharedCommands()) {
        bool helpsOwn = false;
        for (const QKeySequence& key : command->shortcuts())
            helpsOwn = helpsOwn || helpKeys.contains(key);
        if (helpsOwn)
            continue;
        help_->addAction(command);
        // What a command does shows in the frame: typed in the help, it brings the frame
        // forward (but Help itself, which brings the help forward).
        if (command != helpActionOfSharedMenus())
            connect(command, &QAction::triggered, this, &MainFrame::comeForwardFromHelp,
                    Qt::UniqueConnection);
    }
    help_->show();
    help_->raise();
    help_->activateWindow();
}

QAction* MainFrame::helpActionOfSharedMenus() const {
    auto* shared = dynamic_cast<MenuProvider*>(sharedMenus_);
    return shared ? shared->helpAction() : nullptr;
}

void MainFrame::comeForwardFromHelp() {
    if (help_ && help_->isActiveWindow()) {
        raise();
        activateWindow();
    }
}

void MainFrame::closeEvent(QCloseEvent* event) {
    if (closeGuard_ && !closeGuard_()) {
        event->ignore();
        return;
    }
    event->accept();
    for (QDockWidget* dock : findChildren<QDockWidget*>())
        rememberSideWindow(dock);
    if (help_)
        help_->close();
    emit closed();
}

}  // namespace chant

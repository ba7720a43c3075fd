#include "app/main_frame.h"

#include "app/help_window.h"
#include "entry/ui/menu_provider.h"
#include "model/twips.h"

#include <QAction>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

namespace chant {

namespace {

// Marks the entries of the window list, so they can be replaced each time.
const char* const kWindowListEntry = "windowListEntry";
// Marks a child's window menu whose list the frame keeps up to date.
const char* const kWindowListFilled = "windowListFilled";

MenuProvider* menusOf(QMdiSubWindow* window) {
    return window ? dynamic_cast<MenuProvider*>(window->widget()) : nullptr;
}

}  // namespace

MainFrame::MainFrame(QWidget* parent) : QMainWindow(parent) {
    // The object name stays "Chant0": tests, help and scripts find the frame by it.
    setObjectName(QStringLiteral("Chant0"));
    setWindowTitle(QStringLiteral("Chant data entry"));
    mdiArea_ = new QMdiArea(this);
    mdiArea_->setObjectName(QStringLiteral("MdiArea"));
    mdiArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(mdiArea_);
    buildOwnMenus();
    connect(mdiArea_, &QMdiArea::subWindowActivated, this, &MainFrame::showMenusFor);
    resize(twips::toPixelsX(*this, 14325), twips::toPixelsY(*this, 9360));
}

MainFrame::~MainFrame() {
    // The area reports a last activation change while it is being destroyed; by then this
    // window is half gone.
    disconnect(mdiArea_, nullptr, this, nullptr);
}

void MainFrame::buildOwnMenus() {
    fileMenu_ = new QMenu(QStringLiteral("File"), this);
    fileMenu_->setObjectName(QStringLiteral("MnuChantFIle"));
    QAction* exit = fileMenu_->addAction(QStringLiteral("Exit"));
    exit->setObjectName(QStringLiteral("Exit"));
    connect(exit, &QAction::triggered, this, &QWidget::close);

    windowMenu_ = new QMenu(QStringLiteral("Window"), this);
    windowMenu_->setObjectName(QStringLiteral("Window"));
    QAction* cascadeItem = windowMenu_->addAction(QStringLiteral("Cascade"));
    cascadeItem->setObjectName(QStringLiteral("MnuWCascade"));
    connect(cascadeItem, &QAction::triggered, this, &MainFrame::cascade);
    connect(windowMenu_, &QMenu::aboutToShow, this, [this] { fillWindowList(windowMenu_); });

    showMenusFor(nullptr);
}

QMdiSubWindow* MainFrame::addChild(QWidget* child, bool fixedSize) {
    Qt::WindowFlags flags = Qt::SubWindow;
    if (fixedSize)
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    QMdiSubWindow* window = mdiArea_->addSubWindow(child, flags);
    window->setObjectName(child->objectName() + QStringLiteral("Window"));
    if (fixedSize) {
        // The child's size plus the frame and title bar that the window draws around it.
        window->setFixedSize(window->minimumSizeHint().expandedTo(
            child->size() + QSize(window->width() - window->contentsRect().width(),
                                  window->height() - window->contentsRect().height())));
        // At the top left corner: the area would otherwise pull a child wider than itself
        // to the left, out of reach of the scroll bars.
        window->move(0, 0);
    }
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
    }
    return window;
}

void MainFrame::showMenusFor(QMdiSubWindow* window) {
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
    bar->addMenu(fileMenu_);
    bar->addMenu(windowMenu_);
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
            menu->addAction(QStringLiteral("&%1 %2").arg(number).arg(window->windowTitle()));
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
    help_->show();
    help_->raise();
    help_->activateWindow();
}

void MainFrame::closeEvent(QCloseEvent* event) {
    if (closeGuard_ && !closeGuard_()) {
        event->ignore();
        return;
    }
    event->accept();
    if (help_)
        help_->close();
    emit closed();
}

}  // namespace chant

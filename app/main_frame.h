// The frame "Chant data entry" (object name "Chant0"): holds the program's windows as child
// windows of a multiple-document area that scrolls when a child is larger than the frame.
// Its menu bar shows the menus of the active child when that child has menus, and otherwise
// the frame's own File and Window menus.
#pragma once

#include "app/help_window.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>

class QMdiArea;
class QMdiSubWindow;
class QMenu;

namespace chant {

class MainFrame : public QMainWindow {
    Q_OBJECT
public:
    explicit MainFrame(QWidget* parent = nullptr);
    ~MainFrame() override;

    QMdiArea* mdiArea() const { return mdiArea_; }

    // Puts `child` into the frame as a child window. A fixed-size child gets a plain
    // title bar without minimise and maximise buttons and cannot be resized.
    QMdiSubWindow* addChild(QWidget* child, bool fixedSize);

    // Asked before the frame closes (by its close box or an Exit command); false keeps
    // the program running.
    void setCloseGuard(std::function<bool()> guard) { closeGuard_ = std::move(guard); }

    // The frame's own menus (shown while no child with menus is active).
    QMenu* fileMenu() const { return fileMenu_; }
    QMenu* windowMenu() const { return windowMenu_; }

    // The help window, once opened.
    HelpWindow* helpWindow() const { return help_; }

public slots:
    // Window > Cascade: arranges the child windows in a cascade; the active one stays
    // active and on top.
    void cascade();
    // Help: opens the program's help page.
    void showHelp();

signals:
    // The frame was closed: the program ends.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildOwnMenus();
    void showMenusFor(QMdiSubWindow* window);
    void fillWindowList(QMenu* menu);

    QMdiArea* mdiArea_ = nullptr;
    QMenu* fileMenu_ = nullptr;
    QMenu* windowMenu_ = nullptr;
    QPointer<HelpWindow> help_;
    std::function<bool()> closeGuard_;
};

}  // namespace chant

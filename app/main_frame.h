// The frame "Chant data entry" (object name "Chant0"): holds the program's windows as child
// windows of a multiple-document area that scrolls when a child is larger than the frame.
// Its menu bar shows the menus of the active child when that child has menus; while a
// child without menus is in front, the menus the main child shares (File, Edit, Window
// and Help). The shortcuts of all the shared child's menus (the Chant, Syllable, Neume
// and Note menus' too) work whichever child is in front, and in the help window. Its title names the file the chants are saved to and marks unsaved
// changes.
#pragma once

#include "app/help_window.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>

class QDockWidget;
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

    // Puts `child` into the frame as a child window with its top left corner at `at`
    // (pixels in the area). A fixed-size child gets a title bar without minimise and
    // maximise buttons and cannot be resized; a closable one has a close button and a
    // system menu, closes with Window > Close Window (Ctrl+F4, Ctrl+W), and is deleted
    // when closed.
    QMdiSubWindow* addChild(QWidget* child, bool fixedSize, bool closable = false,
                            QPoint at = QPoint(0, 0));

    // Puts `window` beside the child windows, in a dock named `name` that the user can move
    // to another side of the frame, size or float; where it stood and how wide it was are
    // remembered between sessions in the settings file (setLayoutFile), else it stands at
    // the right, `width` wide. The frame grows by its width as far as the screen allows.
    // Its close button, and Window > Close Window while it has the keyboard, close it and
    // delete `window`.
    QDockWidget* addSideWindow(QWidget* window, const QString& name, int width);
    // The file the places and sizes of the side windows are kept in ("": none kept).
    void setLayoutFile(const QString& path) { layoutFile_ = path; }

    // The child whose menus stay in the menu bar while a child without menus is active.
    void setSharedMenus(QWidget* child);

    // The title: the name of the file the chants are saved to, and the mark of unsaved
    // changes.
    void showDocument(const QString& path, bool unsaved);

    // Large enough to show `child` whole, without scroll bars; maximized when the screen
    // is too small for that.
    void showToFit(QWidget* child);

    // Asked before the frame closes (by its close box or an Exit command); false keeps
    // the program running.
    void setCloseGuard(std::function<bool()> guard) { closeGuard_ = std::move(guard); }

    // The help window, once opened.
    HelpWindow* helpWindow() const { return help_; }

public slots:
    // Window > Cascade: arranges the child windows in a cascade; the active one stays
    // active and on top.
    void cascade();
    // Help: opens the program's manual.
    void showHelp();
    // Window > Close Window: closes the active child window when it can be closed.
    void closeActiveChild();

signals:
    // The frame was closed: the program ends.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showMenusFor(QMdiSubWindow* window);
    // The commands with shortcuts in the shared child's menus.
    QList<QAction*> sharedCommands() const;
    QAction* helpActionOfSharedMenus() const;
    // A command given in the help window: the frame comes forward to show what it did.
    void comeForwardFromHelp();
    void fillWindowList(QMenu* menu);

    QMdiArea* mdiArea_ = nullptr;
    QPointer<HelpWindow> help_;
    std::function<bool()> closeGuard_;
    QWidget* sharedMenus_ = nullptr;
    bool unsaved_ = false;  // the chants hold changes that no file has yet
    QString layoutFile_;
    void rememberSideWindow(QDockWidget* dock) const;
};

}  // namespace chant

// A child window of the frame that brings its own menus: while it is the active child,
// the frame's menu bar shows these in place of the frame's own. The program's main child
// also lends the frame the menus that stay whichever child is in front.
#pragma once

#include <QList>

class QAction;
class QMenu;

namespace chant {

class MenuProvider {
public:
    virtual ~MenuProvider() = default;

    // The entries of the menu bar, in order: menus (their menuAction()) and plain actions.
    virtual QList<QAction*> menuBarActions() const = 0;
    // The menu to which the frame appends the list of open child windows; may be null.
    virtual QMenu* windowMenu() const = 0;
    // The child's Cascade item, which the frame carries out; may be null.
    virtual QAction* cascadeAction() const = 0;
    // The child's Help item, which opens the program's help; may be null.
    virtual QAction* helpAction() const = 0;
    // The entries of the menu bar that stay while a child without menus of its own is
    // active (the frame shows these then): by default all of them.
    virtual QList<QAction*> sharedMenuBarActions() const { return menuBarActions(); }
    // The child's item that closes the active child window, which the frame carries out;
    // may be null.
    virtual QAction* closeWindowAction() const { return nullptr; }
};

}  // namespace chant

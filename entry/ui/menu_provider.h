// A child window of the frame that brings its own menus: while it is the active child,
// the frame's menu bar shows these in place of the frame's own.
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
};

}  // namespace chant

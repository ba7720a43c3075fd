// The menus and buttons of the data-entry window, built from the command table
// (entry/ui/command_table.h). The frame's menu bar shows the menus while this window is
// the active child window.
#include "entry/ui/data_entry_window.h"
#include "entry/ui/object_names.h"

#include "entry/ui/command_table.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QHash>
#include <QMenu>
#include <QPushButton>

namespace chant {

namespace {

// A caption of the command table in the interface's language; the table keeps the
// English one.
QString commandCaption(const char* caption) {
    // Translates under the "CommandTable" context. A caption with no translation comes back as the
    // English text.
    return QCoreApplication::translate("CommandTable", caption);
}

}  // namespace

// The menu and its menu-bar action share one object name, and the action is appended to
// menuBarActions_ in creation order. The window owns the menu.
QMenu* DataEntryWindow::addMenu(const QString& name, const QString& caption) {
    auto* menu = new QMenu(caption, this);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    menuBarActions_.append(menu->menuAction());
    return menu;
}

// The new item goes at the end of the menu and takes the command table's object name, by which
// menuItem finds it later.
QAction* DataEntryWindow::addItem(QMenu* menu, const QString& name, const QString& caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    return action;
}

// Searches the menu-bar entries and the items of each menu one level deep. The first matching name
// wins, and the result is nullptr when nothing matches.
QAction* DataEntryWindow::menuItem(const QString& name) const {
    for (QAction* top : menuBarActions_) {
        if (top->objectName() == name)
            return top;
        if (QMenu* menu = top->menu()) {
            for (QAction* item : menu->actions()) {
                if (item->objectName() == name)
                    return item;
            }
        }
    }
    return nullptr;
}

QList<QAction*> DataEntryWindow::menuBarActions() const { return menuBarActions_; }

// The menus are created first, in table order, so that the commands can find them by object name.
// Each command then becomes a menu item, a menu-bar entry, or a connection to the button already
// built with that name.
void DataEntryWindow::buildMenus() {
    QHash<QString, QMenu*> menus;
    for (const MenuCaption& m : windowMenus())
        menus.insert(QString::fromLatin1(m.objectName),
                     addMenu(QString::fromLatin1(m.objectName), commandCaption(m.caption)));
    for (const WindowCommand& command : windowCommands()) {
        const QString name = QString::fromLatin1(command.objectName);
        QAction* action = nullptr;
        switch (command.place) {
        case CommandPlace::Separator:
            // A separator adds no action, so `continue` skips the shortcut and connection code
            // below.
            menus.value(QString::fromLatin1(command.menu))->addSeparator();
            continue;
        case CommandPlace::Menu:
            action = addItem(menus.value(QString::fromLatin1(command.menu)), name,
                             commandCaption(command.caption));
            break;
        case CommandPlace::MenuBar:
            action = new QAction(commandCaption(command.caption), this);
            action->setObjectName(name);
            menuBarActions_.append(action);
            break;
        case CommandPlace::Button:
            // A button that buildControls did not make with this name stays unconnected. Buttons
            // take no shortcut, which is why this case continues.
            if (auto* button = findChild<QPushButton*>(name))
                connect(button, &QPushButton::clicked, this, [this, &command] { carryOut(command); });
            continue;
        }
        // A single shortcut is set on its own and several are set together; a command with none
        // gets no shortcut.
        if (command.shortcuts.size() == 1)
            action->setShortcut(command.shortcuts.first());
        else if (!command.shortcuts.isEmpty())
            action->setShortcuts(command.shortcuts);
        // A command with no function gets no connection here, and the frame carries it out.
        if (!std::holds_alternative<std::monostate>(command.function))
            connect(action, &QAction::triggered, this, [this, &command] { carryOut(command); });
    }

    // These lookups run only after every item exists. If either Undo or Redo is missing,
    // updateUndoActions changes nothing.
    undoAction_ = menuItem(objectname::kUndoItem);
    redoAction_ = menuItem(objectname::kRedoItem);
    updateUndoActions();
    windowMenu_ = menus.value(objectname::kWindowMenu);
    cascadeAction_ = menuItem(objectname::kCascadeItem);
    closeWindowAction_ = menuItem(objectname::kCloseWindowItem);
    helpAction_ = menuItem(objectname::kHelpItem);

    // What the menu bar keeps whichever window is in front.
    sharedMenuBarActions_ = {menus.value(objectname::kFileMenu)->menuAction(),
                             menus.value(objectname::kEditMenu)->menuAction(),
                             windowMenu_->menuAction(), helpAction_};
}

// An edit runs through the document under the table's undo label and commit mode, and a window
// action is called on this window. A command with no function does nothing.
void DataEntryWindow::carryOut(const WindowCommand& command) {
    if (const auto* edit = std::get_if<EditCommand>(&command.function))
        document_.runCommand(QString::fromLatin1(command.undoLabel), *edit, command.commit);
    else if (const auto* action = std::get_if<WindowAction>(&command.function))
        (this->**action)();
}

}  // namespace chant

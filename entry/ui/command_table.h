// The commands of the data-entry window, in one table: the menu item or button that gives
// each command, its caption and shortcuts, the name of its step in the undo history, and
// the function that carries it out. DataEntryWindow reads the table in one loop to build
// its menus and connect its buttons.
#pragma once

#include "entry/chant_document.h"

#include <QKeySequence>
#include <QList>
#include <QString>

#include <variant>
#include <vector>

namespace chant {

class DataEntryWindow;

// A command on the chants, run through the document as one step of the undo history.
using EditCommand = CommandResult (*)(EditContext&);
// A command that the window carries out itself, or hands on to the window that does.
using WindowAction = void (DataEntryWindow::*)();
// No function: the frame carries the item out (Cascade, Close Window, Help).
using CommandFunction = std::variant<std::monostate, EditCommand, WindowAction>;

struct MenuCaption {
    const char* objectName;  // entry/ui/object_names.h
    const char* caption;     // "&File"
};

// Where a command is given.
enum class CommandPlace {
    Menu,       // an item of the menu named `menu`
    MenuBar,    // an entry of the menu bar itself
    Button,     // a button of the window, built with the controls
    Separator,  // no command: a line in the menu named `menu`
};

struct WindowCommand {
    CommandPlace place = CommandPlace::Menu;
    const char* menu = "";        // the object name of its menu
    const char* objectName = "";  // the object name of its menu item or button
    const char* caption = "";     // the menu item's caption; a button has its own
    QList<QKeySequence> shortcuts;
    const char* undoLabel = "";   // its step in the undo history; "": no step
    ChantDocument::Commit commit = ChantDocument::Commit::None;
    CommandFunction function;
};

// The menus of the menu bar, in order.
const std::vector<MenuCaption>& windowMenus();
// Every command, menus in order of their items, then the buttons.
const std::vector<WindowCommand>& windowCommands();

}  // namespace chant

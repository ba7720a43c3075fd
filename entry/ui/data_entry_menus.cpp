// The menus of the data-entry window. The frame's menu bar shows them while this window
// is the active child window.
#include "entry/commands.h"
#include "entry/ui/data_entry_window.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

namespace chant {

QMenu* DataEntryWindow::addMenu(const QString& name, const QString& caption) {
    auto* menu = new QMenu(caption, this);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    menuBarActions_.append(menu->menuAction());
    return menu;
}

QAction* DataEntryWindow::addItem(QMenu* menu, const QString& name, const QString& caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    return action;
}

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

void DataEntryWindow::buildMenus() {
    QMenu* file = addMenu(QStringLiteral("mnuFileMenu"), QStringLiteral("&File"));
    QAction* open = addItem(file, QStringLiteral("mnuOpenItem"), QStringLiteral("&Open..."));
    open->setShortcut(QKeySequence::Open);
    connect(open, &QAction::triggered, this, &DataEntryWindow::onOpen);
    QAction* save = addItem(file, QStringLiteral("mnuSaveItem"), QStringLiteral("&Save..."));
    save->setShortcut(QKeySequence::Save);
    connect(save, &QAction::triggered, this, &DataEntryWindow::onSave);
    QAction* saveAs = addItem(file, QStringLiteral("MnuSaveAs"), QStringLiteral("Save &As..."));
    saveAs->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    connect(saveAs, &QAction::triggered, this, &DataEntryWindow::onSaveAs);
    file->addSeparator();
    QAction* print = addItem(file, QStringLiteral("MnuPrint"), QStringLiteral("&PrintNeumes"));
    print->setShortcut(QKeySequence::Print);
    connect(print, &QAction::triggered, this, &DataEntryWindow::onPrintNeumes);
    connect(addItem(file, QStringLiteral("MnuPrintNotes"), QStringLiteral("Print&Notes")),
            &QAction::triggered, this, &DataEntryWindow::onPrintNotes);
    connect(addItem(file, QStringLiteral("MnuPrtSet"), QStringLiteral("P&rint Setup")),
            &QAction::triggered, this, &DataEntryWindow::onPrintSetup);
    file->addSeparator();
    QAction* exit = addItem(file, QStringLiteral("mnuExitItem"), QStringLiteral("E&xit"));
    exit->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
    connect(exit, &QAction::triggered, this, &DataEntryWindow::onExit);

    QMenu* edit = addMenu(QStringLiteral("mnuEditMenu"), QStringLiteral("&Edit"));
    undoAction_ = addItem(edit, QStringLiteral("mnuUndoItem"), QStringLiteral("&Undo"));
    undoAction_->setShortcut(QKeySequence(QStringLiteral("Ctrl+Z")));
    connect(undoAction_, &QAction::triggered, this, &DataEntryWindow::onUndo);
    redoAction_ = addItem(edit, QStringLiteral("mnuRedoItem"), QStringLiteral("&Redo"));
    redoAction_->setShortcuts({QKeySequence(QStringLiteral("Ctrl+Shift+Z")),
                               QKeySequence(QStringLiteral("Ctrl+Y"))});
    connect(redoAction_, &QAction::triggered, this, &DataEntryWindow::onRedo);
    updateUndoActions();

    QMenu* chantMenu = addMenu(QStringLiteral("mnuChantMenu"), QStringLiteral("&Chant"));
    QAction* find = addItem(chantMenu, QStringLiteral("mnuFindItem"), QStringLiteral("&Find..."));
    find->setShortcut(QKeySequence::Find);
    connect(find, &QAction::triggered, this,
            [this] { run(QStringLiteral("Find chant"), &findChant, Commit::First); });
    connect(addItem(chantMenu, QStringLiteral("mnuAddItem"), QStringLiteral("&Add")),
            &QAction::triggered, this,
            [this] { run(QStringLiteral("Add chant"), &addChant, Commit::First); });
    connect(addItem(chantMenu, QStringLiteral("mnuDeleteItem"), QStringLiteral("&Delete")),
            &QAction::triggered, this,
            [this] { run(QStringLiteral("Delete chant"), &deleteChant, Commit::First); });

    QMenu* syllableMenu = addMenu(QStringLiteral("mnuSyllableMenu"), QStringLiteral("&Syllable"));
    connect(addItem(syllableMenu, QStringLiteral("mnuAddSyllableItem"), QStringLiteral("&Add")),
            &QAction::triggered, this,
            [this] { run(QStringLiteral("Add syllable"), &addSyllable, Commit::First); });
    connect(addItem(syllableMenu, QStringLiteral("mnuInsertSyllableItem"),
                    QStringLiteral("&Insert before")),
            &QAction::triggered, this, [this] {
                run(QStringLiteral("Insert syllable"), &insertSyllableBefore, Commit::First);
            });
    connect(addItem(syllableMenu, QStringLiteral("mnuDeleteSyllableItem"),
                    QStringLiteral("&Delete")),
            &QAction::triggered, this,
            [this] { run(QStringLiteral("Delete syllable"), &deleteSyllable, Commit::First); });

    // Every command stores the pending edit first, Neume > Add and Note > Add included:
    // choosing a menu item takes no focus from the field being typed in.
    QMenu* neumeMenu = addMenu(QStringLiteral("mnuNeumeMenu"), QStringLiteral("&Neume"));
    connect(addItem(neumeMenu, QStringLiteral("mnuAddNeumeItem"), QStringLiteral("&Add")),
            &QAction::triggered, this,
            [this] { run(QStringLiteral("Add neume"), &addNeume, Commit::First); });
    connect(addItem(neumeMenu, QStringLiteral("mnuInsertNeumeItem"),
                    QStringLiteral("&Insert before")),
            &QAction::triggered, this, [this] {
                run(QStringLiteral("Insert neume"), &insertNeumeBefore, Commit::First);
            });
    connect(addItem(neumeMenu, QStringLiteral("mnuDeleteNeumeItem"), QStringLiteral("&Delete")),
            &QAction::triggered, this,
            [this] { run(QStringLiteral("Delete neume"), &deleteNeume, Commit::First); });

    QMenu* noteMenu = addMenu(QStringLiteral("mnuNoteMenu"), QStringLiteral("&Note"));
    connect(addItem(noteMenu, QStringLiteral("mnuAddNoteItem"), QStringLiteral("&Add")),
            &QAction::triggered, this,
            [this] { run(QStringLiteral("Add note"), &addNote, Commit::First); });
    connect(addItem(noteMenu, QStringLiteral("mnuInsertNoteItem"), QStringLiteral("&Insert before")),
            &QAction::triggered, this,
            [this] { run(QStringLiteral("Insert note"), &insertNoteBefore, Commit::First); });
    connect(addItem(noteMenu, QStringLiteral("mnuDeleteNoteItem"), QStringLiteral("&Delete")),
            &QAction::triggered, this,
            [this] { run(QStringLiteral("Delete note"), &deleteNote, Commit::First); });

    windowMenu_ = addMenu(QStringLiteral("MnuWindow"), QStringLiteral("&Window"));
    cascadeAction_ = addItem(windowMenu_, QStringLiteral("MnuCascade"), QStringLiteral("&Cascade"));
    // Closes the display and note-entry windows (the frame carries it out).
    closeWindowAction_ =
        addItem(windowMenu_, QStringLiteral("MnuCloseWindow"), QStringLiteral("Cl&ose Window"));
    closeWindowAction_->setShortcuts(
        {QKeySequence(QStringLiteral("Ctrl+F4")), QKeySequence(QStringLiteral("Ctrl+W"))});

    // Help is an entry of the menu bar itself: choosing it opens the help.
    helpAction_ = new QAction(QStringLiteral("&Help"), this);
    helpAction_->setObjectName(QStringLiteral("MnuHelp"));
    helpAction_->setShortcut(QKeySequence::HelpContents);
    menuBarActions_.append(helpAction_);

    // What the menu bar keeps whichever window is in front.
    sharedMenuBarActions_ = {file->menuAction(), edit->menuAction(), windowMenu_->menuAction(),
                             helpAction_};
}

}  // namespace chant

// The chants being worked on, as one document that every window shares: the chant store,
// the column state (which syllables, neumes and notes the data-entry window shows and
// which of them is selected), the undo history, the file Save writes to and whether the
// chants hold changes that no file has yet.
//
// Every change to the chants goes through runCommand(), which makes it one step of the
// undo history, and tells every window what happened through the signals below. A window
// that holds an edit not yet stored (a text being typed) adds a store of it with
// addPendingEditStore(); a command asked to do so stores those edits first, each as a
// step of its own.
#pragma once

#include "entry/column_state.h"
#include "entry/edit_context.h"
#include "entry/edit_history.h"
#include "model/records.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace chant {

struct AppPaths;
struct FileCommandContext;
struct NeumeCatalogue;
class Prompter;

class ChantDocument : public QObject {
    Q_OBJECT
public:
    // Whether a command first stores the edits pending in the windows.
    enum class Commit { None, First };
    using Command = std::function<CommandResult(EditContext&)>;

    // An empty document: no chants, no current chant, nothing to save. The catalogue, the
    // folders and the prompter must outlive it.
    ChantDocument(const NeumeCatalogue& catalogue, AppPaths& paths, Prompter& prompter,
                  QObject* parent = nullptr);
    ~ChantDocument() override;

    ChantStore& store() { return store_; }
    const ChantStore& store() const { return store_; }
    ColumnState& columns() { return columns_; }
    const ColumnState& columns() const { return columns_; }
    const NeumeCatalogue& catalogue() const { return catalogue_; }
    Prompter& prompter() { return prompter_; }
    AppPaths& paths() { return paths_; }
    const EditHistory& history() const { return history_; }

    // The file Save writes to ("" before any was opened or saved) and whether the chants
    // hold changes that are in no file yet.
    QString path() const;
    bool isUnsaved() const { return unsaved_; }

    // ---- Edits pending in the windows ----
    // Adds the store of an edit that a window holds and has not stored yet. The stores
    // added last run first: the data-entry window, which is there from the start, stores
    // its field after the windows opened from it.
    void addPendingEditStore(std::function<void()> store);
    // Runs every pending-edit store.
    void storePendingEdits();
    // What a window shows and has not stored, as the command that would store it into the
    // current chant; nothing when what it shows is what the chant holds.
    using PendingEditView = std::function<std::optional<Command>()>;
    void addPendingEditView(PendingEditView view);
    // Whether a window shows an edit of the current chant that is not stored yet.
    bool hasPendingEdits() const;
    // Runs `use` on the chants as the windows show them: the current chant with the
    // pending edits in it. Nothing is stored, recorded or told: the chants are given back
    // as they were, and the focus stays where it is.
    void withPendingEdits(const std::function<void(const ChantStore&)>& use);
    // A window's pending edit changed (a key typed into a field): pendingEditChanged().
    void tellPendingEdit() { emit pendingEditChanged(); }

    // ---- The one way into the chants ----
    // Runs one user-visible step named `stepName` ("Delete syllable", "Typing"; "": no
    // step of its own): stores the pending edits first when asked, runs the command,
    // records the step, tells the windows the result (commandRan) and, once the outermost
    // command has ended, that the chants changed. A command run inside another is part of
    // the outer step. `chant` names the chant the command edits when that need not be the
    // current one (note entry stores letters into the chant of its page); 0: the current
    // chant.
    CommandResult runCommand(const QString& stepName, const Command& command,
                             Commit commit = Commit::None, int chant = 0);

    // Edit > Undo and Redo: stores the pending edits, then takes back the last step or
    // does it again. Beeps and returns false when there is none.
    bool undo();
    bool redo();

    // ---- The file ----
    // File > Open, Save and Save As (entry/file_commands.h), each after storing the
    // pending edits. Giving up the chants loaded before forgets the undo history.
    void open();
    // File > New: after the offer to save unsaved changes, one blank chant and no file.
    void newChants();
    void save();
    void saveAs();
    // The chant files named when the program starts, read as Open reads a file whose
    // chants are added to those loaded.
    void openFiles(const QStringList& files);
    // Asked when the program is about to end: stores the pending edits and, when there
    // are unsaved changes, offers to save. False when the program must go on (Cancel, or
    // the chants the user wanted saved were not).
    bool queryUnload();

signals:
    // A command ran (also one inside another, and Undo and Redo, whose result asks to
    // show the current chant or the no-chant state): the data-entry window refreshes and
    // moves the focus as the result says.
    void commandRan(const CommandResult& result);
    // The chants changed (an edit, Undo, Redo, Open...): windows showing them follow.
    void changed();
    // The columns shown or the selected syllable, neume or note changed.
    void columnsChanged();
    // The file Save writes to, or whether there are unsaved changes, was set.
    void savedStateChanged();
    // The steps that Undo and Redo would take back or do again changed.
    void historyChanged();
    // What a window shows and has not stored changed.
    void pendingEditChanged();

private:
    // Open and New: `command` replaces (or adds to) the chants, no step of the history;
    // when it gives up the chants loaded before, the history goes with them.
    void replaceChants(CommandResult (*command)(FileCommandContext&));
    // Unsaved false also marks the history's saved state.
    void setUnsaved(bool unsaved);
    void tellChanged(bool unsaved = true);
    bool moveInHistory(bool forward);
    CommandResult showCurrent() const;

    const NeumeCatalogue& catalogue_;
    AppPaths& paths_;
    Prompter& prompter_;
    ChantStore store_;
    ColumnState columns_;
    EditHistory history_;
    bool unsaved_ = false;
    int commandDepth_ = 0;          // > 0 while a command runs: steps inside fold into it
    bool changePending_ = false;    // a change made inside a command, told at its end
    ColumnState columnsAtStart_;    // the columns when the outermost command began
    std::vector<std::function<void()>> pendingEditStores_;
    std::vector<PendingEditView> pendingEditViews_;
};

}  // namespace chant

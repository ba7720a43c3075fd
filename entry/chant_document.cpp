#include "entry/chant_document.h"

#include "entry/file_commands.h"
#include "model/app_paths.h"
#include "model/prompter.h"
#include "model/silent_prompter.h"

#include <utility>

namespace chant {

ChantDocument::ChantDocument(const NeumeCatalogue& catalogue, AppPaths& paths,
                             Prompter& prompter, QObject* parent)
    : QObject(parent), catalogue_(catalogue), paths_(paths), prompter_(prompter) {
    history_.markSaved();  // no chants yet: nothing to save
}

ChantDocument::~ChantDocument() = default;

QString ChantDocument::path() const { return paths_.chantFilePath; }

void ChantDocument::addPendingEditStore(std::function<void()> store) {
    pendingEditStores_.insert(pendingEditStores_.begin(), std::move(store));
}

void ChantDocument::storePendingEdits() {
    for (const auto& store : pendingEditStores_)
        store();
}

void ChantDocument::addPendingEditView(PendingEditView view) {
    pendingEditViews_.insert(pendingEditViews_.begin(), std::move(view));
}

bool ChantDocument::hasPendingEdits() const {
    if (!store_.current())
        return false;
    for (const PendingEditView& view : pendingEditViews_) {
        if (view())
            return true;
    }
    return false;
}

void ChantDocument::withPendingEdits(const std::function<void(const ChantStore&)>& use) {
    std::vector<Command> edits;
    if (store_.current()) {
        for (const PendingEditView& view : pendingEditViews_) {
            if (std::optional<Command> edit = view())
                edits.push_back(std::move(*edit));
        }
    }
    if (edits.empty()) {
        use(store_);
        return;
    }
    // The edits go into the current chant for the time of `use`, on columns of their own
    // and without a question to the user; then the chant is put back as it was.
    const int current = store_.currentChant;
    Chant kept = store_.chant(current);
    ColumnState columns = columns_;
    SilentPrompter silent;
    EditContext ctx{store_, columns, catalogue_, silent};
    ctx.deferRefresh = true;
    for (const Command& edit : edits)
        edit(ctx);
    store_.currentChant = static_cast<qint16>(current);
    use(store_);
    store_.chant(current) = std::move(kept);
}

CommandResult ChantDocument::runCommand(const QString& stepName, const Command& command,
                                        Commit commit, int chant) {
    // The pending edits are stored first, each as a step of its own, so that they are
    // undone separately from the command.
    if (commit == Commit::First)
        storePendingEdits();
    EditContext ctx{store_, columns_, catalogue_, prompter_};
    // A command that runs inside another (a store while a command moves the focus) is
    // part of the outer step.
    const bool outermost = commandDepth_ == 0;
    const bool record = outermost && !stepName.isEmpty();
    if (outermost)
        columnsAtStart_ = columns_;
    if (record)
        history_.begin(store_, columns_, chant);
    ++commandDepth_;
    const CommandResult result = command(ctx);
    --commandDepth_;
    bool changed = result.changed;
    if (record) {
        changed = history_.end(stepName, store_, columns_) || changed;
        emit historyChanged();
    }
    emit commandRan(result);
    if (changed)
        changePending_ = true;
    // A change that made no step of the history leaves no way back to the saved state.
    if (result.changed && commandDepth_ == 0 && !record)
        history_.forgetSaved();
    if (commandDepth_ == 0) {
        if (changePending_)
            tellChanged();
        if (!(columns_ == columnsAtStart_))
            emit columnsChanged();
    }
    return result;
}

void ChantDocument::tellChanged(bool unsaved) {
    changePending_ = false;
    setUnsaved(unsaved);
    emit changed();
}

void ChantDocument::setUnsaved(bool unsaved) {
    // The chants are as in their file: Undo and Redo coming back here make them so again.
    if (!unsaved)
        history_.markSaved();
    unsaved_ = unsaved;
    emit savedStateChanged();
}

CommandResult ChantDocument::showCurrent() const {
    CommandResult result;
    result.refresh = store_.current() ? Refresh::ShowChant : Refresh::ShowNoChant;
    return result;
}

bool ChantDocument::undo() { return moveInHistory(false); }
bool ChantDocument::redo() { return moveInHistory(true); }

bool ChantDocument::moveInHistory(bool forward) {
    storePendingEdits();
    const ColumnState before = columns_;
    const bool moved = forward ? history_.redo(store_, columns_) : history_.undo(store_, columns_);
    if (moved) {
        emit commandRan(showCurrent());
        tellChanged(!history_.isAtSavedState());
        if (!(columns_ == before))
            emit columnsChanged();
    } else {
        prompter_.beep();
    }
    emit historyChanged();
    return moved;
}

void ChantDocument::open() { replaceChants(openChants); }

// Like Open, no step of the history: the steps recorded on the chants given up mean
// nothing for the new ones.
void ChantDocument::newChants() { replaceChants(newCollection); }

void ChantDocument::replaceChants(CommandResult (*command)(FileCommandContext&)) {
    // Reading a file is no step of the history; giving up the chants loaded before makes
    // the steps recorded on them meaningless.
    bool dropped = false;
    bool unsaved = unsaved_;
    runCommand(QString(), [this, command, &dropped, &unsaved](EditContext& ctx) {
        FileCommandContext files{ctx.store, ctx.columns, ctx.catalogue, ctx.prompter, paths_};
        files.unsaved = unsaved_;  // after the pending edits were stored
        const CommandResult result = command(files);
        dropped = files.chantsDropped;
        unsaved = files.unsaved;
        return result;
    }, Commit::First);
    if (dropped) {
        history_.clear();
        emit historyChanged();
    }
    setUnsaved(unsaved);
}

void ChantDocument::save() {
    runCommand(QStringLiteral("Save"), [this](EditContext& ctx) {
        FileCommandContext files{ctx.store, ctx.columns, ctx.catalogue, ctx.prompter, paths_};
        files.unsaved = unsaved_;
        saveChants(files);
        setUnsaved(files.unsaved);
        return CommandResult{};
    }, Commit::First);
}

void ChantDocument::saveAs() {
    runCommand(QStringLiteral("Save As"), [this](EditContext& ctx) {
        FileCommandContext files{ctx.store, ctx.columns, ctx.catalogue, ctx.prompter, paths_};
        files.unsaved = unsaved_;
        saveChantsAs(files);
        setUnsaved(files.unsaved);
        return CommandResult{};
    }, Commit::First);
}

void ChantDocument::openFiles(const QStringList& files) {
    if (files.isEmpty())
        return;
    bool unsaved = unsaved_;
    runCommand(QString(), [this, &files, &unsaved](EditContext& ctx) {
        FileCommandContext context{ctx.store, ctx.columns, ctx.catalogue, ctx.prompter, paths_};
        context.unsaved = unsaved_;
        const CommandResult result = openChantFiles(context, files);
        unsaved = context.unsaved;
        return result;
    });
    setUnsaved(unsaved);
}

bool ChantDocument::queryUnload() {
    storePendingEdits();
    FileCommandContext files{store_, columns_, catalogue_, prompter_, paths_};
    files.unsaved = unsaved_;
    const bool mayEnd = chant::queryUnload(files);
    setUnsaved(files.unsaved);
    return mayEnd;
}

}  // namespace chant

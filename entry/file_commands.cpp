#include "entry/file_commands.h"

#include "files/chant_file.h"
#include "model/app_paths.h"
#include "model/prompter.h"

#include <QDir>
#include <QFileInfo>

namespace chant {

namespace {

// Puts the working directory back to the application folder when a command ends.
class WorkingDirectoryReset {
public:
    explicit WorkingDirectoryReset(const AppPaths& paths) : appPath_(paths.appPath) {}
    ~WorkingDirectoryReset() {
        if (!appPath_.isEmpty())
            QDir::setCurrent(appPath_);
    }
    WorkingDirectoryReset(const WorkingDirectoryReset&) = delete;
    WorkingDirectoryReset& operator=(const WorkingDirectoryReset&) = delete;

private:
    QString appPath_;
};

enum class ReadOutcome { Read, Cancelled, Failed };

// Reads the chant file `path` into the store, after the chants loaded when `retain`,
// in their place otherwise. A failed read is reported and leaves the store as it was.
ReadOutcome readChantsFrom(FileCommandContext& ctx, const QString& path, bool retain) {
    Prompter& prompter = ctx.prompter;
    const ReaderMessageSink messages = [&prompter](const QString& message) {
        prompter.message(message, Buttons::Ok);
    };
    const bool hadChants = ctx.store.chantCount() > 0;
    ReadError error;
    bool read = false;
    if (retain) {
        read = readChantFile(path, ctx.catalogue, ctx.store, messages, &error);
    } else {
        ChantStore fresh;
        read = readChantFile(path, ctx.catalogue, fresh, messages, &error);
        if (read)
            ctx.store = std::move(fresh);
    }
    if (!read) {
        prompter.message(QStringLiteral("The chants could not be read.\n%1").arg(error.toString()),
                         Buttons::Ok);
        return ReadOutcome::Failed;
    }
    ctx.paths.chantFilePath = path;
    prompter.dialog().fileName = path;  // as if chosen in the dialog (a file named at start)
    // The file holds what was read; chants kept from before are in no file with them.
    ctx.unsaved = retain && hadChants;
    return ReadOutcome::Read;
}

// Shows the open dialog and reads the chosen file into the store.
ReadOutcome readChosenFile(FileCommandContext& ctx, bool retain) {
    Prompter& prompter = ctx.prompter;
    prompter.dialog().filter = kChantFileFilter;
    if (!prompter.showOpen())
        return ReadOutcome::Cancelled;
    return readChantsFrom(ctx, prompter.dialog().fileName, retain);
}

SaveOutcome writeChants(FileCommandContext& ctx, bool saveAs) {
    WorkingDirectoryReset reset(ctx.paths);
    Prompter& prompter = ctx.prompter;
    if (ctx.store.chantCount() == 0) {
        prompter.message(filetext::kNothingToSave, Buttons::Ok);
        return SaveOutcome::NothingToSave;
    }
    FileDialogSettings& dialog = prompter.dialog();
    if (!saveAs && !ctx.paths.chantFilePath.isEmpty()) {
        dialog.fileName = ctx.paths.chantFilePath;
    } else {
        dialog.initialDir = ctx.paths.documentsPath;
        dialog.filter = kChantFileFilter;
        if (!prompter.showSave())
            return SaveOutcome::Cancelled;
    }
    QString error;
    if (!writeChantFile(dialog.fileName, ctx.store.chants, ctx.catalogue, &error)) {
        prompter.message(QStringLiteral("The chants could not be saved.\n%1\n"
                                        "The file keeps what it held before.")
                             .arg(error),
                         Buttons::Ok);
        return SaveOutcome::Failed;
    }
    // The next Save writes here again: to the copy just made, not to a file opened before.
    ctx.paths.chantFilePath = dialog.fileName;
    ctx.unsaved = false;
    return SaveOutcome::Saved;
}

}  // namespace

CommandResult openChants(FileCommandContext& ctx) {
    WorkingDirectoryReset reset(ctx.paths);
    CommandResult result;
    if (ctx.unsaved && ctx.store.chantCount() > 0) {
        const Answer answer = ctx.prompter.message(filetext::kSaveFirst, Buttons::YesNoCancel);
        if (answer == Answer::Cancel)
            return result;
        // A save that does not happen stops the Open, so that no unsaved chant can be
        // dropped by it.
        if (answer == Answer::Yes && writeChants(ctx, false) != SaveOutcome::Saved)
            return result;
    }

    writeLog(ctx.paths, QStringLiteral("open ") + ctx.paths.documentsPath);  // skipped if unwritable
    ctx.prompter.dialog().initialDir = ctx.paths.documentsPath;
    bool retain = true;
    if (ctx.store.chantCount() > 0)
        retain = ctx.prompter.message(filetext::kRetain, Buttons::YesNoCancel) != Answer::No;

    const ReadOutcome outcome = readChosenFile(ctx, retain);
    ctx.chantsDropped = !retain && outcome != ReadOutcome::Failed;
    switch (outcome) {
    case ReadOutcome::Read:
        result.changed = true;
        if (!ctx.store.hasChant(ctx.store.currentChant))
            ctx.store.currentChant = 0;  // a file of no chants into an empty store
        break;
    case ReadOutcome::Cancelled:
        // "No" to keeping the chants drops them even when no file is then chosen.
        if (!retain) {
            result.changed = ctx.store.chantCount() > 0;
            ctx.store.chants.clear();
            ctx.store.currentChant = 0;
            ctx.unsaved = false;
        }
        break;
    case ReadOutcome::Failed:
        break;  // the chants loaded before stay as they were
    }
    ctx.columns.resetSyllableWindow();
    result.refresh = ctx.store.current() ? Refresh::ShowChant : Refresh::ShowNoChant;
    return result;
}

CommandResult openChantFiles(FileCommandContext& ctx, const QStringList& files) {
    WorkingDirectoryReset reset(ctx.paths);
    CommandResult result;
    for (const QString& file : files) {
        writeLog(ctx.paths, QStringLiteral("open ") + ctx.paths.documentsPath);
        if (readChantsFrom(ctx, QFileInfo(file).absoluteFilePath(), true) == ReadOutcome::Read)
            result.changed = true;
    }
    if (result.changed) {
        ctx.columns.resetSyllableWindow();
        if (!ctx.store.hasChant(ctx.store.currentChant))
            ctx.store.currentChant = 0;
    }
    result.refresh = ctx.store.current() ? Refresh::ShowChant : Refresh::ShowNoChant;
    return result;
}

SaveOutcome saveChants(FileCommandContext& ctx) { return writeChants(ctx, false); }

SaveOutcome saveChantsAs(FileCommandContext& ctx) { return writeChants(ctx, true); }

bool queryUnload(FileCommandContext& ctx) {
    WorkingDirectoryReset reset(ctx.paths);
    if (!ctx.unsaved || ctx.store.chantCount() == 0)
        return true;
    switch (ctx.prompter.message(filetext::kSaveAtExit, Buttons::YesNoCancel)) {
    case Answer::No:
        return true;
    case Answer::Yes:
        return saveChants(ctx) == SaveOutcome::Saved;
    default:
        return false;
    }
}

}  // namespace chant

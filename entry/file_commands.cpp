#include "entry/file_commands.h"

#include "files/chant_file.h"
#include "model/app_paths.h"
#include "model/prompter.h"

#include <QDir>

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

// Shows the open dialog and reads the chosen file into the store. `retain` false: the
// file's chants replace those loaded; a failed read leaves the store as it was.
ReadOutcome readChosenFile(FileCommandContext& ctx, bool retain) {
    Prompter& prompter = ctx.prompter;
    prompter.dialog().filter = kChantFileFilter;
    if (!prompter.showOpen())
        return ReadOutcome::Cancelled;
    const QString path = prompter.dialog().fileName;

    const ReaderMessageSink messages = [&prompter](const QString& message) {
        prompter.message(message, Buttons::Ok);
    };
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
    return ReadOutcome::Read;
}

SaveOutcome writeChants(FileCommandContext& ctx, bool saveAs) {
    WorkingDirectoryReset reset(ctx.paths);
    Prompter& prompter = ctx.prompter;
    if (ctx.store.chantCount() == 0) {
        prompter.message(filetext::kNothingToSave, Buttons::Ok);
        return SaveOutcome::NothingToSave;
    }
    FileDialogSettings& dialog = prompter.dialog();
    if (!saveAs && !dialog.fileName.isEmpty() && !ctx.paths.chantFilePath.isEmpty()) {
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
    return SaveOutcome::Saved;
}

}  // namespace

CommandResult openChants(FileCommandContext& ctx) {
    WorkingDirectoryReset reset(ctx.paths);
    CommandResult result;
    if (ctx.store.chantCount() > 0 &&
        ctx.prompter.message(filetext::kSaveFirst, Buttons::YesNo) == Answer::Yes) {
        // A failed save stops the Open, so that no unsaved chant can be dropped by it.
        if (writeChants(ctx, false) == SaveOutcome::Failed)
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
        }
        break;
    case ReadOutcome::Failed:
        break;  // the chants loaded before stay as they were
    }
    ctx.columns.resetSyllableWindow();
    result.refresh = ctx.store.current() ? Refresh::ShowChant : Refresh::ShowNoChant;
    return result;
}

SaveOutcome saveChants(FileCommandContext& ctx) { return writeChants(ctx, false); }

SaveOutcome saveChantsAs(FileCommandContext& ctx) { return writeChants(ctx, true); }

bool queryUnload(FileCommandContext& ctx) {
    WorkingDirectoryReset reset(ctx.paths);
    if (ctx.store.chantCount() == 0)
        return true;
    if (ctx.prompter.message(filetext::kSaveAtExit, Buttons::YesNo) != Answer::Yes)
        return true;
    return saveChants(ctx) != SaveOutcome::Failed;
}

}  // namespace chant

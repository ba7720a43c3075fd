#include "entry/file_commands.h"

#include "facsimile/facsimile_file.h"
#include "facsimile/facsimile_saving.h"
#include "properties/properties_file.h"
#include "files/chant_file.h"
#include "files/file_saver.h"
#include "model/app_paths.h"
#include "model/vocabularies.h"
#include "model/prompter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace chant {

namespace {

// The texts of the questions and messages, translated for the windows (chant-tool loads
// no translation).
struct FileTexts {
    Q_DECLARE_TR_FUNCTIONS(chant::Files)
};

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

// Asked before a file read as Windows-1252 changes anything; OK goes on.
QString encodingNotice(const QString& path, const TextDecoding& decoding) {
    return FileTexts::tr(
               "%1 is not UTF-8 text: line %2 is the first line that is not. It was "
               "read as Windows-1252, the encoding of older collections; if its "
               "accented letters look wrong, it is in another encoding. Saving "
               "writes it as UTF-8.\n\nOpen it?")
        .arg(path)
        .arg(decoding.firstNonUtf8Line);
}

// The reader's messages about a file, in one list.
void showReaderMessages(Prompter& prompter, const QString& path, const ReaderMessages& messages) {
    const QString fileName = QFileInfo(path).fileName();
    std::vector<ListedMessage> listed;
    listed.reserve(messages.kept().size());
    for (const ReaderMessage& message : messages.kept())
        listed.push_back(
            {message.text, FileTexts::tr("%1, line %2").arg(fileName).arg(message.line)});
    const QString heading =
        messages.count() == 1
            ? FileTexts::tr("%1 was read with 1 message:").arg(path)
            : FileTexts::tr("%1 was read with %2 messages:").arg(path).arg(messages.count());
    prompter.messageList(heading, listed, messages.count());
}

// Reads the chant file `path` into the store, after the chants loaded when `retain`,
// in their place otherwise. A failed read is reported and leaves the store as it was. A
// file read as Windows-1252 is announced, and the reader's messages are listed, before the
// store changes.
// Reads the file at `companionPath` beside the chant file `chantPath` into `read` with
// `reader`; when it cannot be read, `failure` (with the error for %1) is shown, and the
// chants are read without it.
void readBeside(Prompter& prompter, const QString& companionPath, std::vector<Chant>& read,
                const QString& chantPath,
                bool (*reader)(const QString&, std::vector<Chant>&, const ReaderMessageSink&,
                               ReadError*),
                const QString& failure) {
    ReaderMessages messages;
    ReadError error;
    if (!reader(chantPath, read, messages.sink(), &error))
        prompter.message(failure.arg(error.toString()), Buttons::Ok);
    else if (!messages.isEmpty())
        showReaderMessages(prompter, companionPath, messages);
}

ReadOutcome readChantsFrom(FileCommandContext& ctx, const QString& path, bool retain) {
    Prompter& prompter = ctx.prompter;
    const bool hadChants = ctx.store.chantCount() > 0;
    ReaderMessages messages;
    ReadError error;
    TextDecoding decoding;
    std::vector<Chant> read;
    const size_t loaded = retain ? ctx.store.chants.size() : 0;
    if (!readChantFile(path, ctx.catalogue, loaded, read, messages.sink(), &error, &decoding)) {
        prompter.message(FileTexts::tr("The chants could not be read.\n%1").arg(error.toString()),
                         Buttons::Ok);
        return ReadOutcome::Failed;
    }
    if (decoding.windows1252 &&
        prompter.message(encodingNotice(path, decoding), Buttons::OkCancel) != Answer::Ok)
        return ReadOutcome::Cancelled;
    if (!messages.isEmpty())
        showReaderMessages(prompter, path, messages);
    // The facsimile and the properties beside the chant file: one that cannot be read is
    // reported, and the chants open without it.
    readBeside(prompter, facsimilePathFor(path), read, path, readFacsimileBeside,
               FileTexts::tr("The facsimile could not be read.\n%1\nThe chants are opened "
                             "without it; saving them keeps it beside them under another name."));
    readBeside(prompter, propertiesPathFor(path), read, path, readPropertiesBeside,
               FileTexts::tr("The chants' properties could not be read.\n%1\nThe chants are "
                             "opened without them; saving them keeps the file beside them "
                             "under another name."));

    if (!retain)
        ctx.store = ChantStore{};
    ctx.store.chants.reserve(ctx.store.chants.size() + read.size());
    std::move(read.begin(), read.end(), std::back_inserter(ctx.store.chants));
    if (ctx.store.chantCount() > 0)
        ctx.store.currentChant = 1;
    ctx.paths.chantFilePath = path;
    prompter.dialog().fileName = path;  // as if chosen in the dialog (a file named at start)
    // The file holds what was read; chants kept from before are in no file with them.
    ctx.unsaved = retain && hadChants;
    return ReadOutcome::Read;
}

// Shows the open dialog and reads the chosen file into the store.
ReadOutcome readChosenFile(FileCommandContext& ctx, bool retain) {
    Prompter& prompter = ctx.prompter;
    prompter.dialog().filter = chantFileFilter();
    if (!prompter.chooseInDialog(FileRequest::Purpose::Open))
        return ReadOutcome::Cancelled;
    return readChantsFrom(ctx, prompter.dialog().fileName, retain);
}

SaveOutcome writeChants(FileCommandContext& ctx, bool saveAs) {
    WorkingDirectoryReset reset(ctx.paths);
    Prompter& prompter = ctx.prompter;
    if (ctx.store.chantCount() == 0) {
        prompter.message(filetext::nothingToSave(), Buttons::Ok);
        return SaveOutcome::NothingToSave;
    }
    FileDialogSettings& dialog = prompter.dialog();
    if (!saveAs && !ctx.paths.chantFilePath.isEmpty()) {
        dialog.fileName = ctx.paths.chantFilePath;
    } else {
        dialog.initialDir = ctx.paths.documentsPath;
        dialog.filter = chantFileFilter();
        if (!prompter.chooseInDialog(FileRequest::Purpose::Save))
            return SaveOutcome::Cancelled;
    }
    FileSaver saver(dialog.fileName);
    QString error;
    QString keptAside;
    const bool saved =
        writeChantsAndFacsimile(saver, ctx.store.chants, ctx.catalogue, &error, &keptAside);
    if (!keptAside.isEmpty())
        prompter.message(FileTexts::tr("A file beside the chants (their facsimile or their "
                                       "properties) could not be read, so it was not "
                                       "replaced: it is kept as\n%1")
                             .arg(keptAside),
                         Buttons::Ok);
    if (!saved) {
        // Only a failed sync of the folder comes after the new file took the old one's place.
        const QString text = saver.replaced()
                                 ? FileTexts::tr(
                                       "The chants were written, but not yet safely.\n%1\n"
                                       "Save again to be sure.")
                                 : FileTexts::tr(
                                       "The chants could not be saved.\n%1\n"
                                       "The file keeps what it held before.");
        prompter.message(text.arg(error), Buttons::Ok);
        return SaveOutcome::Failed;
    }
    // The next Save writes here again: to the copy just made, not to a file opened before.
    ctx.paths.chantFilePath = dialog.fileName;
    ctx.unsaved = false;
    return SaveOutcome::Saved;
}

}  // namespace

namespace filetext {
QString saveFirst() { return FileTexts::tr("Do you want to save these chants first?"); }
QString retain() { return FileTexts::tr("Do you want to retain chants already loaded?"); }
QString nothingToSave() { return FileTexts::tr("Nothing to save"); }
QString saveAtExit() { return FileTexts::tr("Do you want to save the chants?"); }
}  // namespace filetext

CommandResult openChants(FileCommandContext& ctx) {
    WorkingDirectoryReset reset(ctx.paths);
    CommandResult result;
    if (ctx.unsaved && ctx.store.chantCount() > 0) {
        const Answer answer = ctx.prompter.message(filetext::saveFirst(), Buttons::YesNoCancel);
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
        retain = ctx.prompter.message(filetext::retain(), Buttons::YesNoCancel) != Answer::No;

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

CommandResult newCollection(FileCommandContext& ctx) {
    WorkingDirectoryReset reset(ctx.paths);
    CommandResult result;
    if (ctx.unsaved && ctx.store.chantCount() > 0) {
        const Answer answer = ctx.prompter.message(filetext::saveFirst(), Buttons::YesNoCancel);
        if (answer == Answer::Cancel)
            return result;
        if (answer == Answer::Yes && writeChants(ctx, false) != SaveOutcome::Saved)
            return result;
    }
    ctx.store.chants.clear();
    ctx.store.chants.push_back(blankChant());
    ctx.store.currentChant = 1;
    ctx.columns.resetSyllableWindow();
    ctx.paths.chantFilePath.clear();
    ctx.unsaved = false;
    ctx.chantsDropped = true;
    result.changed = true;
    result.refresh = Refresh::ShowChant;
    result.focus = FocusTarget::FullName;
    return result;
}

SaveOutcome saveChants(FileCommandContext& ctx) { return writeChants(ctx, false); }

SaveOutcome saveChantsAs(FileCommandContext& ctx) { return writeChants(ctx, true); }

bool queryUnload(FileCommandContext& ctx) {
    WorkingDirectoryReset reset(ctx.paths);
    if (!ctx.unsaved || ctx.store.chantCount() == 0)
        return true;
    switch (ctx.prompter.message(filetext::saveAtExit(), Buttons::YesNoCancel)) {
    case Answer::No:
        return true;
    case Answer::Yes:
        return saveChants(ctx) == SaveOutcome::Saved;
    default:
        return false;
    }
}

}  // namespace chant

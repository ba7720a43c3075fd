#include "app/recovery_session.h"

#include "app/main_frame.h"
#include "app/object_names.h"
#include "app/startup.h"
#include "entry/ui/data_entry_window.h"
#include "model/prompter.h"
#include "recovery/recovery_keeper.h"
#include "recovery/restore_copy.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLabel>
#include <QStatusBar>

#include <algorithm>

namespace chant {

namespace {

enum Choice { Restore = 0, Discard = 1, DecideLater = 2 };

}  // namespace

RecoverySession::RecoverySession(Program& program)
    : QObject(program.frame()), program_(program), folder_(program.paths.dataPath) {
    if (!program.paths.dataPath.isEmpty())
        keeper_ = new RecoveryKeeper(folder_, program.store, program.catalogue, program.paths,
                                     {}, this);
}

RecoverySession::~RecoverySession() = default;

QStringList RecoverySession::start(const QStringList& files) {
    if (!keeper_)
        return files;
    Prompter& prompter = program_.prompter;
    std::vector<UnreadableCopy> unreadable;
    std::vector<RecoveredCopy> copies = folder_.claimLeftCopies(program_.catalogue, unreadable);
    tellUnreadable(unreadable);

    // The copies of the files named at start come first: they are what the user came for.
    std::stable_partition(copies.begin(), copies.end(), [&files](const RecoveredCopy& copy) {
        return !copy.note.documentPath.isEmpty() &&
               files.contains(QFileInfo(copy.note.documentPath).absoluteFilePath());
    });
    QStringList toOpen = files;
    bool restored = false;
    QString restoredPath;  // the file whose unsaved changes were restored
    for (RecoveredCopy& copy : copies) {
        if (restored) {
            RecoveryFolder::release(copy);  // offered again at the next start
            continue;
        }
        const int choice = prompter.choose(
            recoveredQuestion(copy.note, QDateTime::currentDateTime()),
            {tr("&Restore"), tr("&Discard"), tr("Decide &later")},
            Restore, DecideLater);
        if (choice == Restore) {
            restoredPath = copy.note.documentPath;
            restored = restore(copy);
        } else if (choice == Discard) {
            QString error;
            if (!folder_.discard(copy, &error))
                prompter.message(
                    tr("The recovery copy could not be removed.\n%1").arg(error),
                    Buttons::Ok);
        } else {
            RecoveryFolder::release(copy);
        }
    }
    if (restored) {
        // What happened, plainly; the files named at start that the restored chants stand
        // in place of are not opened over them.
        QString told = restoredPath.isEmpty()
                           ? tr("Restored the chants not yet saved to a file")
                           : tr("Restored the unsaved changes to %1")
                                 .arg(QFileInfo(restoredPath).fileName());
        QStringList others;
        for (const QString& file : toOpen)
            if (QFileInfo(file).absoluteFilePath() != QFileInfo(restoredPath).absoluteFilePath())
                others << QFileInfo(file).fileName();
        if (!others.isEmpty())
            told = tr("%1; not opened: %2").arg(told, others.join(QStringLiteral(", ")));
        statusBar()->showMessage(told);
        toOpen.clear();
    }

    ChantDocument* document = &program_.document;
    // A text typed and not yet stored counts as a change, and is in the copy.
    keeper_->setShownChants(
        [document](const std::function<void(const ChantStore&)>& use) {
            document->withPendingEdits(use);
        });
    auto follow = [this, document] {
        keeper_->changed(document->isUnsaved() || document->hasPendingEdits());
    };
    connect(document, &ChantDocument::changed, keeper_, follow);
    connect(document, &ChantDocument::savedStateChanged, keeper_, follow);
    connect(document, &ChantDocument::pendingEditChanged, keeper_, follow);
    // A normal end: the changes were saved, or the user chose not to save them.
    connect(program_.frame(), &MainFrame::closed, keeper_, &RecoveryKeeper::removeCopy);
    connect(keeper_, &RecoveryKeeper::writeFailed, this, &RecoverySession::showProblem);
    connect(keeper_, &RecoveryKeeper::writeRecovered, this, [this] {
        if (problem_)
            problem_->hide();
    });
    return toOpen;
}

bool RecoverySession::restore(RecoveredCopy& copy) {
    const ReaderMessages messages = copy.messages;
    program_.document.runCommand(QString(), [this, &copy](EditContext& ctx) {
        return restoreRecoveredChants(ctx, program_.paths, copy);
    });
    keeper_->adopt(copy);
    if (!messages.isEmpty()) {
        std::vector<ListedMessage> listed;
        for (const ReaderMessage& message : messages.kept())
            listed.push_back({message.text, tr("recovery copy, line %1").arg(message.line)});
        program_.prompter.messageList(
            tr("The recovered chants were read with %1 message(s):")
                .arg(messages.count()),
            listed, messages.count());
    }
    return true;
}

QStatusBar* RecoverySession::statusBar() {
    MainFrame* frame = program_.frame();
    const bool had = frame->findChild<QStatusBar*>() != nullptr;
    QStatusBar* bar = frame->statusBar();
    // The frame grows by a new bar, so that the windows in it still show whole.
    if (!had && !frame->isMaximized() && !frame->isFullScreen())
        frame->resize(frame->width(), frame->height() + bar->sizeHint().height());
    return bar;
}

void RecoverySession::showProblem(const QString& message) {
    // In a part of the status bar of its own, which menu tips and passing messages do not
    // wipe out.
    if (!problem_) {
        problem_ = new QLabel(program_.frame());
        problem_->setObjectName(QLatin1String(objectname::frame::kRecoveryProblem));
        statusBar()->addPermanentWidget(problem_, 1);
    }
    problem_->setText(message);
    problem_->show();
}

void RecoverySession::tellUnreadable(const std::vector<UnreadableCopy>& unreadable) {
    for (const UnreadableCopy& copy : unreadable)
        program_.prompter.message(
            tr("A recovery copy of unsaved changes could not be read. It was kept "
               "as %1.\n%2")
                .arg(copy.keptAs, copy.problem),
            Buttons::Ok);
}

}  // namespace chant

/*
 * Answers each prompter call from the queues the test filled beforehand and appends an entry for
 * it to log, keeping the question's details in the matching list. An empty queue gives a fixed
 * answer: the first button, Cancel, or -1.
 */
#include "support/scripted_prompter.h"

namespace chanttest {

chant::Answer ScriptedPrompter::message(const QString& text, chant::Buttons buttons) {
    log.append(QStringLiteral("message:") + text);
    messages.append(text);
    if (!answers.isEmpty())
        return answers.dequeue();
    // Ok and OkCancel boxes get Ok, and every other button set gets Yes.
    return buttons == chant::Buttons::Ok || buttons == chant::Buttons::OkCancel
               ? chant::Answer::Ok
               : chant::Answer::Yes;
}

bool ScriptedPrompter::input(const QString& prompt, QString& answer) {
    log.append(QStringLiteral("input:") + prompt);
    // inputCancelled wins over queued inputs, which stay in the queue untouched.
    if (inputCancelled || inputs.isEmpty())
        return false;
    answer = inputs.dequeue();
    return true;
}

std::optional<QString> ScriptedPrompter::chooseFile(const chant::FileRequest& request) {
    const bool save = request.purpose == chant::FileRequest::Purpose::Save;
    log.append(save ? QStringLiteral("save") : QStringLiteral("open"));
    const chant::FileDialogSettings shown{request.suggestedName, request.folder, request.filters,
                                          request.caption};
    (save ? saveDialogs : openDialogs).append(shown);
    QQueue<QString>& paths = save ? savePaths : openPaths;
    // A queued empty path counts as Cancel, just as an empty queue does, and is used up.
    const QString path = paths.isEmpty() ? QString() : paths.dequeue();
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

bool ScriptedPrompter::showPrinter(QPrinter& printer) {
    log.append(QStringLiteral("printer"));
    // printerChoice runs only when the dialog is accepted, so a rejected dialog leaves the printer
    // as it was given.
    if (printerAccepted && printerChoice)
        printerChoice(printer);
    return printerAccepted;
}

void ScriptedPrompter::beep() {
    log.append(QStringLiteral("beep"));
    ++beeps;
}

void ScriptedPrompter::messageList(const QString& heading,
                                   const std::vector<chant::ListedMessage>& messages,
                                   qint64 total) {
    log.append(QStringLiteral("list:") + heading);
    lists.append({heading, messages, total});
}

int ScriptedPrompter::chooseItem(const QString& prompt, const QStringList& items) {
    log.append(QStringLiteral("items:") + prompt);
    itemLists.append(items);
    return itemChoices.isEmpty() ? -1 : itemChoices.dequeue();
}

}  // namespace chanttest

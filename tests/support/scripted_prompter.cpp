#include "support/scripted_prompter.h"

namespace chanttest {

chant::Answer ScriptedPrompter::message(const QString& text, chant::Buttons buttons) {
    log.append(QStringLiteral("message:") + text);
    messages.append(text);
    if (!answers.isEmpty())
        return answers.dequeue();
    return buttons == chant::Buttons::Ok || buttons == chant::Buttons::OkCancel
               ? chant::Answer::Ok
               : chant::Answer::Yes;
}

bool ScriptedPrompter::input(const QString& prompt, QString& answer) {
    log.append(QStringLiteral("input:") + prompt);
    if (inputCancelled || inputs.isEmpty())
        return false;
    answer = inputs.dequeue();
    return true;
}

bool ScriptedPrompter::showOpen() {
    log.append(QStringLiteral("open"));
    openDialogs.append(dialog());
    const QString path = openPaths.isEmpty() ? QString() : openPaths.dequeue();
    if (path.isEmpty())
        return false;
    dialog().fileName = path;
    return true;
}

bool ScriptedPrompter::showSave() {
    log.append(QStringLiteral("save"));
    saveDialogs.append(dialog());
    const QString path = savePaths.isEmpty() ? QString() : savePaths.dequeue();
    if (path.isEmpty())
        return false;
    dialog().fileName = path;
    return true;
}

bool ScriptedPrompter::showPrinter(QPrinter& printer) {
    log.append(QStringLiteral("printer"));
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

}  // namespace chanttest

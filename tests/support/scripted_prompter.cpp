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
    dialogsShown.append(dialog());
    const QString path = openPaths.isEmpty() ? QString() : openPaths.dequeue();
    if (path.isEmpty())
        return false;
    dialog().fileName = path;
    return true;
}

bool ScriptedPrompter::showSave() {
    log.append(QStringLiteral("save"));
    dialogsShown.append(dialog());
    const QString path = savePaths.isEmpty() ? QString() : savePaths.dequeue();
    if (path.isEmpty())
        return false;
    dialog().fileName = path;
    return true;
}

bool ScriptedPrompter::showPrinter() {
    log.append(QStringLiteral("printer"));
    return printerAccepted;
}

void ScriptedPrompter::beep() {
    log.append(QStringLiteral("beep"));
    ++beeps;
}

}  // namespace chanttest

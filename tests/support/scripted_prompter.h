// A Prompter for tests: answers from a script and records every question it was asked.
#pragma once

#include "model/prompter.h"

#include <QList>
#include <QQueue>
#include <QString>
#include <QStringList>

namespace chanttest {

class ScriptedPrompter : public chant::Prompter {
public:
    // Answers given in order to message(); when the queue is empty, the first button of
    // the box is pressed (OK or Yes).
    QQueue<chant::Answer> answers;
    // Answers to input(); an empty queue answers Cancel.
    QQueue<QString> inputs;
    bool inputCancelled = false;  // true: input() always cancels
    // Paths chosen in the open and save dialogs; an empty queue (or "") answers Cancel.
    QQueue<QString> openPaths;
    QQueue<QString> savePaths;
    bool printerAccepted = true;

    // Everything asked, in order: "message:<text>", "input:<prompt>", "open", "save",
    // "printer", "beep".
    QStringList log;
    QStringList messages;  // the texts of the message boxes alone
    // The dialog's settings each time the open or save dialog was shown.
    QList<chant::FileDialogSettings> dialogsShown;
    int beeps = 0;

    chant::Answer message(const QString& text, chant::Buttons buttons) override;
    bool input(const QString& prompt, QString& answer) override;
    bool showOpen() override;
    bool showSave() override;
    bool showPrinter() override;
    void beep() override;
};

}  // namespace chanttest

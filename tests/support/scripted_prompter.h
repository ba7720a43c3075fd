// A Prompter for tests: answers from a script and records every question it was asked.
#pragma once

#include "model/prompter.h"

#include <QList>
#include <QQueue>
#include <QString>
#include <QStringList>

#include <functional>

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
    // What the user does in the printer dialog before accepting it (nothing when empty).
    std::function<void(QPrinter&)> printerChoice;

    // Everything asked, in order: "message:<text>", "input:<prompt>", "open", "save",
    // "printer", "beep", "list:<heading>".
    QStringList log;
    QStringList messages;  // the texts of the message boxes alone
    // The dialog settings each open and each save dialog was shown with (filter, folder,
    // file name, title).
    QList<chant::FileDialogSettings> openDialogs;
    QList<chant::FileDialogSettings> saveDialogs;
    int beeps = 0;
    // The message lists shown, in order.
    struct MessageList {
        QString heading;
        std::vector<chant::ListedMessage> messages;
        qint64 total = 0;
    };
    QList<MessageList> lists;

    chant::Answer message(const QString& text, chant::Buttons buttons) override;
    bool input(const QString& prompt, QString& answer) override;
    std::optional<QString> chooseFile(const chant::FileRequest& request) override;
    bool showPrinter(QPrinter& printer) override;
    void beep() override;
    void messageList(const QString& heading, const std::vector<chant::ListedMessage>& messages,
                     qint64 total) override;
    // Logged as "items:<prompt>"; answered from `itemChoices` (an empty queue cancels).
    int chooseItem(const QString& prompt, const QStringList& items) override;
    QQueue<int> itemChoices;
    QList<QStringList> itemLists;  // the items of each list shown
};

}  // namespace chanttest

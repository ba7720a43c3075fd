// The program's questions and dialogs, answered through Qt: message boxes, the input box,
// the shared open and save dialog (which remembers the file chosen last), the printer
// dialog (Qt's, which offers printing to a PDF file beside the printers), the beep, and the
// dialog that lists messages.
#pragma once

#include "model/prompter.h"

class QWidget;

namespace chant {

class QtPrompter : public Prompter {
public:
    QtPrompter();
    ~QtPrompter() override;

    Answer message(const QString& text, Buttons buttons) override;
    bool input(const QString& prompt, QString& answer) override;
    int chooseItem(const QString& prompt, const QStringList& items) override;
    std::optional<QString> chooseFile(const FileRequest& request) override;
    bool showPrinter(QPrinter& printer) override;
    void beep() override;
    void messageList(const QString& heading, const std::vector<ListedMessage>& messages,
                     qint64 total) override;
    int choose(const QString& text, const QStringList& choices, int defaultChoice,
               int escapeChoice) override;

    // The window the dialogs stand over; by default the active window.
    void setParentWidget(QWidget* parent) { parent_ = parent; }

    // The caption of every message box and input box.
    static QString caption();

private:
    QWidget* dialogParent() const;

    QWidget* parent_ = nullptr;
};

}  // namespace chant

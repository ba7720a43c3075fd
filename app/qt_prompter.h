// The program's questions and dialogs, answered through Qt: message boxes, the input box,
// the shared open and save dialog (which remembers the file chosen last), the printer
// dialog and the beep.
#pragma once

#include "model/prompter.h"

#include <memory>

class QPrinter;
class QWidget;

namespace chant {

class QtPrompter : public Prompter {
public:
    QtPrompter();
    ~QtPrompter() override;

    Answer message(const QString& text, Buttons buttons) override;
    bool input(const QString& prompt, QString& answer) override;
    bool showOpen() override;
    bool showSave() override;
    bool showPrinter() override;
    void showList(const QString& heading, const QStringList& items) override;
    void beep() override;

    // The printer that the printer dialog sets up and the print commands print on.
    QPrinter& printer();

    // The window the dialogs stand over; by default the active window.
    void setParentWidget(QWidget* parent) { parent_ = parent; }

    // The caption of every message box and input box.
    static QString caption();

private:
    QWidget* dialogParent() const;
    bool showFileDialog(bool save);

    QWidget* parent_ = nullptr;
    std::unique_ptr<QPrinter> printer_;
};

}  // namespace chant

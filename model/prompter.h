// The one door through which the program asks the user something: message boxes, the
// input box, the file dialogs and the printer dialog. The program answers through Qt's
// dialogs (app/qt_prompter); tests answer with scripted replies and read back what was
// asked.
#pragma once

#include <QString>
#include <QStringList>

namespace chant {

enum class Buttons { Ok, YesNo, YesNoCancel, OkCancel };
enum class Answer { Ok, Yes, No, Cancel };

// File-dialog filters, in Qt's notation.
inline const QString kChantFileFilter = QStringLiteral("Chant files (*.cht);;Any files (*)");
inline const QString kNeumeFileFilter = QStringLiteral("Neume files (*.dat);;Any files (*)");

// The settings of the program's one shared file dialog. They persist between uses: the
// file name chosen last (in any use) is remembered until another is chosen or the
// program sets one.
struct FileDialogSettings {
    QString fileName;
    QString initialDir;
    QString filter;
    QString title;  // the dialog's caption; "" for "Open" or "Save As"
};

class Prompter {
public:
    virtual ~Prompter() = default;

    // A modal message box whose only text is `text`.
    virtual Answer message(const QString& text, Buttons buttons) = 0;
    // An input box with OK and Cancel; false when the user cancels.
    virtual bool input(const QString& prompt, QString& answer) = 0;
    // The open and save dialogs over dialog(); on success they store the chosen path in
    // dialog().fileName and return true; false when the user cancels.
    virtual bool showOpen() = 0;
    virtual bool showSave() = 0;
    // The printer dialog; false when the user cancels.
    virtual bool showPrinter() = 0;
    // A list of lines under a heading, with an OK button: many findings shown at once
    // rather than one box each. By default one message box holding them all.
    virtual void showList(const QString& heading, const QStringList& items) {
        message(heading + QStringLiteral("\n\n") + items.join(QLatin1Char('\n')), Buttons::Ok);
    }
    // The system beep.
    virtual void beep() = 0;

    FileDialogSettings& dialog() { return dialog_; }
    const FileDialogSettings& dialog() const { return dialog_; }

private:
    FileDialogSettings dialog_;
};

}  // namespace chant

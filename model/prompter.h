// The one door through which the program asks the user something: message boxes, the
// input box, the file dialogs and the printer dialog. The program answers through Qt's
// dialogs (app/qt_prompter); tests answer with scripted replies and read back what was
// asked.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>
class QPrinter;

namespace chant {

enum class Buttons { Ok, YesNo, YesNoCancel, OkCancel };
enum class Answer { Ok, Yes, No, Cancel };

// File-dialog filters, in Qt's notation and the language of the interface.
QString chantFileFilter();  // "Chant files (*.cht);;Any files (*)"
QString neumeFileFilter();  // "Neume files (*.dat);;Any files (*)"
QString pdfFileFilter();    // "PDF files (*.pdf);;Any files (*)"

// A file name asked of the user: for a file to open or to save, with the dialog's caption,
// the folder it starts in, its filters and the file it offers.
struct FileRequest {
    enum class Purpose { Open, Save };
    Purpose purpose = Purpose::Open;
    QString caption;        // "" for "Open" or "Save As"
    QString folder;         // "" for wherever the dialog likes
    QString filters;        // in Qt's notation
    QString suggestedName;  // a whole path; "" for none
};

// The settings of the chant files' dialog (shared with the catalogue's at start). They
// persist between uses: the file name chosen last is remembered until another is chosen
// or the program sets one.
struct FileDialogSettings {
    QString fileName;
    QString initialDir;
    QString filter;
    QString title;  // the dialog's caption; "" for "Open" or "Save As"
};

// One entry of a list of messages: the message itself, and where it arose
// ("kyrie.cht, line 12").
struct ListedMessage {
    QString text;
    QString place;
};

class Prompter {
public:
    virtual ~Prompter() = default;

    // A modal message box whose only text is `text`.
    virtual Answer message(const QString& text, Buttons buttons) = 0;
    // An input box with OK and Cancel; false when the user cancels.
    virtual bool input(const QString& prompt, QString& answer) = 0;
    // Asks for the name of a file to open or to save; nothing when the user cancels.
    virtual std::optional<QString> chooseFile(const FileRequest& request) = 0;
    // The printer dialog over `printer`, whose settings it shows and changes; false when
    // the user cancels.
    virtual bool showPrinter(QPrinter& printer) = 0;
    // The system beep.
    virtual void beep() = 0;
    // One modal dialog with an OK button that lists `messages` under `heading`, each with
    // its place; `total` counts the messages not listed too. The list scrolls when long.
    // By default it is one message box of the heading and the first few messages.
    virtual void messageList(const QString& heading, const std::vector<ListedMessage>& messages,
                             qint64 total);
    // A modal question whose buttons carry `choices` ("&Restore", "&Discard", "Decide
    // &later"), two or three of them; returns the index of the one chosen. Enter chooses
    // `defaultChoice`; Escape and the close box choose `escapeChoice`. By default it is a
    // message box whose Yes, No and Cancel stand for the first, second and third choice.
    virtual int choose(const QString& text, const QStringList& choices, int defaultChoice,
                       int escapeChoice);
    // A modal list of `items` under `prompt` with OK and Cancel; returns the index of the
    // item chosen, -1 when the user cancels. By default it is the input box with the items
    // numbered in its prompt, answered with a number.
    virtual int chooseItem(const QString& prompt, const QStringList& items);

    // The chant files' dialog: asks with the settings of dialog() and, on success, keeps
    // the chosen path in dialog().fileName and returns true; false when the user cancels.
    bool chooseInDialog(FileRequest::Purpose purpose);
    FileDialogSettings& dialog() { return dialog_; }
    const FileDialogSettings& dialog() const { return dialog_; }

private:
    FileDialogSettings dialog_;
};

}  // namespace chant

/*
 * Answers the Prompter's questions with modal Qt dialogs, each made as a local object, run with
 * exec() and read once it closes. Every dialog stands over dialogParent(), which is the widget
 * given to setParentWidget or else the active window. Message and input boxes carry caption(). An
 * answer given without a button falls back, for each button set, to what Escape means there. The
 * file, item and printer dialogs report a cancel as nullopt, -1 or false.
 */
#include "app/qt_prompter.h"

#include "app/object_names.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>

#include <algorithm>

namespace chant {

namespace {

// Maps each Buttons value to its QMessageBox buttons. The return after the switch is reached only
// by a value outside the four enumerators, and that box gets Ok alone.
QMessageBox::StandardButtons standardButtons(Buttons buttons) {
    switch (buttons) {
    case Buttons::Ok:
        return QMessageBox::Ok;
    case Buttons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case Buttons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Buttons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

// What a box closed without a button (Escape, close box) answers.
Answer escapeAnswer(Buttons buttons) {
    switch (buttons) {
    case Buttons::Ok:
        return Answer::Ok;
    case Buttons::YesNo:
        // A Yes/No box has no Cancel, so closing it without a button counts as No.
        return Answer::No;
    case Buttons::YesNoCancel:
    case Buttons::OkCancel:
        return Answer::Cancel;
    }
    return Answer::Cancel;
}

// The suffix of the first pattern of a filter, "cht" for "Chant files (*.cht);;...".
QString defaultSuffix(const QString& filter) {
    // The pattern is static, so it is compiled once. It finds the first "*.word" anywhere in the
    // string, so a filter list whose first pattern is "*" has its suffix taken from a later
    // pattern, or gets an empty suffix if there is none.
    static const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
    const QRegularExpressionMatch match = pattern.match(filter);
    return match.hasMatch() ? match.captured(1) : QString();
}

}  // namespace

QtPrompter::QtPrompter() = default;
QtPrompter::~QtPrompter() = default;

QString QtPrompter::caption() {
    // Translated at each call, so it follows whatever translation is installed when the box opens.
    return QCoreApplication::translate("chant::MainFrame", "Chant data entry");
}

QWidget* QtPrompter::dialogParent() const {
    // activeWindow() is null when no window of the program is active, and then the dialog has no
    // parent.
    return parent_ ? parent_ : QApplication::activeWindow();
}

Answer QtPrompter::message(const QString& text, Buttons buttons) {
    QMessageBox box(QMessageBox::NoIcon, caption(), text, standardButtons(buttons),
                    dialogParent());
    // Enter picks the affirmative button: Ok for the Ok sets, Yes for the Yes sets.
    box.setDefaultButton(buttons == Buttons::Ok || buttons == Buttons::OkCancel
                             ? QMessageBox::Ok
                             : QMessageBox::Yes);
    box.exec();
    // A box closed without one of its buttons gives NoButton here, which falls to the default
    // branch.
    switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Ok:
        return Answer::Ok;
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Cancel:
        return Answer::Cancel;
    default:
        return escapeAnswer(buttons);
    }
}

// Each choice becomes a push button in the order given. The one at escapeChoice takes the reject
// role and the rest the accept role. A default or escape index outside the list is not applied to
// any button.
int QtPrompter::choose(const QString& text, const QStringList& choices, int defaultChoice,
                       int escapeChoice) {
    QMessageBox box(QMessageBox::NoIcon, caption(), text, QMessageBox::NoButton,
                    dialogParent());
    QList<QPushButton*> buttons;
    for (qsizetype i = 0; i < choices.size(); ++i)
        buttons << box.addButton(choices.at(i), i == escapeChoice ? QMessageBox::RejectRole
                                                                  : QMessageBox::AcceptRole);
    if (defaultChoice >= 0 && defaultChoice < buttons.size())
        box.setDefaultButton(buttons.at(defaultChoice));
    if (escapeChoice >= 0 && escapeChoice < buttons.size())
        box.setEscapeButton(buttons.at(escapeChoice));
    box.exec();
    // The clicked button is looked up among the buttons added above. When there is none,
    // escapeChoice is returned just as it was passed, so with three choices and escapeChoice 2,
    // Escape answers 2.
    const qsizetype chosen = buttons.indexOf(qobject_cast<QPushButton*>(box.clickedButton()));
    return chosen >= 0 ? static_cast<int>(chosen) : escapeChoice;
}

namespace {

// An input box wide enough for its title, which a narrow box cuts.
void fitTitle(QInputDialog& box) {
    // For example, a 200-pixel title asks for at least 340 pixels, unless the box's own size hint
    // is already wider.
    const int title = box.fontMetrics().horizontalAdvance(box.windowTitle());
    // Room for the window manager's buttons beside the title.
    constexpr int kTitleBarButtons = 140;
    box.setMinimumWidth(std::max(box.minimumSizeHint().width(), title + kTitleBarButtons));
}

}  // namespace

// answer is both the text offered and the result. It is changed only when the box is accepted, so
// a cancel leaves it as it was.
bool QtPrompter::input(const QString& prompt, QString& answer) {
    QInputDialog box(dialogParent());
    box.setWindowTitle(caption());
    box.setLabelText(prompt);
    box.setInputMode(QInputDialog::TextInput);
    box.setTextValue(answer);
    fitTitle(box);
    if (box.exec() != QDialog::Accepted)
        return false;
    answer = box.textValue();
    return true;
}

// An empty list answers -1 without showing a box. The answer is found again by its text, so with
// duplicate items the first one's index is returned.
int QtPrompter::chooseItem(const QString& prompt, const QStringList& items) {
    if (items.isEmpty())
        return -1;
    QInputDialog box(dialogParent());
    box.setWindowTitle(caption());
    box.setLabelText(prompt);
    box.setOption(QInputDialog::UseListViewForComboBoxItems);
    box.setComboBoxItems(items);
    box.setComboBoxEditable(false);
    // The first item is preselected, so accepting at once answers 0.
    box.setTextValue(items.first());
    fitTitle(box);
    if (box.exec() != QDialog::Accepted)
        return -1;
    return static_cast<int>(items.indexOf(box.textValue()));
}

// The title is the request's caption, or else "Save As" or "Open". A save may name a new file,
// while an open needs one that exists.
std::optional<QString> QtPrompter::chooseFile(const FileRequest& request) {
    const bool save = request.purpose == FileRequest::Purpose::Save;
    const QString title = !request.caption.isEmpty()
                              ? request.caption
                              : save ? QCoreApplication::translate("chant::QtPrompter", "Save As")
                                     : QCoreApplication::translate("chant::QtPrompter", "Open");
    QFileDialog fileDialog(dialogParent(), title);
    fileDialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    fileDialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!request.filters.isEmpty()) {
        fileDialog.setNameFilters(request.filters.split(QStringLiteral(";;")));
        if (save)
            fileDialog.setDefaultSuffix(defaultSuffix(request.filters));
    }
    if (!request.folder.isEmpty())
        fileDialog.setDirectory(request.folder);
    // The name offered (the one chosen last, in the chant files' dialog), in its own folder.
    if (!request.suggestedName.isEmpty())
        fileDialog.selectFile(request.suggestedName);
    if (fileDialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList chosen = fileDialog.selectedFiles();
    // No file, or an empty name, is treated like a cancel. A chosen file is returned as an
    // absolute path.
    if (chosen.isEmpty() || chosen.first().isEmpty())
        return std::nullopt;
    return QFileInfo(chosen.first()).absoluteFilePath();
}

bool QtPrompter::showPrinter(QPrinter& printer) {
    // The dialog edits `printer` in place; only Accepted counts as true.
    QPrintDialog printDialog(&printer, dialogParent());
    return printDialog.exec() == QDialog::Accepted;
}

void QtPrompter::beep() { QApplication::beep(); }

// The heading is plain text, so anything in it that looks like markup shows as it is. `total` may
// exceed the messages listed.
void QtPrompter::messageList(const QString& heading, const std::vector<ListedMessage>& messages,
                             qint64 total) {
    QDialog dialog(dialogParent());
    dialog.setObjectName(QLatin1String(objectname::frame::kMessageList));
    dialog.setWindowTitle(caption());
    // Every widget is a child of the local dialog, so all of them go when it goes at the end of
    // this call.
    auto* layout = new QVBoxLayout(&dialog);
    auto* label = new QLabel(heading, &dialog);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    layout->addWidget(label);

    // Each message on its own line, its place beside it; the list scrolls.
    auto* list = new QTreeWidget(&dialog);
    list->setObjectName(QLatin1String(objectname::frame::kMessages));
    list->setColumnCount(2);
    list->setHeaderLabels({QCoreApplication::translate("chant::QtPrompter", "Message"),
                           QCoreApplication::translate("chant::QtPrompter", "Where")});
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<qsizetype>(messages.size()));
    for (const ListedMessage& message : messages)
        items.append(new QTreeWidgetItem(QStringList{message.text, message.place}));
    list->addTopLevelItems(items);
    list->resizeColumnToContents(0);
    layout->addWidget(list);

    // With total 250 and 200 messages listed, "and 50 more, not listed" is added. A total no
    // larger than the list adds no line.
    const qint64 notListed = total - static_cast<qint64>(messages.size());
    if (notListed > 0) {
        auto* more = new QLabel(
            QCoreApplication::translate("chant::QtPrompter", "and %1 more, not listed")
                .arg(notListed),
            &dialog);
        more->setObjectName(QLatin1String(objectname::frame::kNotListed));
        layout->addWidget(more);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    layout->addWidget(buttons);
    // A fixed starting size in pixels, so that the list shows more than a few rows.
    dialog.resize(560, 420);
    dialog.exec();
}

}  // namespace chant

/*
 * Gives Prompter its default messageList, choose and chooseItem, which rest only on the pure
 * virtual message and input boxes, so a prompter that overrides just those still answers every
 * question. chooseInDialog sends the chant files' dialog through chooseFile and keeps the result
 * in the shared dialog settings.
 */
#include "model/prompter.h"

#include <QCoreApplication>

#include <algorithm>

namespace chant {

namespace {

// Messages a plain message box lists before it only counts the rest.
constexpr size_t kMessagesInABox = 10;

// Gives tr() a translation context with no class of its own, so the filters and the "more" line
// are translated under chant::FileDialogs.
struct DialogTexts {
    Q_DECLARE_TR_FUNCTIONS(chant::FileDialogs)
};

}  // namespace

QString chantFileFilter() { return DialogTexts::tr("Chant files (*.cht);;Any files (*)"); }
QString neumeFileFilter() { return DialogTexts::tr("Neume files (*.dat);;Any files (*)"); }
QString pdfFileFilter() { return DialogTexts::tr("PDF files (*.pdf);;Any files (*)"); }

void Prompter::messageList(const QString& heading, const std::vector<ListedMessage>& messages,
                           qint64 total) {
    QString text = heading;
    const size_t shown = std::min(messages.size(), kMessagesInABox);
    for (size_t i = 0; i < shown; ++i)
        text += QStringLiteral("\n%1 (%2)").arg(messages[i].text, messages[i].place);
    // total may exceed messages.size(): with 25 messages passed and total 40, the box lists 10 and
    // adds "and 30 more".
    if (total > static_cast<qint64>(shown))
        text += DialogTexts::tr("\nand %1 more").arg(total - static_cast<qint64>(shown));
    message(text, Buttons::Ok);
}

bool Prompter::chooseInDialog(FileRequest::Purpose purpose) {
    const std::optional<QString> chosen = chooseFile(
        {purpose, dialog_.title, dialog_.initialDir, dialog_.filter, dialog_.fileName});
    // An empty name counts as a cancel, so dialog_.fileName keeps the path chosen last.
    if (!chosen || chosen->isEmpty())
        return false;
    dialog_.fileName = *chosen;
    return true;
}

int Prompter::chooseItem(const QString& prompt, const QStringList& items) {
    QString text = prompt;
    for (qsizetype i = 0; i < items.size(); ++i)
        text += QStringLiteral("\n%1. %2").arg(i + 1).arg(items.at(i));
    QString answer;
    if (!input(text, answer))
        return -1;
    bool ok = false;
    const int number = answer.trimmed().toInt(&ok);
    // The prompt numbers items from 1, so "3" gives index 2; "0", a number past the list, or text
    // that is not a number gives -1 as if cancelled.
    return ok && number >= 1 && number <= items.size() ? number - 1 : -1;
}

int Prompter::choose(const QString& text, const QStringList& choices, int defaultChoice,
                     int escapeChoice) {
    Q_UNUSED(defaultChoice);
    const bool three = choices.size() > 2;
    // Ok is not a button in either set; if it comes back anyway, it falls to escapeChoice.
    switch (message(text, three ? Buttons::YesNoCancel : Buttons::YesNo)) {
    case Answer::Yes:
        return 0;
    case Answer::No:
        return 1;
    case Answer::Cancel:
        return three ? 2 : escapeChoice;
    case Answer::Ok:
        break;
    }
    return escapeChoice;
}

}  // namespace chant

// The Chant menu: Find, Add and Delete.
#include "entry/command_support.h"
#include "entry/commands.h"
#include "model/prompter.h"
#include "model/vocabularies.h"

#include <QCoreApplication>

namespace chant {

using namespace entrysupport;

namespace {

// The result for the no-chant state; only deleting the last remaining chant passes changed true.
CommandResult noChant(bool changed = false) {
    CommandResult r;
    r.refresh = Refresh::ShowNoChant;
    r.changed = changed;
    return r;
}

}  // namespace

std::vector<int> chantsNamed(const ChantStore& store, const QString& name) {
    // The short name in full first, then a part of either name; letters in either case.
    std::vector<int> exact;
    std::vector<int> part;
    // Chants are numbered 1..chantCount(), the same numbers store.chant() takes and the Find list
    // shows.
    for (int i = 1; i <= store.chantCount(); ++i) {
        const Chant& c = store.chant(i);
        if (c.shortName.compare(name, Qt::CaseInsensitive) == 0)
            exact.push_back(i);
        if (c.shortName.contains(name, Qt::CaseInsensitive) ||
            c.fullName.contains(name, Qt::CaseInsensitive))
            part.push_back(i);
    }
    // A single exact match wins; with none or several, the partial matches are returned, and these
    // hold every exact match too, since a name holds itself. Two chants both named "Kyrie" give
    // exact [1, 2], so the partial list is used.
    return exact.size() == 1 ? exact : part;
}

CommandResult findChant(EditContext& ctx) {
    // The chant shown so far is given up whatever the answer.
    ctx.store.currentChant = 0;
    ctx.columns.resetSyllableWindow();
    QString answer;
    const QString prompt = QCoreApplication::translate(
        "chant::ChantList", "Enter the short name of the chant, or a part of its short or full name");
    if (!ctx.prompter.input(prompt, answer) || answer.trimmed().isEmpty())
        return noChant();
    const std::vector<int> found = chantsNamed(ctx.store, answer.trimmed());
    // No match leaves chosen at 0, which ends in "Can't find it".
    int chosen = found.size() == 1 ? found.front() : 0;
    if (found.size() > 1) {
        QStringList items;
        for (const int i : found) {
            const Chant& c = ctx.store.chant(i);
            items << (c.fullName.isEmpty() ? QStringLiteral("%1  %2").arg(i).arg(c.shortName)
                                           : QStringLiteral("%1  %2 \u2014 %3")
                                                 .arg(QString::number(i), c.shortName, c.fullName));
        }
        const int row = ctx.prompter.chooseItem(
            QCoreApplication::translate("chant::ChantList", "%1 chants match \"%2\":")
                .arg(QString::number(found.size()), answer.trimmed()),
            items);
        if (row < 0)
            return noChant();
        // The items were built in the order of `found`, so the chosen row is also an index into
        // `found`.
        chosen = found.at(static_cast<size_t>(row));
    }
    if (chosen > 0) {
        ctx.store.currentChant = static_cast<qint16>(chosen);
        return shown();
    }
    ctx.prompter.message(QCoreApplication::translate("chant::ChantList", "Can't find it"),
                         Buttons::Ok);
    return noChant();
}

CommandResult addChant(EditContext& ctx) {
    if (ctx.store.chantCount() >= kMaxCount) {
        ctx.prompter.beep();
        return unchanged();
    }
    // The count was checked above against kMaxCount, and the new chant's number is the new count.
    ctx.store.chants.push_back(blankChant());
    ctx.store.currentChant = ctx.store.chantCount();
    ctx.columns.resetSyllableWindow();
    return shown(FocusTarget::FullName, 0, true);
}

CommandResult deleteChant(EditContext& ctx) {
    if (!ctx.store.current()) {
        ctx.prompter.message(QCoreApplication::translate("chant::ChantList", "No chant to delete"),
                             Buttons::Ok);
        return unchanged();
    }
    if (ctx.prompter.message(QCoreApplication::translate("chant::ChantList", "Are you sure?"),
                             Buttons::YesNo) != Answer::Yes)
        return unchanged();
    ChantStore& store = ctx.store;
    ctx.columns.resetSyllableWindow();
    // Deleting the only chant leaves an empty store and no current chant.
    if (store.chantCount() < 2) {
        store.chants.clear();
        store.currentChant = 0;
        return noChant(true);
    }
    // currentChant is 1-based, hence the -1. With 3 chants and chant 3 current, index 2 is erased
    // and current falls back to 2; otherwise the next chant takes the deleted one's number.
    store.chants.erase(store.chants.begin() + (store.currentChant - 1));
    if (store.currentChant > store.chantCount())
        store.currentChant = store.chantCount();
    return shown(FocusTarget::Unchanged, 0, true);
}

}  // namespace chant

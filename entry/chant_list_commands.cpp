// The Chant menu: Find, Add and Delete.
#include "entry/command_support.h"
#include "entry/commands.h"
#include "model/prompter.h"
#include "model/vocabularies.h"

#include <QCoreApplication>

namespace chant {

using namespace entrysupport;

namespace {

CommandResult noChant(bool changed = false) {
    CommandResult r;
    r.refresh = Refresh::ShowNoChant;
    r.changed = changed;
    return r;
}

}  // namespace

CommandResult findChant(EditContext& ctx) {
    // The chant shown so far is given up whatever the answer.
    ctx.store.currentChant = 0;
    ctx.columns.resetSyllableWindow();
    QString answer;
    const QString prompt =
        QCoreApplication::translate("chant::ChantList", "Enter short name of chant");
    if (!ctx.prompter.input(prompt, answer) || answer.isEmpty())
        return noChant();
    for (int i = 1; i <= ctx.store.chantCount(); ++i) {
        if (ctx.store.chant(i).shortName == answer) {
            ctx.store.currentChant = static_cast<qint16>(i);
            return shown();
        }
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
    if (store.chantCount() < 2) {
        store.chants.clear();
        store.currentChant = 0;
        return noChant(true);
    }
    store.chants.erase(store.chants.begin() + (store.currentChant - 1));
    if (store.currentChant > store.chantCount())
        store.currentChant = store.chantCount();
    return shown(FocusTarget::Unchanged, 0, true);
}

}  // namespace chant

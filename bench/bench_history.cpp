// Memory of the undo history: 500 syllable edits on a collection of 3,000 chants.
#include "model/silent_prompter.h"
#include "catalogue/neume_catalogue.h"
#include "entry/commands.h"
#include "entry/edit_history.h"
#include "model/prompter.h"
#include "model/vocabularies.h"

#include <QElapsedTimer>

#include <cstdio>

using namespace chant;


int main() {
    NeumeCatalogue catalogue;
    // Every neume built below has type index 1, the one entry named here.
    catalogue.reset(1);
    catalogue.neumeNames[1] = QStringLiteral("virga");

    ChantStore store;
    // 3,000 chants × 60 syllables × 2 neumes × 3 notes = 1,080,000 notes behind each recorded
    // edit.
    for (int c = 1; c <= 3000; ++c) {
        Chant chant = blankChant();
        chant.fullName = QStringLiteral("Chant %1").arg(c);
        chant.shortName = QStringLiteral("C%1").arg(c);
        // Cleared so the chant holds only the 60 syllables built below, whatever blankChant starts
        // with.
        chant.syllables.clear();
        for (int s = 1; s <= 60; ++s) {
            Syllable syl = blankSyllable();
            syl.text = QStringLiteral("syl%1").arg(s);
            for (int n = 0; n < 2; ++n) {
                Neume neume = blankNeume();
                neume.typeIndex = 1;
                neume.notes.assign(3, Note{RelPos::Up, NoteLength::Normal, 0});
                syl.neumes.push_back(neume);
            }
            chant.syllables.push_back(syl);
        }
        store.chants.push_back(std::move(chant));
    }
    store.currentChant = 1500;
    ColumnState columns;
    // Answers Yes to any question an edit asks, so no prompt halts the loop.
    SilentPrompter prompter(Answer::Yes);
    EditContext ctx{store, columns, catalogue, prompter, false};
    EditHistory history;

    QElapsedTimer timer;
    timer.start();
    // Each edit sits between begin and end, which records it as one step named Typing. Running
    // exactly kMaxSteps edits fills the history. The syllable index i % 5 + 1 cycles from 1 to 5,
    // and each text differs ("edit 0" to "edit 499").
    for (int i = 0; i < EditHistory::kMaxSteps; ++i) {
        history.begin(store, columns);
        storeSyllableText(ctx, 1 + i % 5, QStringLiteral("edit %1").arg(i));
        history.end(QStringLiteral("Typing"), store, columns);
    }
    // The elapsed time covers the begin, the edit and the end of every step. It is shown below as
    // microseconds per edit.
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    std::printf("steps recorded:           %d\n", history.stepCount());
    std::printf("history memory:           %.1f KiB\n",
                static_cast<double>(history.memoryBytes()) / 1024.0);
    std::printf("time per recorded edit:   %.1f us\n", ms * 1000.0 / EditHistory::kMaxSteps);
    return 0;
}

/*
 * Starts note entry on the current chant. It refuses with a message when there is no chant, or
 * when its only syllable has no neumes. Otherwise it stores pending edits, prepares the chant's
 * notes once and shows the first page.
 */
#include "noteentry/enter_notes.h"

#include "model/prompter.h"
#include "model/records.h"
#include "noteentry/verse_table.h"

#include <QCoreApplication>

namespace chant {

namespace {
struct EnterNotesTexts {
    Q_DECLARE_TR_FUNCTIONS(chant::EnterNotes)
};
}  // namespace

QString noChantToDisplay() { return EnterNotesTexts::tr("No chant to display"); }
QString noNeumesToEnterNotesFor() { return EnterNotesTexts::tr("No neumes to enter notes for"); }

bool beginEnterNotes(ChantStore& store, NotePageState& page, Prompter& prompter,
                     const std::function<void()>& commitEdits) {
    Chant* chant = store.current();
    if (!chant) {
        prompter.message(noChantToDisplay(), Buttons::Ok);
        return false;
    }
    // A chant of two or more syllables passes even when none of them has neumes; only a chant of
    // one syllable, or of none, is checked.
    if (chant->syllableCount() <= 1 &&
        (!chant->hasSyllable(1) || chant->syllable(1).neumeCount() == 0)) {
        prompter.message(noNeumesToEnterNotesFor(), Buttons::Ok);
        return false;
    }
    if (commitEdits)
        commitEdits();
    // Storing the pending edits may have changed the store; look the chant up again.
    chant = store.current();
    if (!chant)
        return false;
    // The flag keeps prepareNotes from running again when note entry begins on this chant later.
    if (!chant->notesPrepared) {
        prepareNotes(*chant);
        chant->notesPrepared = true;
    }
    firstPage(page, *chant);
    return true;
}

}  // namespace chant

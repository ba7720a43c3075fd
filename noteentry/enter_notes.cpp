#include "noteentry/enter_notes.h"

#include "model/prompter.h"
#include "model/records.h"
#include "noteentry/verse_table.h"

namespace chant {

bool beginEnterNotes(ChantStore& store, NotePageState& page, Prompter& prompter,
                     const std::function<void()>& commitEdits) {
    Chant* chant = store.current();
    if (!chant) {
        prompter.message(kNoChantToDisplay, Buttons::Ok);
        return false;
    }
    if (chant->syllableCount() <= 1 &&
        (!chant->hasSyllable(1) || chant->syllable(1).neumeCount() == 0)) {
        prompter.message(kNoNeumesToEnterNotesFor, Buttons::Ok);
        return false;
    }
    if (commitEdits)
        commitEdits();
    // Storing the pending edits may have changed the store; look the chant up again.
    chant = store.current();
    if (!chant)
        return false;
    if (!chant->notesPrepared) {
        prepareNotes(*chant);
        chant->notesPrepared = true;
    }
    firstPage(page, *chant);
    return true;
}

}  // namespace chant

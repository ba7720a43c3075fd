/*
 * Writes a letter mark into one note after checking, level by level, that the chant, syllable,
 * neume and note exist; a missing one returns the result untouched.
 */
#include "entry/note_letters.h"

namespace chant {

CommandResult storeNoteLetter(EditContext& ctx, const LetteredNote& place, qint16 mark) {
    CommandResult result;
    if (!ctx.store.hasChant(place.chant))
        return result;
    Chant& chant = ctx.store.chant(place.chant);
    if (!chant.hasSyllable(place.syllable) || !chant.syllable(place.syllable).hasNeume(place.neume) ||
        !chant.syllable(place.syllable).neume(place.neume).hasNote(place.note))
        return result;
    Note& note = chant.syllable(place.syllable).neume(place.neume).note(place.note);
    // Compared before assigning, so retyping the same letter reports no change.
    result.changed = note.mark != mark;
    note.mark = mark;
    return result;
}

}  // namespace chant

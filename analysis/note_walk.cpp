/*
 * Locates notes by their 1-based syllable, neume and note numbers and steps back from one note to
 * the note sung before it.
 */
#include "analysis/note_walk.h"

namespace chant {

bool hasNoteAt(const Chant& chant, NotePlace place) {
    return chant.hasSyllable(place.syllable) &&
           chant.syllable(place.syllable).hasNeume(place.neume) &&
           chant.syllable(place.syllable).neume(place.neume).hasNote(place.note);
}

const Note& noteAt(const Chant& chant, NotePlace place) {
    return chant.syllable(place.syllable).neume(place.neume).note(place.note);
}

std::optional<NotePlace> previousNote(const Chant& chant, NotePlace place) {
    if (!hasNoteAt(chant, place))
        return std::nullopt;
    if (place.note > 1)
        return NotePlace{place.syllable, place.neume, place.note - 1};
    // At a neume's first note, the search scans the earlier neumes of this syllable, then each
    // earlier syllable from its last neume back. It returns the last note of the first neume found
    // that has notes.
    int s = place.syllable;
    int n = place.neume - 1;
    while (s >= 1) {
        const Syllable& syllable = chant.syllable(s);
        for (; n >= 1; --n) {
            const qint16 count = syllable.neume(n).noteCount();
            if (count > 0)
                return NotePlace{s, n, count};
        }
        --s;
        if (s >= 1)
            n = chant.syllable(s).neumeCount();
    }
    return std::nullopt;
}

}  // namespace chant

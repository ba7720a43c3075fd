// Where a note sits in a chant, and the chant's notes in the order they are sung: syllable
// by syllable, each syllable's neumes in order, each neume's notes in order.
#pragma once

#include "model/records.h"

#include <optional>

namespace chant {

// A note by its numbers (each from 1): syllable, neume within it, note within that.
struct NotePlace {
    int syllable = 0;
    int neume = 0;
    int note = 0;

    bool operator==(const NotePlace&) const = default;
};

// True when the chant has that note.
bool hasNoteAt(const Chant& chant, NotePlace place);
// The note at a place the chant has (see hasNoteAt).
const Note& noteAt(const Chant& chant, NotePlace place);

// The note sung just before `place`, across neume and syllable boundaries (neumes and
// syllables without notes are passed over); nothing for the chant's first note or for a
// place the chant does not have.
std::optional<NotePlace> previousNote(const Chant& chant, NotePlace place);

// Calls visit(place, note) for every note of the chant in sung order.
template <typename Visit>
void forEachNote(const Chant& chant, Visit&& visit) {
    for (int s = 1; s <= chant.syllableCount(); ++s) {
        const Syllable& syllable = chant.syllable(s);
        for (int n = 1; n <= syllable.neumeCount(); ++n) {
            const Neume& neume = syllable.neume(n);
            for (int m = 1; m <= neume.noteCount(); ++m)
                visit(NotePlace{s, n, m}, neume.note(m));
        }
    }
}

}  // namespace chant

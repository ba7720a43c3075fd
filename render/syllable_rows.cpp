/*
 * Checks a syllable against the row's right edge by stepping x as the neume drawing would, neume
 * by neume and note by note, without drawing anything.
 */
#include "render/syllable_rows.h"

namespace chant {

bool syllableFitsRow(const Syllable& syllable, float x, float textEnd, float width,
                     bool drawNotes) {
    if (textEnd > width - kNoteRoom)
        return false;
    // The positions the neume drawing would give, without drawing.
    for (const Neume& neume : syllable.neumes) {
        // On a 9930-twip surface, a neume starting beyond x = 8930 would begin a new row.
        if (x > width - kNeumeRoom)
            return false;
        if (drawNotes) {
            for (int k = 0; k < neume.noteCount(); ++k) {
                if (x > width - kNoteRoom)
                    return false;
                x += kNoteAdvance;
            }
        }
        x += kNeumeAdvance;
    }
    return true;
}

}  // namespace chant

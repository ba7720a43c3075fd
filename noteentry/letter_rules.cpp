/*
 * Turns a released key into the note-entry window's next letter: arrows step from the current
 * letter, A to P choose a letter, and any result outside a to p is rejected.
 */
#include "noteentry/letter_rules.h"

#include <Qt>

namespace chant {

LetterResult applyLetterKey(int currentLetter, int keyCode) {
    int letter = currentLetter;
    switch (keyCode) {
    case Qt::Key_Up:
        letter += currentLetter == 'i' ? 2 : 1;
        break;
    case Qt::Key_Down:
        letter -= currentLetter == 'k' ? 2 : 1;
        break;
    default:
        if (keyCode == Qt::Key_Right && currentLetter == 'j') {
            letter = 'i';
        } else if (keyCode == Qt::Key_Left && currentLetter == 'i') {
            letter = 'j';
        } else if (keyCode >= Qt::Key_A && keyCode <= Qt::Key_P) {
            letter = keyCode - Qt::Key_A + 'a';
        } else {
            return {currentLetter, false};
        }
    }
    // Catches steps from no letter and past the ends: up from 0 gives 1, down from a gives one
    // below a, up from p gives one above p, and each is rejected.
    if (letter < 'a' || letter > 'p')
        return {currentLetter, false};
    return {letter, true};
}

}  // namespace chant

// What a key released in a letter box does to the note-entry window's current letter.
#pragma once

namespace chant {

struct LetterResult {
    int newLetter = 0;     // the current letter after the key
    bool accepted = false; // false: the key is rejected, the program beeps
};

// The letters a note may carry are a to p. `currentLetter` is the character code of the
// current letter (0 before any was chosen); `keyCode` a Qt key code (Qt::Key_Up, ...).
//
// Up and down step through a, b, ..., h, i, k, l, ..., p (j is not in the sequence: up
// from i gives k, down from k gives i); left from i gives j and right from j gives i.
// The letter keys A to P choose their lower-case letter. Any other key, and a step past
// a or p (or from no letter at all), is rejected and leaves the current letter as it was.
LetterResult applyLetterKey(int currentLetter, int keyCode);

}  // namespace chant

// The letters of a chant checked against its contour: wherever a note and the note sung
// before it both have a pitched letter, the step between the two letters must agree with
// the note's relative position (the contour rules of model/pitch_letters.h).
#pragma once

#include "analysis/note_walk.h"
#include "model/records.h"

#include <QString>

#include <vector>

namespace chant {

// A note whose letter disagrees with its relative position.
struct LetterDisagreement {
    int chant = 0;  // chant number in the store (1-based)
    NotePlace place;
    QString syllableText;
    RelPos relPos = RelPos::Unknown;  // the note's relative position
    char previousLetter = 0;  // the letter of the note sung before it
    char letter = 0;          // the note's own letter

    bool operator==(const LetterDisagreement&) const = default;
};

// How many notes have a pitched letter (a to p without j), of how many notes.
struct LetterCount {
    qint64 lettered = 0;
    qint64 notes = 0;

    bool operator==(const LetterCount&) const = default;
};

struct LetterCheck {
    std::vector<LetterDisagreement> disagreements;  // in chant and sung order
    LetterCount count;
};

// The disagreements and the lettered count of chant number `chantNumber`.
LetterCheck checkChantLetters(const Chant& chant, int chantNumber);
// The same over every chant of the store, chant after chant.
LetterCheck checkAllLetters(const ChantStore& store);
// The lettered count of one chant.
LetterCount countLetters(const Chant& chant);

// True when the note at `place` has a pitched letter, the note sung before it has one
// too, and the step between them disagrees with the note's relative position. A letter
// being typed can be checked before it is stored by passing it as `letter`.
bool letterDisagrees(const Chant& chant, NotePlace place);
bool letterDisagrees(const Chant& chant, NotePlace place, qint16 letter);

// "412 of 530 notes lettered"
QString letterCountText(const LetterCount& count);
// `chant 2 "Kyrie", syllable 5 "lei", neume 1, note 2: "+" but f then e`; names and texts
// in double quotes with " and \ escaped by a backslash.
QString describeDisagreement(const LetterDisagreement& disagreement, const QString& chantName);

}  // namespace chant

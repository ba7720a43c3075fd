// What a note's letter and its relative position mean as pitch.
//
// A letter a..p (a note's `mark`) names a pitch in the letter notation of the medieval
// tonaries: the letters in alphabetical order, without j, are the diatonic steps from A
// upwards (a = A, b = B, c = C, ... h = a, i = b, k = c', ... p = a'). A j, or any other
// mark, has no pitch.
//
// A relative position says how a note's pitch moves from the note before it. The contour
// table below holds, for each of the ten symbols, which steps agree with it and where a
// note of unknown pitch is best placed after a known one. Both tables are data, kept here
// and nowhere else; docs/formats.md describes them.
#pragma once

#include "model/records.h"

#include <QtGlobal>

#include <array>
#include <optional>

namespace chant {

// One pitched letter.
struct PitchLetter {
    char letter;    // 'a'..'p', never 'j'
    int step;       // diatonic steps above the lowest letter (a = 0, p = 14)
    char pitchName; // MEI @pname: 'a'..'g'
    int octave;     // MEI @oct (scientific octaves: c = C3, k = C4)
};

// The fifteen pitched letters, lowest first.
const std::array<PitchLetter, 15>& pitchLetters();

// The diatonic step of a mark, or nothing when the mark names no pitch.
std::optional<int> pitchStep(qint16 mark);
// The pitched letter of a step 0..14, or nothing outside that range.
std::optional<PitchLetter> letterAtStep(int step);
// True when the step from `lowerStep` to the step above it is a half step (B-C, E-F).
bool isHalfStepAbove(int lowerStep);
// Half steps from the lowest letter (a) up to step 0..14, counting B-C and E-F as half
// steps and every other step as a whole one; nothing outside 0..14.
std::optional<int> semitonesAboveLowest(int step);

// What a relative position allows between the previous note's step and this note's.
struct ContourRule {
    const char* symbol;  // as in relPosNames()
    int minMove;         // smallest allowed move in diatonic steps (this minus previous)
    int maxMove;         // largest allowed move
    bool halfStepOnly;   // the move must also be a half step (B-C or E-F)
    int placeMove;       // where a note without a letter is placed after a known pitch
};

// The rule of each relative position, in the order of relPosNames() (RelPos::Unknown "?"
// .. RelPos::HalfDown ".5-").
const std::array<ContourRule, kRelPosCount>& contourRules();
// The rule of a relative position, or nothing when it has no symbol.
std::optional<ContourRule> contourRule(RelPos relPos);
// True when moving from `previousStep` to `step` agrees with relative position `relPos`.
// A relative position without a symbol agrees with anything, like "?".
bool contourAgrees(RelPos relPos, int previousStep, int step);
// Where a note of relative position `relPos` without a letter sits after `previousStep`:
// the rule's move, a half step turned into the neighbouring step, kept inside 0..14.
int placeByContour(RelPos relPos, int previousStep);

}  // namespace chant

/*
 * Maps the pitch letters a to p, without j, onto steps 0 to 14, and checks or places notes by
 * contour rules. Half steps come from each row's pitch name. contourAgrees and placeByContour look
 * a rule up through contourRule. For a RelPos outside the vocabulary, they fall back to no check
 * or no move.
 */
#include "model/pitch_letters.h"

#include <algorithm>
#include <climits>

namespace chant {

const std::array<PitchLetter, 15>& pitchLetters() {
    // Each row's step equals its index, and letterAtStep relies on this.
    static const std::array<PitchLetter, 15> table{{
        {'a', 0, 'a', 2},  {'b', 1, 'b', 2},  {'c', 2, 'c', 3},  {'d', 3, 'd', 3},
        {'e', 4, 'e', 3},  {'f', 5, 'f', 3},  {'g', 6, 'g', 3},  {'h', 7, 'a', 3},
        {'i', 8, 'b', 3},  {'k', 9, 'c', 4},  {'l', 10, 'd', 4}, {'m', 11, 'e', 4},
        {'n', 12, 'f', 4}, {'o', 13, 'g', 4}, {'p', 14, 'a', 4},
    }};
    return table;
}

std::optional<int> pitchStep(qint16 mark) {
    // The table above turned around once: the step of each character code below 128, or -1.
    static const std::array<qint8, 128> steps = [] {
        std::array<qint8, 128> byCode{};
        byCode.fill(-1);
        for (const PitchLetter& p : pitchLetters())
            byCode[static_cast<size_t>(p.letter)] = static_cast<qint8>(p.step);
        return byCode;
    }();
    // Negative codes, codes from 128 up and non-letters such as "j" give nothing, while "k" gives
    // 9.
    if (mark < 0 || mark >= static_cast<qint16>(steps.size()) || steps[static_cast<size_t>(mark)] < 0)
        return std::nullopt;
    return steps[static_cast<size_t>(mark)];
}

std::optional<PitchLetter> letterAtStep(int step) {
    if (step < 0 || step >= static_cast<int>(pitchLetters().size()))
        return std::nullopt;
    return pitchLetters()[static_cast<size_t>(step)];
}

bool isHalfStepAbove(int lowerStep) {
    const auto lower = letterAtStep(lowerStep);
    // True only when a step above exists and the lower note is named b or e. Step 14 has no step
    // above it.
    return lower && letterAtStep(lowerStep + 1) &&
           (lower->pitchName == 'b' || lower->pitchName == 'e');
}

std::optional<int> semitonesAboveLowest(int step) {
    if (!letterAtStep(step))
        return std::nullopt;
    int semitones = 0;
    // Example: step 7, "h", sums 2+1+2+2+1+2+2 = 12.
    for (int s = 0; s < step; ++s)
        semitones += isHalfStepAbove(s) ? 1 : 2;
    return semitones;
}

namespace {
// Stands for an unbounded move, so -kAny is an open lower bound.
constexpr int kAny = INT_MAX;
}

const std::array<ContourRule, kRelPosCount>& contourRules() {
    // symbol, smallest move, largest move, half step only, placement of an unlettered note
    static const std::array<ContourRule, kRelPosCount> table{{
        {"?", -kAny, kAny, false, 0},
        {"+", 1, kAny, false, 1},
        {"?+", 0, kAny, false, 0},
        {"=", 0, 0, false, 0},
        {"?-", -kAny, 0, false, 0},
        {"-", -kAny, -1, false, -1},
        {"++", 2, kAny, false, 2},
        {"--", -kAny, -2, false, -2},
        {".5+", 1, 1, true, 1},
        {".5-", -1, -1, true, -1},
    }};
    return table;
}

std::optional<ContourRule> contourRule(RelPos relPos) {
    const int i = vocabularyIndex(relPos);
    if (i < 0)
        return std::nullopt;
    return contourRules()[static_cast<size_t>(i)];
}

bool contourAgrees(RelPos relPos, int previousStep, int step) {
    const auto rule = contourRule(relPos);
    if (!rule)
        return true;
    const int move = step - previousStep;
    if (move < rule->minMove || move > rule->maxMove)
        return false;
    // ".5+" from step 1 to step 2 agrees because b to c is a half step, but from step 0 to step 1
    // it does not.
    if (rule->halfStepOnly)
        return isHalfStepAbove(std::min(previousStep, step));
    return true;
}

int placeByContour(RelPos relPos, int previousStep) {
    const auto rule = contourRule(relPos);
    const int move = rule ? rule->placeMove : 0;
    const int last = static_cast<int>(pitchLetters().size()) - 1;
    // "++" from step 13 would reach 15 and is clamped to 14.
    return std::clamp(previousStep + move, 0, last);
}

}  // namespace chant

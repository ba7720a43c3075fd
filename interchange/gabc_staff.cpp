/*
 * Chooses a clef and staff places for a chant's notes on export, and settles a clef's octave when
 * reading GABC back. planStaff flattens the notes and tries both octave readings of each clef in
 * kClefChoices through place. It keeps only the readings that readClefOffset would read back to
 * the same offset, and takes the best by rank. clefForLetters ranks the same readings from letter
 * counts alone. gabcPosition and gabcLetter convert between GABC letters and positions 0..14.
 */
#include "interchange/gabc_staff.h"

#include "model/pitch_letters.h"

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <tuple>

namespace chant {

namespace {

// Our letters' steps run 0..14; kMiddleStep is the step that a reading's staff middle is measured
// against.
constexpr int kLowestStep = 0;
constexpr int kHighestStep = 14;
constexpr int kMiddleStep = 7;

// The clefs a chant may get, most usual first.
constexpr std::array<GabcClef, 6> kClefChoices{{
    {'c', 4, false}, {'c', 3, false}, {'f', 3, false},
    {'c', 2, false}, {'f', 4, false}, {'c', 1, false},
}};

// The two readings of a clef: the step of position 0 with the clef's note in either
// octave (C is step 2 or 9, F step 5 or 12).
std::array<int, 2> clefOffsets(const GabcClef& clef) {
    // Worked: c4 has its line at position 9, so its readings are 2 - 9 = -7 and 9 - 9 = 0; f3
    // (line at 7) gives -2 and 5.
    const int note = clef.shape == 'f' ? 5 : 2;
    const int line = staffLinePosition(clef.line);
    return {note - line, note + 7 - line};
}

bool insideLetters(int step) { return step >= kLowestStep && step <= kHighestStep; }

// A note as the staff needs it: its letter's step (-1: none) and its relative position.
struct StaffNote {
    int step;
    RelPos relPos;
};

// Flattens syllables, neumes and notes in reading order. plan.notes and exportGabc's running note
// index k both rely on this order.
std::vector<StaffNote> staffNotes(const Chant& chant) {
    std::vector<StaffNote> notes;
    for (const Syllable& s : chant.syllables) {
        for (const Neume& n : s.neumes) {
            for (const Note& note : n.notes)
                notes.push_back({pitchStep(note.mark).value_or(-1), note.relPos});
        }
    }
    return notes;
}

struct Candidate {
    StaffPlan plan;
    // fitting counts the lettered notes placed at their own step. ledger is the weight of places
    // below c or above k. centering is how far the span of places sits from position 6. preference
    // is the reading's index, two per clef.
    int fitting = 0;
    int ledger = 0;
    int centering = 0;
    int preference = 0;

    // Most letters on the staff, then fewest ledger lines, then the more usual clef.
    auto rank() const { return std::make_tuple(-fitting, ledger, preference, centering); }
};

// Places every note under one clef reading; false when import would read the clef
// differently from the places written.
bool place(const std::vector<StaffNote>& notes, const GabcClef& clef, int offset, Candidate& c) {
    // Steps this reading can hold: positions 0..12 shifted by offset and cut to 0..14. For
    // example, offset -7 gives steps 0..5, and offset 5 gives 5..14 (17 is cut).
    const int lowest = std::max(kLowestStep, offset);
    const int highest = std::min(kHighestStep, offset + kGabcStaffPositions - 1);
    if (lowest > highest)
        return false;
    const auto fits = [&](int step) { return step >= lowest && step <= highest; };
    // Position 7 clamped into range until a fitting letter is found. The first lettered note that
    // fits replaces it, so a leading note without a place starts beside that letter.
    int reference = std::clamp(offset + 7, lowest, highest);  // the middle line
    for (const StaffNote& n : notes) {
        if (n.step >= 0 && fits(n.step)) {
            reference = n.step;
            break;
        }
    }
    StaffPlan& plan = c.plan;
    plan.clef = clef;
    plan.offset = offset;
    plan.notes.reserve(notes.size());
    std::vector<int> positions;
    positions.reserve(notes.size());
    std::optional<int> last;
    int lowPos = INT_MAX;
    int highPos = INT_MIN;
    for (const StaffNote& n : notes) {
        PlacedNote placed;
        int at = 0;
        // A letter this reading cannot hold counts in lettersOutside and is then placed like a
        // note without a letter.
        if (n.step >= 0 && fits(n.step)) {
            at = n.step;
            ++c.fitting;
        } else {
            if (n.step >= 0)
                ++plan.lettersOutside;
            // Follows the contour from the note just placed, clamped so that no place leaves the
            // reading's range.
            at = last ? std::clamp(placeByContour(n.relPos, *last), lowest, highest) : reference;
            placed.hollow = true;
        }
        last = at;
        placed.position = at - offset;
        positions.push_back(placed.position);
        plan.notes.push_back(placed);
        // Positions 1 and 11 add 1, positions 0 and 12 add 2, and 2..10 add nothing.
        c.ledger += std::max(0, 2 - placed.position) + std::max(0, placed.position - 10);
        lowPos = std::min(lowPos, placed.position);
        highPos = std::max(highPos, placed.position);
    }
    if (!positions.empty())
        c.centering = std::abs(lowPos + highPos - 12);
    // A reading survives only if import, re-reading this clef from these positions, picks this
    // same offset; otherwise every step would come back shifted by 7.
    return positions.empty() || readClefOffset(clef, kGabcStaffLines, positions) == offset;
}

}  // namespace

// Lower-cases first, so "A".."N" also give 0..13. "p" is 14 because "o" is skipped.
int gabcPosition(QChar letter) {
    const QChar c = letter.toLower();
    if (c >= QLatin1Char('a') && c <= QLatin1Char('n'))
        return c.unicode() - 'a';
    if (c == QLatin1Char('p'))
        return 14;
    return -1;
}

QChar gabcLetter(int position) {
    if (position >= 0 && position <= 13)
        return QChar(static_cast<char16_t>('a' + position));
    return position == 14 ? QLatin1Char('p') : QLatin1Char('?');
}

QString GabcClef::text() const {
    return QStringLiteral("%1%2%3")
        .arg(QLatin1Char(shape))
        .arg(flat ? QStringLiteral("b") : QString())
        .arg(line);
}

int readClefOffset(const GabcClef& clef, int staffLines, const std::vector<int>& positions) {
    const std::array<int, 2> offsets = clefOffsets(clef);
    // Four lines sit at positions 3, 5, 7 and 9, giving middle 6; five lines give 7.
    const int middle = staffLines + 2;  // between the lowest and the highest line
    // Compared as a tuple, where smaller is better: more positions inside 0..14, then a staff
    // middle nearer step 7, then the lower offset. For c4 with positions {9}, both readings keep
    // the note inside. The distances are |6-7-7| = 8 for -7 and 1 for 0, so 0 wins.
    auto score = [&](int offset) {
        const auto inside = std::count_if(positions.begin(), positions.end(),
                                          [&](int p) { return insideLetters(p + offset); });
        return std::make_tuple(-static_cast<long>(inside),
                               std::abs(middle + offset - kMiddleStep), offset);
    };
    return score(offsets[0]) <= score(offsets[1]) ? offsets[0] : offsets[1];
}

std::vector<int> readScoreOffsets(const std::vector<GabcClef>& clefs, int staffLines,
                                  const std::vector<std::vector<int>>& positions) {
    std::vector<int> offsets(clefs.size(), 0);
    if (clefs.empty())
        return offsets;
    // The first clef that has notes decides the octave; if no clef has notes, clef 0 decides it by
    // the middle and offset alone.
    size_t reference = 0;
    while (reference < clefs.size() &&
           (reference >= positions.size() || positions[reference].empty()))
        ++reference;
    if (reference == clefs.size())
        reference = 0;
    const GabcClef& ref = clefs[reference];
    // The step of the C that a reading of the reference clef gives.
    const auto cStep = [&](int refOffset) {
        const int note = refOffset + staffLinePosition(ref.line);
        return ref.shape == 'f' ? note + 4 : note;
    };
    const auto offsetsFor = [&](int refOffset) {
        std::vector<int> result(clefs.size());
        const int c = cStep(refOffset);
        for (size_t i = 0; i < clefs.size(); ++i)
            result[i] = (clefs[i].shape == 'f' ? c - 4 : c) - staffLinePosition(clefs[i].line);
        return result;
    };
    const int middle = staffLines + 2;
    auto score = [&](int refOffset) {
        const std::vector<int> o = offsetsFor(refOffset);
        long inside = 0;
        for (size_t i = 0; i < clefs.size() && i < positions.size(); ++i) {
            for (const int p : positions[i])
                inside += insideLetters(p + o[i]) ? 1 : 0;
        }
        return std::make_tuple(-inside, std::abs(middle + refOffset - kMiddleStep), refOffset);
    };
    const std::array<int, 2> readings = clefOffsets(ref);
    return offsetsFor(score(readings[0]) <= score(readings[1]) ? readings[0] : readings[1]);
}

StaffPlan planStaff(const Chant& chant) {
    const std::vector<StaffNote> notes = staffNotes(chant);
    std::optional<Candidate> best;
    int preference = 0;
    for (const GabcClef& clef : kClefChoices) {
        for (const int offset : clefOffsets(clef)) {
            Candidate c;
            // Each reading gets a fresh Candidate because place adds its counts into it;
            // preference runs 0..11.
            c.preference = preference++;
            if (!place(notes, clef, offset, c))
                continue;
            if (!best || c.rank() < best->rank())
                best = std::move(c);
        }
    }
    StaffPlan plan;
    if (best) {
        plan = std::move(best->plan);
    } else {
        // Only when every reading was refused; c4 read as written then still holds.
        Candidate c;
        // Takes c4's reading 0 whatever place returns.
        place(notes, kClefChoices[0], 0, c);
        plan = std::move(c.plan);
    }
    // The range covers every lettered note, including those off the staff, for exportGabc's
    // warning; it stays -1 when there are none.
    for (const StaffNote& n : notes) {
        if (n.step >= 0) {
            plan.lowestLetterStep =
                plan.lowestLetterStep < 0 ? n.step : std::min(plan.lowestLetterStep, n.step);
            plan.highestLetterStep = std::max(plan.highestLetterStep, n.step);
        }
    }
    return plan;
}

GabcClef clefForLetters(const Chant& chant) {
    std::array<int, kHighestStep + 1> letters{};  // how many notes have each step
    for (const Syllable& s : chant.syllables) {
        for (const Neume& n : s.neumes) {
            for (const Note& note : n.notes) {
                if (const std::optional<int> step = pitchStep(note.mark))
                    ++letters[static_cast<size_t>(*step)];
            }
        }
    }
    GabcClef best = kClefChoices[0];
    // {1,0,0} is worse than any real rank; preference == 1 also takes the first reading outright.
    std::tuple<int, int, int> bestRank{1, 0, 0};
    int preference = 0;
    for (const GabcClef& clef : kClefChoices) {
        for (const int offset : clefOffsets(clef)) {
            int fitting = 0;
            int ledger = 0;
            for (int step = kLowestStep; step <= kHighestStep; ++step) {
                const int count = letters[static_cast<size_t>(step)];
                const int position = step - offset;
                // Only notes landing on positions 0..12 count. There is no contour placement,
                // centering or re-read check here.
                if (count == 0 || position < 0 || position >= kGabcStaffPositions)
                    continue;
                fitting += count;
                ledger += count * (std::max(0, 2 - position) + std::max(0, position - 10));
            }
            const std::tuple<int, int, int> rank{-fitting, ledger, preference++};
            if (rank < bestRank || preference == 1) {
                bestRank = rank;
                best = clef;
            }
        }
    }
    return best;
}

}  // namespace chant

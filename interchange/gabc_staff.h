// Notes on a GABC staff. GABC names staff positions, not pitches: "a" is the lowest place
// (two steps below the first line), "d", "f", "h", "j" the four lines, "m" the highest
// place on a four-line staff; "n" and "p" (there is no "o") follow on five lines. A clef
// ("c4": the C on the fourth line) says which step a position stands for, but not in
// which octave; both readings are tried and the one that keeps the notes inside our
// letters a..p wins (see readClefOffset).
//
// Exporting, a chant gets the clef that puts most of its lettered notes on the staff with
// the fewest ledger lines (c4 unless another needs fewer; then c3, f3, c2, f4, c1), and
// every note a place: a lettered note its letter's, a note without a letter the place its
// relative position gives it after the note before (it is then written hollow).
#pragma once

#include "model/records.h"

#include <QString>

#include <vector>

namespace chant {

// Positions of a four-line staff: a..m.
inline constexpr int kGabcStaffPositions = 13;
inline constexpr int kGabcStaffLines = 4;

// The position (0 for "a" .. 14 for "p") of a GABC pitch letter, either case; -1 for
// anything else (also "o").
int gabcPosition(QChar letter);
// The lower-case GABC letter of a position 0..14.
QChar gabcLetter(int position);

struct GabcClef {
    char shape = 'c';  // 'c' or 'f'
    int line = 4;      // counted from the lowest line
    bool flat = false;

    // "c4", "cb3", "f3".
    QString text() const;
    bool operator==(const GabcClef&) const = default;
};

// The position of staff line `line` (1 is "d").
inline int staffLinePosition(int line) { return 2 * line + 1; }

// The diatonic step (our letters' a = 0) that position 0 stands for under `clef`, chosen
// between the clef's two octaves: the reading that keeps more of `positions` inside the
// letters a..p; on a tie the one that puts the middle of the staff nearer the middle of
// the letters (h), then the lower. Import reads every clef this way.
int readClefOffset(const GabcClef& clef, int staffLines, const std::vector<int>& positions);

// The steps of position 0 under each clef of a score (`clefs`, with the positions of the
// notes under each), read with one octave for the whole score: a C clef's C is the same C
// wherever it stands and an F clef's F the F below it, so a clef change moves no note by
// an octave. The octave is chosen as readClefOffset chooses it, over all the notes, by
// the first clef that has notes; a score of one clef reads as readClefOffset reads it.
std::vector<int> readScoreOffsets(const std::vector<GabcClef>& clefs, int staffLines,
                                  const std::vector<std::vector<int>>& positions);

// Where each note of a chant goes on the staff.
struct PlacedNote {
    int position = 0;
    bool hollow = false;  // no letter on the staff: placed by its relative position
};

struct StaffPlan {
    GabcClef clef;
    int offset = 0;                // step of position 0
    std::vector<PlacedNote> notes;  // every note of the chant, in order
    int lettersOutside = 0;        // lettered notes the staff could not hold (written hollow)
    int lowestLetterStep = -1;     // range of the lettered notes; -1 when none
    int highestLetterStep = -1;
};

// The clef and the places of a chant's notes (see the file comment). Notes without a
// letter are placed by placeByContour from the note before; the first note of the chant,
// when it has no letter, goes to the first letter of the chant or, in a chant without
// letters, to the middle line. No place leaves the staff's thirteen positions.
StaffPlan planStaff(const Chant& chant);

// The clef that planStaff would rank first by the lettered notes alone (most letters on
// the staff, fewest ledger lines, the more usual clef), found without placing the notes
// that have none: what a format with pitch names but no hollow notes (MEI) needs.
GabcClef clefForLetters(const Chant& chant);

}  // namespace chant

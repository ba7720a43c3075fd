// Two sequences of syllables with notes lined up against each other: a transcription and
// a heighted source of the same chant, or two witnesses of one chant. First the syllables,
// by their texts (normalised Latin, latin_text.h) and a little by their note counts, with
// room for a syllable more or less and for syllables split differently (two or three
// syllables of one side against one of the other); then, within each aligned group, the
// notes by dynamic programming, by how each note moves from the one before (its relative
// position against the other side's pitches or relative positions) and by its pitch where
// both sides have one. Where the counts differ, the gaps go where the contours fit best.
//
// The costs are data (AlignmentCosts); the result is pairs of indices with gaps, so that
// any comparison can read it.
#pragma once

#include "model/records.h"

#include <QString>

#include <climits>
#include <vector>

namespace chant {

// A step that is no pitch.
inline constexpr int kNoStep = INT_MIN;

struct SequenceNote {
    RelPos relPos = RelPos::Unknown;  // how it moves from the note before it
    int step = kNoStep;               // its pitch (model/pitch_letters.h), or kNoStep
    int previousStep = kNoStep;       // the pitch of the note before it in its sequence
};

struct SequenceSyllable {
    QString text;  // in normal form (normaliseLatin)
    std::vector<SequenceNote> notes;
};

// What each kind of difference costs. Syllables and notes are aligned separately, so the
// two groups of costs need not be on one scale.
struct AlignmentCosts {
    // Syllables.
    double syllableGap = 1.0;      // a syllable without a partner
    double textWeight = 2.0;       // times the texts' distance (0 equal .. 1 nothing shared)
    double noteCountWeight = 0.3;  // times |difference of note counts| / the larger count
    double splitCost = 0.25;       // each syllable more on one side of a group (2 or 3 : 1)
    int maxSplit = 3;              // the most syllables of one side in one group
    // Notes.
    double noteGap = 1.0;          // a note without a partner
    double contourMismatch = 1.5;  // a move that disagrees with the other side's
    double pitchMismatch = 2.0;    // both sides have pitches and they differ
    // How far from the diagonal (in syllables, beyond the difference of the lengths) the
    // syllable alignment looks; longer sequences are searched in this band only.
    int band = 50;
};

// One pair of the result: indices from 0 into the first and second sequence; -1 where the
// other side has no partner. In a group of split syllables one index repeats: (4, 7),
// (4, 8) is syllable 4 of the first against syllables 7 and 8 of the second.
struct IndexPair {
    int a = -1;
    int b = -1;

    bool operator==(const IndexPair&) const = default;
};

struct SequenceAlignment {
    std::vector<IndexPair> syllables;  // in order
    // The notes, indexed through both sequences' notes counted from the first syllable's
    // first note; every note of either side appears once, in order.
    std::vector<IndexPair> notes;
    double cost = 0;
};

SequenceAlignment alignSequences(const std::vector<SequenceSyllable>& a,
                                 const std::vector<SequenceSyllable>& b,
                                 const AlignmentCosts& costs = {});

// The notes of one side against the other's, for notes already grouped: the cost of the
// best alignment and its pairs (indices into the two lists).
double alignNotes(const std::vector<SequenceNote>& a, const std::vector<SequenceNote>& b,
                  const AlignmentCosts& costs, std::vector<IndexPair>& pairs);

// A chant as a sequence: each syllable's normalised text, its notes in sung order with
// their relative positions and the pitches of their letters.
std::vector<SequenceSyllable> sequenceOf(const Chant& chant);

}  // namespace chant

// Letters proposed for a transcription's notes from a heighted source of the same chant.
// The two are aligned (alignment/sequence_alignment.h); every note without a letter gets the
// letter of the source note aligned with it, and a letter already typed is never replaced.
// Each note is marked: its letter kept, a proposal that agrees with the note's relative
// position (after the letter, typed or proposed, of the note before it), one that
// disagrees, or none because no source note with a pitch was aligned with it.
//
// The proposals are plain data that any view asks per note (at()); they describe the chant
// as it was when they were made, so a view makes them again after the chant changed.
#pragma once

#include "alignment/sequence_alignment.h"
#include "analysis/note_walk.h"
#include "model/records.h"

#include <QString>

#include <vector>

namespace chant {

enum class ProposalMark : quint8 {
    Kept,       // the note has a letter: nothing proposed
    Agrees,     // a letter proposed; it agrees with the note's relative position
    Disagrees,  // a letter proposed; it does not (the neume says up, the source goes down)
    Unaligned,  // no letter: no source note, or one without a pitch
};

struct NoteProposal {
    NotePlace place;
    ProposalMark mark = ProposalMark::Unaligned;
    char letter = 0;          // the proposed letter (Agrees, Disagrees); 0 otherwise
    char previousLetter = 0;  // the letter of the note before, where the check had one
    RelPos relPos = RelPos::Unknown;
    bool sourceNoteWithoutPitch = false;  // Unaligned: the source note has no pitch
    bool rejected = false;  // the user rejected it: shown and accepted no more

    bool offered() const {
        return !rejected && (mark == ProposalMark::Agrees || mark == ProposalMark::Disagrees);
    }
};

struct ProposalCounts {
    int notes = 0;
    int proposed = 0;
    int kept = 0;
    int agreeing = 0;
    int disagreeing = 0;
    int unaligned = 0;

    bool operator==(const ProposalCounts&) const = default;
};

class LetterProposals {
public:
    // Every note of the chant, in sung order.
    const std::vector<NoteProposal>& notes() const { return notes_; }
    // The note at `place`, or nullptr for a place the chant did not have.
    const NoteProposal* at(NotePlace place) const;
    NoteProposal* at(NotePlace place);
    // The offered letter of the note at `place`; 0 for none.
    char offeredLetter(NotePlace place) const;
    // Counts of the proposals not rejected.
    ProposalCounts counts() const;
    // The source syllable(s) aligned with syllable s (1-based), as the source writes them
    // ("" for a syllable with no partner).
    QString sourceTextOf(int syllable) const;
    // The notes of syllable s (1-based) in `notes()`: first index and count.
    std::pair<int, int> notesOfSyllable(int syllable) const;
    int syllableCount() const { return static_cast<int>(syllableFirst_.size()) - 1; }

    // Rejects the offered proposals of one syllable (or, with 0, all of them).
    void reject(int syllable);
    // Rejects the proposal of one note.
    void rejectNote(NotePlace place);

private:
    friend LetterProposals proposeLetters(const Chant&, const Chant&, const AlignmentCosts&);
    std::vector<NoteProposal> notes_;
    std::vector<int> syllableFirst_;              // first note of each syllable; then the count
    std::vector<std::vector<int>> neumeFirst_;    // first note of each neume, by syllable
    std::vector<QString> sourceTexts_;
};

// Proposes letters for `transcription` from `source` (a chant whose notes have letters).
LetterProposals proposeLetters(const Chant& transcription, const Chant& source,
                               const AlignmentCosts& costs = {});

// Fills in the offered proposals of syllable `syllable` (1-based; 0: of every syllable) in
// `chant`, on notes that still have no letter. Returns how many letters were set.
int fillProposedLetters(Chant& chant, const LetterProposals& proposals, int syllable = 0);

// Why a note got no proposal or a disagreeing one: "no source note", "the source note has
// no pitch", `"+" but h then g`; "" for the others.
QString proposalReason(const NoteProposal& note);

}  // namespace chant

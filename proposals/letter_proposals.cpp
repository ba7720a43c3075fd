/*
 * Aligns a transcription with a heighted source and builds one NoteProposal per transcription
 * note, in sung order. It also records flat offsets of where each syllable and each neume begins,
 * so that a 1-based NotePlace maps back to its proposal; lookups check against these offsets and
 * return nullptr or {0, 0} outside them. Rejection only sets flags on the stored proposals.
 * fillProposedLetters later writes the offered letters into a chant and leaves every note that
 * already has a letter alone.
 */
#include "proposals/letter_proposals.h"

#include "model/pitch_letters.h"
#include "model/vocabularies.h"

#include <QCoreApplication>

namespace chant {

namespace {

// Gives tr() a translation context for proposalReason, which is a free function with no QObject of
// its own.
struct ProposalTexts {
    Q_DECLARE_TR_FUNCTIONS(chant::LetterProposals)
};

}  // namespace

// syllableFirst_ holds one entry per syllable plus a closing total, so syllable s is valid while s
// < size. Each neumeFirst_ row likewise closes with an end offset. Example: a neume spanning
// offsets 4 to 7 holds notes 1 to 3 at indices 4, 5 and 6; note 4 gives 4 + 3 = 7 >= 7, so the
// method returns nullptr.
const NoteProposal* LetterProposals::at(NotePlace place) const {
    if (place.syllable < 1 || place.syllable >= static_cast<int>(syllableFirst_.size()))
        return nullptr;
    const std::vector<int>& neumes = neumeFirst_[static_cast<size_t>(place.syllable - 1)];
    if (place.neume < 1 || place.neume >= static_cast<int>(neumes.size()))
        return nullptr;
    const int first = neumes[static_cast<size_t>(place.neume - 1)];
    const int end = neumes[static_cast<size_t>(place.neume)];
    if (place.note < 1 || first + place.note - 1 >= end)
        return nullptr;
    return &notes_[static_cast<size_t>(first + place.note - 1)];
}

// Reuses the const lookup; casting away const is sound here because *this is not const.
NoteProposal* LetterProposals::at(NotePlace place) {
    return const_cast<NoteProposal*>(std::as_const(*this).at(place));
}

// Returns 0 both for a place the chant lacks and for a kept, unaligned or rejected proposal.
char LetterProposals::offeredLetter(NotePlace place) const {
    const NoteProposal* p = at(place);
    return p && p->offered() ? p->letter : 0;
}

// Each mark falls into exactly one of kept, proposed or unaligned, so notes equals their sum. A
// rejected proposal counts as unaligned, and agreeing plus disagreeing equals proposed.
ProposalCounts LetterProposals::counts() const {
    ProposalCounts c;
    for (const NoteProposal& p : notes_) {
        ++c.notes;
        switch (p.mark) {
        case ProposalMark::Kept: ++c.kept; break;
        case ProposalMark::Unaligned: ++c.unaligned; break;
        case ProposalMark::Agrees:
        case ProposalMark::Disagrees:
            if (p.rejected) {
                ++c.unaligned;
                break;
            }
            ++c.proposed;
            ++(p.mark == ProposalMark::Agrees ? c.agreeing : c.disagreeing);
            break;
        }
    }
    return c;
}

// sourceTexts_ has one entry per syllable with no closing total, so the bound here is <= size,
// unlike the offset tables.
QString LetterProposals::sourceTextOf(int syllable) const {
    if (syllable < 1 || syllable > static_cast<int>(sourceTexts_.size()))
        return QString();
    return sourceTexts_[static_cast<size_t>(syllable - 1)];
}

// The count is the difference of two consecutive offsets. The {0, 0} result makes a caller's loop
// run zero times.
std::pair<int, int> LetterProposals::notesOfSyllable(int syllable) const {
    if (syllable < 1 || syllable >= static_cast<int>(syllableFirst_.size()))
        return {0, 0};
    const int first = syllableFirst_[static_cast<size_t>(syllable - 1)];
    return {first, syllableFirst_[static_cast<size_t>(syllable)] - first};
}

// With 0 the range is every note. A flag, once set, stays set, and only offered proposals gain it,
// so kept and unaligned notes are never marked rejected.
void LetterProposals::reject(int syllable) {
    const auto [first, count] =
        syllable == 0 ? std::pair<int, int>{0, static_cast<int>(notes_.size())} : notesOfSyllable(syllable);
    for (int k = first; k < first + count; ++k)
        notes_[static_cast<size_t>(k)].rejected = notes_[static_cast<size_t>(k)].offered() ||
                                                  notes_[static_cast<size_t>(k)].rejected;
}

void LetterProposals::rejectNote(NotePlace place) {
    if (NoteProposal* p = at(place); p && p->offered())
        p->rejected = true;
}

// Any letter it proposes comes from a source note the alignment paired with this note, and a note
// that already has a letter is marked Kept.
LetterProposals proposeLetters(const Chant& transcription, const Chant& source,
                               const AlignmentCosts& costs) {
    LetterProposals result;
    const std::vector<SequenceSyllable> ours = sequenceOf(transcription);
    const std::vector<SequenceSyllable> theirs = sequenceOf(source);
    const SequenceAlignment alignment = alignSequences(ours, theirs, costs);

    // The source's notes by their index in the sequence.
    std::vector<qint16> sourceMarks;
    // Flattened syllable by neume by note, so an alignment index b reads the source note at that
    // position.
    for (const Syllable& syllable : source.syllables)
        for (const Neume& neume : syllable.neumes)
            for (const Note& note : neume.notes)
                sourceMarks.push_back(note.mark);
    // The source note aligned with each of ours (-1: none).
    std::vector<int> partner;
    // One slot per transcription note. A slot stays -1 when the alignment pairs that note with
    // nothing.
    for (const SequenceSyllable& s : ours)
        partner.resize(partner.size() + s.notes.size(), -1);
    // Pairs with a gap on either side carry -1 and are skipped.
    for (const IndexPair& p : alignment.notes)
        if (p.a >= 0 && p.b >= 0)
            partner[static_cast<size_t>(p.a)] = p.b;

    result.sourceTexts_.resize(transcription.syllables.size());
    // A syllable aligned with several source syllables joins their texts with spaces; for example,
    // source "Al" and "le" give "Al le".
    for (const IndexPair& p : alignment.syllables) {
        if (p.a < 0 || p.b < 0)
            continue;
        QString& text = result.sourceTexts_[static_cast<size_t>(p.a)];
        if (!text.isEmpty())
            text += QLatin1Char(' ');
        text += source.syllables[static_cast<size_t>(p.b)].text.trimmed();
    }

    // index counts notes in sung order, the same positions that partner and notes_ use.
    int index = 0;
    qint16 previousLetter = 0;  // the letter, typed or proposed, of the note sung before
    for (int s = 1; s <= transcription.syllableCount(); ++s) {
        // A syllable's start is pushed before its notes. A syllable without neumes gets the same
        // start as the next one, so its count is 0.
        result.syllableFirst_.push_back(index);
        std::vector<int>& neumes = result.neumeFirst_.emplace_back();
        const Syllable& syllable = transcription.syllable(s);
        for (int n = 1; n <= syllable.neumeCount(); ++n) {
            neumes.push_back(index);
            const Neume& neume = syllable.neume(n);
            for (int m = 1; m <= neume.noteCount(); ++m, ++index) {
                const Note& note = neume.note(m);
                NoteProposal p;
                p.place = {s, n, m};
                p.relPos = note.relPos;
                qint16 letter = 0;
                // A typed mark is kept even when pitchStep finds no step in it.
                if (note.mark != 0) {
                    // Also a mark that names no pitch (j) is the transcriber's own.
                    p.mark = ProposalMark::Kept;
                    letter = note.mark;
                } else if (const int b = partner[static_cast<size_t>(index)]; b >= 0) {
                    const qint16 mark = sourceMarks[static_cast<size_t>(b)];
                    // A source mark without a step leaves the proposal Unaligned and records that
                    // the source note had no pitch.
                    if (pitchStep(mark)) {
                        letter = mark;
                        p.letter = static_cast<char>(mark);
                        const auto before = pitchStep(previousLetter);
                        // With no letter on the note before, there is nothing to compare, so the
                        // proposal counts as agreeing.
                        const bool agrees =
                            !before || contourAgrees(note.relPos, *before, *pitchStep(mark));
                        p.mark = agrees ? ProposalMark::Agrees : ProposalMark::Disagrees;
                        if (before)
                            p.previousLetter = static_cast<char>(previousLetter);
                    } else {
                        p.sourceNoteWithoutPitch = true;
                    }
                }
                // letter is 0 when this note got nothing, so the next note skips its contour
                // check.
                previousLetter = letter;
                result.notes_.push_back(p);
            }
        }
        // Closes the last neume of the syllable; the closing push after the loop likewise ends
        // syllableFirst_ with the total note count.
        neumes.push_back(index);
    }
    result.syllableFirst_.push_back(index);
    return result;
}

// The proposals may be older than `chant`. hasNoteAt skips places the chant no longer has, and a
// letter typed since the proposals were made is kept.
int fillProposedLetters(Chant& chant, const LetterProposals& proposals, int syllable) {
    int filled = 0;
    for (const NoteProposal& p : proposals.notes()) {
        if (!p.offered() || (syllable != 0 && p.place.syllable != syllable))
            continue;
        if (!hasNoteAt(chant, p.place))
            continue;
        Note& note = chant.syllable(p.place.syllable).neume(p.place.neume).note(p.place.note);
        if (note.mark != 0)
            continue;  // a letter typed is never replaced
        note.mark = p.letter;
        ++filled;
    }
    return filled;
}

// Only Unaligned and Disagrees give a reason. The rejected flag is not consulted here.
QString proposalReason(const NoteProposal& note) {
    switch (note.mark) {
    case ProposalMark::Unaligned:
        return note.sourceNoteWithoutPitch
                   ? ProposalTexts::tr("the source note has no pitch")
                   : ProposalTexts::tr("no source note");
    case ProposalMark::Disagrees:
        return ProposalTexts::tr("\"%1\" but %2 then %3")
            .arg(relPosSymbol(note.relPos), QString(QLatin1Char(note.previousLetter)),
                 QString(QLatin1Char(note.letter)));
    default: return QString();
    }
}

}  // namespace chant

/*
 * Checks a chant's letters against its contour by walking its notes in sung order. The walk counts
 * notes and lettered notes and records each note whose step from the previous note's letter
 * disagrees with its relative position. checkAllLetters joins the per-chant results in chant
 * order. letterDisagrees checks a single place through previousNote, and the text functions format
 * counts and findings for display.
 */
#include "analysis/letter_check.h"

#include "model/pitch_letters.h"
#include "model/vocabularies.h"
#include "render/recording_surface.h"

#include <QCoreApplication>

#include <iterator>

namespace chant {

namespace {

// Gives tr() the context chant::LetterCheck without needing a QObject.
struct LetterCheckTexts {
    Q_DECLARE_TR_FUNCTIONS(chant::LetterCheck)
};

// The letter of a mark that names a pitch, as the char that was typed.
char pitchedLetter(qint16 mark) { return pitchStep(mark) ? static_cast<char>(mark) : 0; }

// False unless both marks name pitches: a missing letter is never a disagreement.
bool disagrees(qint16 previousMark, qint16 mark, RelPos relPos) {
    const auto previous = pitchStep(previousMark);
    const auto step = pitchStep(mark);
    return previous && step && !contourAgrees(relPos, *previous, *step);
}

}  // namespace

LetterCheck checkChantLetters(const Chant& chant, int chantNumber) {
    LetterCheck check;
    // Points into the chant for the length of the walk. It moves on with every note, lettered or
    // not, so neither a note after an unlettered one nor the chant's first note is ever checked.
    const Note* previous = nullptr;
    forEachNote(chant, [&](NotePlace place, const Note& note) {
        ++check.count.notes;
        if (pitchStep(note.mark))
            ++check.count.lettered;
        if (previous && disagrees(previous->mark, note.mark, note.relPos)) {
            check.disagreements.push_back({chantNumber, place,
                                           chant.syllable(place.syllable).text, note.relPos,
                                           pitchedLetter(previous->mark),
                                           pitchedLetter(note.mark)});
        }
        previous = &note;
    });
    return check;
}

LetterCheck checkAllLetters(const ChantStore& store) {
    LetterCheck all;
    // Chants are numbered from 1 to chantCount.
    for (int c = 1; c <= store.chantCount(); ++c) {
        LetterCheck one = checkChantLetters(store.chant(c), c);
        all.count.lettered += one.count.lettered;
        all.count.notes += one.count.notes;
        all.disagreements.insert(all.disagreements.end(),
                                 std::make_move_iterator(one.disagreements.begin()),
                                 std::make_move_iterator(one.disagreements.end()));
    }
    return all;
}

LetterCount countLetters(const Chant& chant) {
    LetterCount count;
    forEachNote(chant, [&](NotePlace, const Note& note) {
        ++count.notes;
        if (pitchStep(note.mark))
            ++count.lettered;
    });
    return count;
}

// noteAt needs an existing place, hence the hasNoteAt check first.
bool letterDisagrees(const Chant& chant, NotePlace place) {
    return hasNoteAt(chant, place) && letterDisagrees(chant, place, noteAt(chant, place).mark);
}

bool letterDisagrees(const Chant& chant, NotePlace place, qint16 letter) {
    // previousNote gives nothing for a place the chant lacks, so noteAt below is reached only for
    // a real place; the given letter stands in for the stored mark.
    const auto before = previousNote(chant, place);
    return before &&
           disagrees(noteAt(chant, *before).mark, letter, noteAt(chant, place).relPos);
}

QString letterCountText(const LetterCount& count) {
    return LetterCheckTexts::tr("%1 of %2 notes lettered").arg(count.lettered).arg(count.notes);
}

QString describeDisagreement(const LetterDisagreement& d, const QString& chantName) {
    // One pass over the pattern, so that a "%1" in a name is not taken for a place holder.
    return LetterCheckTexts::tr("chant %1 %2, syllable %3 %4, neume %5, note %6: %7 but %8 then %9")
        .arg(QString::number(d.chant), quoteOpString(chantName),
             QString::number(d.place.syllable), quoteOpString(d.syllableText),
             QString::number(d.place.neume), QString::number(d.place.note),
             quoteOpString(relPosSymbol(d.relPos)), QString(QLatin1Char(d.previousLetter)),
             QString(QLatin1Char(d.letter)));
}

}  // namespace chant

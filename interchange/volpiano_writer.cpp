/*
 * Writes chants as Volpiano or as contour text, one line per chant. exportVolpiano maps each
 * lettered note through volpianoPitches, and chooses the dashes before each syllable from its
 * phrase and verse flags and, through endsWord, from the spaces in the syllable texts.
 * exportContour writes one letter per note from its relative position through contourLetters.
 * Notes that neither form can write are counted and reported in a single warning after all chants.
 */
#include "interchange/volpiano_writer.h"

#include "model/pitch_letters.h"

#include <QCoreApplication>

namespace chant {

// The index is the step that pitchStep gives, so step 8 writes j.
const std::array<char, 15>& volpianoPitches() {
    // Volpiano's j is b natural (its i the b flat), so our i is its j.
    static const std::array<char, 15> pitches{'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h',
                                              'j', 'k', 'l', 'm', 'n', 'o', 'p'};
    return pitches;
}

// Uncertain and half-step movements take the letter of their direction, so only the unknown
// position gives n.
const std::array<char, kRelPosCount>& contourLetters() {
    //                                      ?    +    ?+   =    ?-   -    ++   --   .5+  .5-
    static const std::array<char, kRelPosCount> letters{'n', 'u', 'u', 's', 'd', 'd', 'u', 'd', 'u', 'd'};
    return letters;
}

namespace {

struct VolpianoTexts {
    Q_DECLARE_TR_FUNCTIONS(chant::Volpiano)
};

// Syllable s ends a word when its text ends with a space, when the next text begins with one, or
// when it is the last syllable. Syllables with empty texts are therefore joined with "--".
// Example: in "Ky", "ri ", "e", a "---" follows "ri ".
bool endsWord(const Chant& chant, size_t s) {
    const QString& text = chant.syllables[s].text;
    if (!text.isEmpty() && text.back().isSpace())
        return true;
    if (s + 1 < chant.syllables.size()) {
        const QString& next = chant.syllables[s + 1].text;
        return !next.isEmpty() && next.front().isSpace();
    }
    return true;
}

}  // namespace

VolpianoExport exportVolpiano(const std::vector<const Chant*>& chants) {
    VolpianoExport result;
    qint64 unlettered = 0;
    qint64 emptySyllables = 0;
    QByteArray& out = result.text;
    for (const Chant* chant : chants) {
        out += "1";
        const auto& syllables = chant->syllables;
        for (size_t s = 0; s < syllables.size(); ++s) {
            const Syllable& syllable = syllables[s];
            // The first syllable follows the clef with "---". A syllable that begins a phrase or a
            // verse is preceded by "---3---", whatever its word boundary.
            if (s == 0)
                out += "---";
            else if (syllable.phrase || syllable.verse)
                out += "---3---";
            else
                out += endsWord(*chant, s - 1) ? "---" : "--";
            QByteArray body;
            for (const Neume& neume : syllable.neumes) {
                QByteArray group;
                for (const Note& note : neume.notes) {
                    if (const std::optional<int> step = pitchStep(note.mark))
                        group += volpianoPitches()[static_cast<size_t>(*step)];
                    else
                        ++unlettered;
                }
                // A neume without any lettered note adds nothing, not even a dash, so its
                // neighbours are joined by a single dash.
                if (group.isEmpty())
                    continue;
                if (!body.isEmpty())
                    body += '-';
                body += group;
            }
            // A syllable whose notes all lack letters is also written as missing music and
            // counted.
            if (body.isEmpty()) {
                body = "6------6";
                ++emptySyllables;
            }
            out += body;
        }
        out += "---4\n";
    }
    if (unlettered > 0)
        result.warnings.append(
            unlettered == 1
                ? VolpianoTexts::tr("1 note without a letter left out: Volpiano writes pitches "
                                    "only (the contour export writes every note's direction)")
                : VolpianoTexts::tr("%1 notes without a letter left out: Volpiano writes pitches "
                                    "only (the contour export writes every note's direction)")
                      .arg(unlettered));
    if (emptySyllables > 0)
        result.warnings.append(
            emptySyllables == 1
                ? VolpianoTexts::tr("1 syllable without a lettered note written as 6------6")
                : VolpianoTexts::tr("%1 syllables without a lettered note written as 6------6")
                      .arg(emptySyllables));
    return result;
}

VolpianoExport exportContour(const std::vector<const Chant*>& chants) {
    VolpianoExport result;
    qint64 outside = 0;
    for (const Chant* chant : chants) {
        QByteArray line;
        for (const Syllable& syllable : chant->syllables) {
            if (!line.isEmpty())
                line += ' ';
            QByteArray word;
            for (const Neume& neume : syllable.neumes) {
                for (const Note& note : neume.notes) {
                    // The first note of each syllable is written n whatever its relative position:
                    // notes Unknown, Up, Same give "nus".
                    if (word.isEmpty()) {
                        word += 'n';
                    } else if (const int r = vocabularyIndex(note.relPos); r >= 0) {
                        word += contourLetters()[static_cast<size_t>(r)];
                    } else {
                        word += 'n';
                        ++outside;
                    }
                }
            }
            // A syllable without notes is written "-"; a chant without syllables gives an empty
            // line.
            line += word.isEmpty() ? QByteArray("-") : word;
        }
        result.text += line;
        result.text += '\n';
    }
    if (outside > 0)
        result.warnings.append(
            outside == 1
                ? VolpianoTexts::tr("1 note with a relative position outside the ten symbols "
                                    "written as n")
                : VolpianoTexts::tr("%1 notes with a relative position outside the ten symbols "
                                    "written as n")
                      .arg(outside));
    return result;
}

}  // namespace chant

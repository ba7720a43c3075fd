// Letters proposed for a long chant: bench_proposals [SYLLABLES [RUNS]] (default 2,000
// syllables, 5 runs). A lettered chant of a wandering melody (one to eight notes a
// syllable in one to three neumes, Latin syllables) is the source; the transcription is
// the same chant without its letters, its relative positions from the melody, with every
// 40th syllable left out of the source, every 25th written twice, and a note cut from
// every 15th melisma. Prints the best time of proposeLetters alone, and of reading the
// source as Volpiano and proposing, and how many letters came back right.
#include "alignment/latin_text.h"
#include "interchange/volpiano_reader.h"
#include "interchange/volpiano_writer.h"
#include "model/pitch_letters.h"
#include "proposals/letter_proposals.h"
#include "step_timer.h"

#include <cstdio>
#include <cstdlib>

using namespace chant;
using namespace chantbench;

namespace {

struct Generator {
    quint32 state = 12345;
    int below(int n) {
        state = state * 1664525u + 1013904223u;
        return static_cast<int>((state >> 8) % static_cast<quint32>(n));
    }
};

const char* const kSyllables[] = {"Al", "le", "lu", "ia", "Do", "mi", "nus", "dix", "it",
                                  "ad", "me", "fi", "li", "us", "tu", "es", "e", "go",
                                  "ho", "di", "ge", "nu", "te", "san", "cti", "glo", "ri", "a"};

Chant makeChant(int syllables) {
    Generator g;
    Chant chant;
    chant.fullName = QStringLiteral("Bench");
    int step = 6;
    std::optional<int> previous;
    for (int s = 0; s < syllables; ++s) {
        Syllable syllable;
        syllable.text = QString::fromLatin1(kSyllables[g.below(28)]);
        syllable.verse = syllable.phrase = s == 0;
        const int neumes = 1 + g.below(3);
        for (int n = 0; n < neumes; ++n) {
            Neume neume;
            const int notes = 1 + g.below(3);
            for (int m = 0; m < notes; ++m) {
                step = std::clamp(step + g.below(5) - 2, 2, 12);
                Note note;
                note.mark = letterAtStep(step)->letter;
                note.relPos = !previous          ? RelPos::Unknown
                              : step > *previous ? RelPos::Up
                              : step < *previous ? RelPos::Down
                                                 : RelPos::Same;
                previous = step;
                neume.notes.push_back(note);
            }
            syllable.neumes.push_back(neume);
        }
        chant.syllables.push_back(syllable);
    }
    return chant;
}

Chant otherEdition(const Chant& chant) {
    Chant source = chant;
    source.syllables.clear();
    for (int s = 0; s < chant.syllableCount(); ++s) {
        if (s % 40 == 20)
            continue;
        Syllable syllable = chant.syllables[static_cast<size_t>(s)];
        if (s % 15 == 7 && syllable.neumes.back().notes.size() > 1)
            syllable.neumes.back().notes.pop_back();
        source.syllables.push_back(syllable);
        if (s % 25 == 12)
            source.syllables.push_back(syllable);
    }
    return source;
}

}  // namespace

int main(int argc, char** argv) {
    const int syllables = argc > 1 ? std::atoi(argv[1]) : 2000;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 5;
    const Chant lettered = makeChant(syllables);
    Chant bare = lettered;
    int notes = 0;
    for (Syllable& s : bare.syllables)
        for (Neume& n : s.neumes)
            for (Note& note : n.notes) {
                note.mark = 0;
                ++notes;
            }
    const Chant source = otherEdition(lettered);
    const QByteArray volpiano = exportVolpiano({&source}).text;

    Best propose;
    Best readAndPropose;
    LetterProposals proposals;
    for (int r = 0; r < runs; ++r) {
        StepTimer t;
        proposals = proposeLetters(bare, source);
        propose.add(t);
        StepTimer t2;
        VolpianoImport read;
        ReadError error;
        if (!importVolpiano(volpiano, QStringLiteral("bench"), read, &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error.toString()));
            return 1;
        }
        const LetterProposals fromVolpiano = proposeLetters(bare, read.chants[0]);
        readAndPropose.add(t2);
    }
    int right = 0;
    for (const NoteProposal& p : proposals.notes()) {
        const Note& original = lettered.syllable(p.place.syllable)
                                   .neume(p.place.neume)
                                   .note(p.place.note);
        if (p.offered() && p.letter == static_cast<char>(original.mark))
            ++right;
    }
    const ProposalCounts c = proposals.counts();
    std::printf("%d syllables, %d notes; source: %d syllables\n", syllables, notes,
                static_cast<int>(source.syllables.size()));
    std::printf("proposeLetters: %.1f ms wall, %.1f ms CPU (best of %d)\n", propose.wall / 1e6,
                propose.cpu / 1e6, runs);
    std::printf("Volpiano read + proposeLetters: %.1f ms wall, %.1f ms CPU\n",
                readAndPropose.wall / 1e6, readAndPropose.cpu / 1e6);
    std::printf("proposed %d, agreeing %d, disagreeing %d, unaligned %d; right %d (%.1f %%)\n",
                c.proposed, c.agreeing, c.disagreeing, c.unaligned, right, 100.0 * right / notes);
    return 0;
}

// libFuzzer target for the Volpiano reader. Any input must be either refused with a
// ReadError (file, line, what; short and printable) or read, every warning kept short and
// printable; the lettered notes read must come back the same through the Volpiano writer,
// and letters proposed for a chant from itself, its letters taken out, must be its own
// (the alignment of a chant with itself is the diagonal).
#include "interchange/volpiano_reader.h"
#include "interchange/volpiano_writer.h"
#include "model/pitch_letters.h"
#include "proposals/letter_proposals.h"

#include "safe_message.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

using namespace chant;

namespace {

std::vector<qint16> letteredMarks(const Chant& chant) {
    std::vector<qint16> marks;
    for (const Syllable& s : chant.syllables)
        for (const Neume& n : s.neumes)
            for (const Note& note : n.notes)
                if (pitchStep(note.mark))
                    marks.push_back(note.mark);
    return marks;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    VolpianoImport imported;
    ReadError error;
    if (!importVolpiano(bytes, QStringLiteral("fuzz.txt"), imported, &error)) {
        if (!imported.chants.empty() || error.file.isEmpty() || error.what.isEmpty() ||
            !safeToPrint(error.what))
            std::abort();
        return 0;
    }
    for (const ReaderMessage& w : imported.warnings.kept())
        if (w.line < 1 || !safeToPrint(w.text))
            std::abort();
    for (const Chant& chant : imported.chants) {
        const VolpianoExport written = exportVolpiano({&chant});
        VolpianoImport again;
        if (!importVolpiano(written.text, QStringLiteral("again.txt"), again, &error) ||
            again.chants.size() != 1 || letteredMarks(again.chants[0]) != letteredMarks(chant))
            std::abort();
        if (chant.syllables.size() > 500)
            continue;  // the proposals' oracle on small chants only, to keep runs fast
        Chant bare = chant;
        for (Syllable& s : bare.syllables)
            for (Neume& n : s.neumes)
                for (Note& note : n.notes)
                    note.mark = 0;
        const LetterProposals proposals = proposeLetters(bare, chant);
        for (const NoteProposal& p : proposals.notes()) {
            const qint16 mark =
                chant.syllable(p.place.syllable).neume(p.place.neume).note(p.place.note).mark;
            if (pitchStep(mark) && p.letter != static_cast<char>(mark))
                std::abort();
        }
    }
    return 0;
}

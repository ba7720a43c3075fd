// chant-tool check FILE.cht [--letters [--strict]]: reads a chant file and sums up what it
// holds; with --letters also checks the letters against the contour (check_letters.h).
#include "tools/check_letters.h"
#include "tools/tool_command.h"

#include "catalogue/neume_catalogue.h"
#include "files/chant_file.h"

namespace chant::tool {
namespace {

// The letter flags are taken out first, so the one file argument left is the chant file.
int runCheck(ToolInvocation& call) {
    LetterOptions letters;
    if (!takeLetterOptions(call, letters) || !call.takesFiles(1))
        return kExitUsage;
    NeumeCatalogue catalogue;
    if (!call.loadCatalogue(catalogue))
        return kExitReadFailure;
    const QString path = call.args.at(0);
    ChantStore& store = storeKeptUntilExit();
    ReaderMessages messages;
    if (!call.readChants(path, catalogue, store, messages))
        return kExitReadFailure;
    // The syllable, neume and note totals are summed over every chant in the store.
    qint64 syllables = 0;
    qint64 neumes = 0;
    qint64 notes = 0;
    for (const Chant& chant : store.chants) {
        syllables += chant.syllableCount();
        for (const Syllable& syllable : chant.syllables) {
            neumes += syllable.neumeCount();
            for (const Neume& neume : syllable.neumes)
                notes += neume.noteCount();
        }
    }
    // A file of two chants prints something like "chants 2, syllables 40, neumes 55, notes 90,
    // messages 0".
    call.out(QStringLiteral("chants %1, syllables %2, neumes %3, notes %4, messages %5")
                 .arg(store.chantCount())
                 .arg(syllables)
                 .arg(neumes)
                 .arg(notes)
                 .arg(messages.count()));
    // Without --letters the command succeeds whatever the reader's messages say. With --letters,
    // reportLetters decides the exit status.
    return letters.letters ? reportLetters(call, path, store, letters) : kExitSuccess;
}

// The help text goes over several lines, and the lines after the first are indented to sit under
// the description.
const ToolRegistrar checkCommand{
    {"check", "check FILE.cht [--letters [--strict]]",
     "reads a chant file and prints one line: chants, syllables, neumes, notes, messages;\n"
     "      --letters: then the lettered count and each letter that disagrees with its\n"
     "      note's relative position (--strict: exit status 3 when there is one)",
     runCheck, ToolApplication::None}};

}  // namespace
}  // namespace chant::tool

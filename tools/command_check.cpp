// chant-tool check FILE.cht: reads a chant file and sums up what it holds.
#include "tools/tool_command.h"

#include "catalogue/neume_catalogue.h"
#include "files/chant_file.h"

namespace chant::tool {
namespace {

int runCheck(ToolInvocation& call) {
    if (!call.takesFiles(1))
        return kExitUsage;
    NeumeCatalogue catalogue;
    if (!call.loadCatalogue(catalogue))
        return kExitReadFailure;
    const QString path = call.args.at(0);
    ChantStore store;
    ReaderMessages messages;
    if (!call.readChants(path, catalogue, store, messages))
        return kExitReadFailure;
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
    call.out(QStringLiteral("chants %1, syllables %2, neumes %3, notes %4, messages %5")
                 .arg(store.chantCount())
                 .arg(syllables)
                 .arg(neumes)
                 .arg(notes)
                 .arg(messages.count()));
    return kExitSuccess;
}

const ToolRegistrar registrar{
    {"check", "check FILE.cht",
     "reads a chant file and prints one line: chants, syllables, neumes, notes, messages",
     runCheck, ToolApplication::Core}};

}  // namespace
}  // namespace chant::tool

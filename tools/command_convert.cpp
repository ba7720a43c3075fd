// chant-tool convert IN.cht OUT.cht: reads a chant file and writes it back with the
// program's writer (UTF-8, one item a line), with the facsimile beside IN beside OUT. OUT
// is untouched when anything fails.
#include "tools/tool_command.h"

#include "catalogue/neume_catalogue.h"
#include "facsimile/facsimile_file.h"
#include "facsimile/facsimile_saving.h"
#include "files/chant_file.h"
#include "files/file_saver.h"

namespace chant::tool {
namespace {

int runConvert(ToolInvocation& call) {
    if (!call.takesFiles(2))
        return kExitUsage;
    NeumeCatalogue catalogue;
    if (!call.loadCatalogue(catalogue))
        return kExitReadFailure;
    const QString in = call.args.at(0);
    const QString out = call.args.at(1);
    ChantStore store;
    ReaderMessages messages;
    if (!call.readChants(in, catalogue, store, messages))
        return kExitReadFailure;
    // The pages and zones read beside IN go beside OUT.
    FileSaver saver(out);
    QString writeError;
    QString keptAside;
    const bool written =
        writeChantsAndFacsimile(saver, store.chants, catalogue, &writeError, &keptAside);
    if (!keptAside.isEmpty())
        call.err(QStringLiteral("%1: could not be read; kept as %2")
                     .arg(facsimilePathFor(out), keptAside));
    if (!written) {
        call.err(writeError);
        return kExitReadFailure;
    }
    return kExitSuccess;
}

const ToolRegistrar convertCommand{
    {"convert", "convert IN.cht OUT.cht",
     "reads a chant file and writes it again with the program's writer", runConvert,
     ToolApplication::Core}};

}  // namespace
}  // namespace chant::tool

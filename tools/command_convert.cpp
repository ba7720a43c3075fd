// chant-tool convert IN.cht OUT.cht: reads a chant file and writes it back with the
// program's writer (UTF-8, one item a line). OUT is untouched when anything fails.
#include "tools/tool_command.h"

#include "catalogue/neume_catalogue.h"
#include "files/chant_file.h"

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
    QString writeError;
    if (!writeChantFile(out, store.chants, catalogue, &writeError)) {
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

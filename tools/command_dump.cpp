// chant-tool dump FILE.cht: a chant file as JSON, with the reader's messages.
#include "tools/tool_command.h"

#include "catalogue/neume_catalogue.h"
#include "files/chant_file.h"
#include "files/json_dump.h"

namespace chant::tool {
namespace {

int runDump(ToolInvocation& call) {
    if (!call.takesFiles(1))
        return kExitUsage;
    NeumeCatalogue catalogue;
    if (!call.loadCatalogue(catalogue))
        return kExitReadFailure;
    const QString path = call.args.at(0);
    ChantStore store;
    ReaderMessages messages;
    ReadError error;
    TextDecoding decoding;
    const bool read = readChantFile(path, catalogue, store, messages.sink(), &error, &decoding);
    call.reportDecoding(path, decoding);
    if (!read) {
        call.err(error.toString());
        return kExitReadFailure;
    }
    // Handed out a piece at a time: a large file's JSON never lies in memory whole.
    chantsJson(store.chants, catalogue, messages,
               [](QByteArrayView bytes) { writeOutput(bytes.data(), bytes.size()); });
    writeOutput("\n", 1);
    return kExitSuccess;
}

const ToolRegistrar dumpCommand{{"dump", "dump FILE.cht",
                                 "reads a chant file and prints it as JSON", runDump,
                                 ToolApplication::Core}};

}  // namespace
}  // namespace chant::tool

// chant-tool catalogue FILE: a catalogue file as JSON.
#include "tools/tool_command.h"

#include "catalogue/catalogue_loader.h"
#include "files/json_dump.h"

namespace chant::tool {
namespace {

// Prints the catalogue file given as the only argument as JSON. Exactly one file is accepted.
int runCatalogue(ToolInvocation& call) {
    if (!call.takesFiles(1))
        return kExitUsage;
    NeumeCatalogue catalogue;
    ReadError error;
    TextDecoding decoding;
    const bool read = readCatalogueFile(call.args.at(0), catalogue, &error, &decoding);
    // Reports how the file's text was decoded before the read result is checked, so the report
    // appears even when reading fails.
    call.reportDecoding(call.args.at(0), decoding);
    if (!read) {
        call.err(error.toString());
        // A read failure prints the error and returns kExitReadFailure, and no JSON is printed.
        return kExitReadFailure;
    }
    call.outBytes(catalogueJson(catalogue));
    return kExitSuccess;
}

const ToolRegistrar catalogueCommand{{"catalogue", "catalogue FILE",
                                      "reads a neume catalogue and prints it as JSON", runCatalogue,
                                      ToolApplication::Core}};

}  // namespace
}  // namespace chant::tool

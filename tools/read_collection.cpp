#include "tools/read_collection.h"

#include "files/chant_file.h"

namespace chant::tool {

int readCollection(const ToolInvocation& call, const QString& file,
                   const NeumeCatalogue& catalogue, ChantStore& store) {
    ReadError error;
    const bool read = readChantFile(
        file, catalogue, store,
        [&](const QString& message) { call.err(QStringLiteral("%1: %2").arg(file, message)); },
        &error);
    if (read)
        return kExitSuccess;
    call.err(error.toString());
    return kExitReadFailure;
}

bool takeOptionValue(const ToolInvocation& call, qsizetype& i, QString& value) {
    if (i + 1 >= call.args.size()) {
        call.usageError(QStringLiteral("%1 needs a value").arg(call.args.at(i)));
        return false;
    }
    value = call.args.at(++i);
    return true;
}

}  // namespace chant::tool

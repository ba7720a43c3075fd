/*
 * Helpers for the whole-file commands: reading a chant file into a store with its own reader
 * messages, and taking an option's value from the arguments while moving the caller's index past
 * it.
 */
#include "tools/read_collection.h"

#include "files/chant_file.h"
#include "files/reader_messages.h"

namespace chant::tool {

int readCollection(const ToolInvocation& call, const QString& file,
                   const NeumeCatalogue& catalogue, ChantStore& store) {
    ReaderMessages messages;
    return call.readChants(file, catalogue, store, messages) ? kExitSuccess : kExitReadFailure;
}

bool takeOptionValue(const ToolInvocation& call, qsizetype& i, QString& value) {
    if (i + 1 >= call.args.size()) {
        call.usageError(QStringLiteral("%1 needs a value").arg(call.args.at(i)));
        return false;
    }
    value = call.args.at(++i);
    return true;
}

bool takeChantNumber(const ToolInvocation& call, qsizetype& i, int& chant) {
    QString value;
    if (!takeOptionValue(call, i, value))
        return false;
    bool ok = false;
    chant = value.toInt(&ok);
    // toInt fails when there is no number, and 0 or less is refused, so callers can keep 0 for "no
    // chant".
    if (ok && chant >= 1)
        return true;
    call.usageError(QStringLiteral("--chant takes a chant number from 1, got \"%1\"").arg(value));
    return false;
}

}  // namespace chant::tool

// Reading a whole chant file for the commands that look at every chant (search, stats).
#pragma once

#include "tools/tool_command.h"

namespace chant::tool {

// Reads the chant file `file` into the empty `store`. Reader messages go to standard error
// as "FILE: message". Returns kExitSuccess, or kExitReadFailure after printing why the file
// could not be read.
int readCollection(const ToolInvocation& call, const QString& file,
                   const NeumeCatalogue& catalogue, ChantStore& store);

// The value after option `args[i]`, advancing i to it; false after a usage error when there
// is none.
bool takeOptionValue(const ToolInvocation& call, qsizetype& i, QString& value);
// The chant number after "--chant" at `args[i]`, advancing i to it; false after a usage
// error when there is none or it is no number from 1.
bool takeChantNumber(const ToolInvocation& call, qsizetype& i, int& chant);

}  // namespace chant::tool

// The letters report of `chant-tool check FILE.cht --letters [--strict]`: the lettered
// count and one line a note whose letter disagrees with its relative position, printed
// after check's summary line.
#pragma once

#include "tools/tool_command.h"

namespace chant {
struct ChantStore;
}

namespace chant::tool {

// Exit status of check --letters --strict when it finds a disagreement.
inline constexpr int kExitFindings = 3;

struct LetterOptions {
    bool letters = false;  // --letters
    bool strict = false;   // --strict
};

// Takes --letters and --strict out of the command's arguments. False after a usage error
// (--strict without --letters).
bool takeLetterOptions(ToolInvocation& call, LetterOptions& options);

// Prints the letters report of the chants read from `file`; returns the exit status:
// success whatever it finds, unless --strict asks for kExitFindings when it finds any.
int reportLetters(const ToolInvocation& call, const QString& file, const ChantStore& store,
                  const LetterOptions& options);

}  // namespace chant::tool

/*
 * Takes the --letters and --strict flags out of the command's arguments and prints the letters
 * report with the exit status it decides. takeLetterOptions has to run before the file arguments
 * are counted, because it removes the flags from call.args.
 */
#include "tools/check_letters.h"

#include "analysis/letter_check.h"

namespace chant::tool {

bool takeLetterOptions(ToolInvocation& call, LetterOptions& options) {
    // removeAll removes every copy of the flag, so a flag given twice counts the same as once.
    options.letters = call.args.removeAll(QStringLiteral("--letters")) > 0;
    options.strict = call.args.removeAll(QStringLiteral("--strict")) > 0;
    if (options.strict && !options.letters) {
        call.usageError(QStringLiteral("--strict goes with --letters"));
        return false;
    }
    return true;
}

int reportLetters(const ToolInvocation& call, const QString& file, const ChantStore& store,
                  const LetterOptions& options) {
    const LetterCheck check = checkAllLetters(store);
    const size_t found = check.disagreements.size();
    // With one disagreement the line ends "1 disagreement", and with any other count it ends in
    // "disagreements".
    call.out(QStringLiteral("letters: %1, %2 disagreement%3")
                 .arg(letterCountText(check.count))
                 .arg(found)
                 .arg(found == 1 ? QString() : QStringLiteral("s")));
    for (const LetterDisagreement& d : check.disagreements)
        call.out(file + QStringLiteral(": ") +
                 describeDisagreement(d, store.chant(d.chant).shortName));
    // Disagreements make the exit status non-zero only under --strict.
    return options.strict && found > 0 ? kExitFindings : kExitSuccess;
}

}  // namespace chant::tool

// chant-tool propose FILE.cht --chant N --from SOURCE [--write OUT.cht]: proposes letters
// for the notes of chant N from a heighted source of the same chant (GABC, MEI or
// Volpiano, told apart by what the file holds). Prints one line of counts, then one JSON
// object a line for every note that got no proposal or a disagreeing one. With --write,
// writes the collection with the proposed letters filled in (letters already typed stay).
#include "tools/read_collection.h"
#include "tools/tool_command.h"

#include "catalogue/neume_catalogue.h"
#include "files/chant_file.h"
#include "files/reader_messages.h"
#include "model/records.h"
#include "proposals/heighted_source.h"
#include "proposals/letter_proposals.h"

namespace chant::tool {
namespace {

QString jsonString(const QString& text) {
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
            out += QLatin1Char('\\') + c;
        else if (c.unicode() < 0x20)
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out + QLatin1Char('"');
}

// Parses its own arguments, then reads the whole collection (so --write can save every chant) and
// the heighted source. It prints the counts line and the problem notes, and with --write fills the
// letters and writes all chants.
int runPropose(ToolInvocation& call) {
    QString file;
    QString from;
    QString write;
    int chantNumber = 0;
    const QStringList& args = call.args;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        if (arg == QLatin1String("--chant")) {
            if (!takeChantNumber(call, i, chantNumber))
                return kExitUsage;
        } else if (arg == QLatin1String("--from")) {
            if (!takeOptionValue(call, i, from))
                return kExitUsage;
        } else if (arg == QLatin1String("--write")) {
            if (!takeOptionValue(call, i, write))
                return kExitUsage;
        } else if (arg.startsWith(QLatin1String("--"))) {
            return call.usageError(QStringLiteral("unknown option %1").arg(arg));
        } else if (file.isEmpty()) {
            file = arg;
        } else {
            return call.usageError(QStringLiteral("one chant file only"));
        }
    }
    // chant 0 means --chant was not given.
    if (file.isEmpty() || chantNumber == 0 || from.isEmpty())
        return call.usageError(QStringLiteral("propose needs FILE.cht, --chant N and --from SOURCE"));

    NeumeCatalogue catalogue;
    if (!call.loadCatalogue(catalogue))
        return kExitReadFailure;
    ChantStore& store = storeKeptUntilExit();
    if (const int status = readCollection(call, file, catalogue, store); status != kExitSuccess)
        return status;
    // Checked against the whole collection. For example, asking for chant 9 of a five-chant file
    // prints "there is no chant 9 (the file holds 5)".
    if (!store.hasChant(chantNumber)) {
        call.err(QStringLiteral("%1: there is no chant %2 (the file holds %3)")
                     .arg(file)
                     .arg(chantNumber)
                     .arg(store.chantCount()));
        return kExitUsage;
    }
    HeightedSource source;
    ReadError error;
    if (!readHeightedSourceFile(from, catalogue, call.cataloguePath, source, &error)) {
        call.err(error.toString());
        return kExitReadFailure;
    }
    for (const ReaderMessage& w : source.warnings.kept())
        call.err(QStringLiteral("%1: warning: line %2: %3").arg(from).arg(w.line).arg(w.text));
    if (const qint64 more = source.warnings.notKept(); more > 0)
        call.err(QStringLiteral("%1: warning: and %2 more warning%3 like these")
                     .arg(from)
                     .arg(more)
                     .arg(more == 1 ? QString() : QStringLiteral("s")));

    Chant& chant = store.chant(chantNumber);
    // The result is a zero-based index into source.chants, which is why the warning below prints
    // best + 1.
    const int best = bestSourceChant(chant, source);
    // Printed only when the choice was not forced, that is, when the source holds more than one
    // chant.
    if (source.chants.size() > 1)
        call.err(QStringLiteral("%1: warning: %2 chants in the %3; letters taken from chant %4, "
                                "which fits best")
                     .arg(from)
                     .arg(source.chants.size())
                     .arg(sourceFormatName(source.format))
                     .arg(best + 1));
    const LetterProposals proposals =
        proposeLetters(chant, source.chants[static_cast<size_t>(best)]);
    const ProposalCounts c = proposals.counts();
    // One counts line always comes first, even when no note is listed after it.
    call.out(QStringLiteral("notes %1 proposed %2 kept %3 agreeing %4 disagreeing %5 unaligned %6")
                 .arg(c.notes)
                 .arg(c.proposed)
                 .arg(c.kept)
                 .arg(c.agreeing)
                 .arg(c.disagreeing)
                 .arg(c.unaligned));
    QString lines;
    for (const NoteProposal& p : proposals.notes()) {
        // Notes that agree, were kept or were proposed without conflict are skipped. Only
        // unaligned and disagreeing notes are listed.
        if (p.mark != ProposalMark::Unaligned && p.mark != ProposalMark::Disagrees)
            continue;
        lines += QStringLiteral("{\"syllable\": %1, \"neume\": %2, \"note\": %3")
                     .arg(p.place.syllable)
                     .arg(p.place.neume)
                     .arg(p.place.note);
        // Only a disagreeing note carries the proposed letter; an unaligned note has none to show.
        if (p.mark == ProposalMark::Disagrees)
            lines += QStringLiteral(", \"letter\": \"%1\"").arg(QLatin1Char(p.letter));
        lines += QStringLiteral(", \"why\": %1}\n").arg(jsonString(proposalReason(p)));
    }
    // The last newline is cut so the lines end like the counts line, and nothing is printed when
    // no note qualifies.
    if (!lines.isEmpty()) {
        lines.chop(1);
        call.out(lines);
    }
    // Letters go into the chant inside the store, so writing store.chants saves the whole
    // collection with that chant changed.
    if (!write.isEmpty()) {
        fillProposedLetters(chant, proposals);
        QString writeError;
        if (!writeChantFile(write, store.chants, catalogue, &writeError)) {
            call.err(writeError);
            return kExitReadFailure;
        }
    }
    return kExitSuccess;
}

const ToolRegistrar proposeCommand{
    {"propose", "propose FILE.cht --chant N --from SOURCE [--write OUT.cht]",
     "proposes letters for chant N from a heighted source of it (GABC, MEI or Volpiano):\n"
     "prints the counts and every note without a proposal or with a disagreeing one",
     runPropose, ToolApplication::Core}};

}  // namespace
}  // namespace chant::tool

// chant-tool import SCORE OUT.cht: reads a GABC score (with or without NABC) into a chant,
// or an MEI file into its chants (one a <mdiv>), and writes them as a chant file. What the
// file holds decides which it is, not its name: XML whose root is <mei> is MEI. The neume
// types come through the NABC table (GABC) or the MEI table beside the catalogue. Warnings
// go to standard error as "SCORE: warning: line N: ..."; OUT is untouched when anything
// fails.
#include "facsimile/facsimile_file.h"
#include "facsimile/facsimile_saving.h"
#include "files/file_saver.h"
#include "tools/tool_command.h"

#include "catalogue/neume_catalogue.h"
#include "files/chant_file.h"
#include "interchange/gabc_reader.h"
#include "interchange/mei_reader.h"
#include "interchange/mei_table.h"
#include "interchange/nabc_table.h"

namespace chant::tool {
namespace {

void printWarnings(ToolInvocation& call, const QString& score, const ReaderMessages& warnings) {
    for (const ReaderMessage& w : warnings.kept())
        call.err(QStringLiteral("%1: warning: line %2: %3").arg(score).arg(w.line).arg(w.text));
    if (const qint64 more = warnings.notKept(); more > 0)
        call.err(QStringLiteral("%1: warning: and %2 more warning%3 like these")
                     .arg(score)
                     .arg(more)
                     .arg(more == 1 ? QString() : QStringLiteral("s")));
}

int importMeiFile(ToolInvocation& call, const QString& score, const QString& out,
                  const NeumeCatalogue& catalogue) {
    MeiTable table;
    bool found = false;
    ReadError error;
    if (!loadMeiTableFor(call.cataloguePath, table, &found, &error)) {
        call.err(error.toString());
        return kExitReadFailure;
    }
    if (!found)
        call.err(QStringLiteral("%1: warning: no MEI table %2 beside the catalogue: types are "
                                "read from names only")
                     .arg(score, meiTablePathFor(call.cataloguePath)));
    MeiImport imported;
    if (!readMeiFile(score, catalogue, table, imported, &error)) {
        call.err(error.toString());
        return kExitReadFailure;
    }
    printWarnings(call, score, imported.warnings);
    // The pages and zones of the score's facsimile go beside the chant file.
    FileSaver saver(out);
    QString writeError;
    QString keptAside;
    const bool written =
        writeChantsAndFacsimile(saver, imported.chants, catalogue, &writeError, &keptAside);
    if (!keptAside.isEmpty())
        call.err(QStringLiteral("%1: could not be read; kept as %2")
                     .arg(facsimilePathFor(out), keptAside));
    if (!written) {
        call.err(writeError);
        return kExitReadFailure;
    }
    return kExitSuccess;
}

int runImport(ToolInvocation& call) {
    if (!call.takesFiles(2))
        return kExitUsage;
    const QString score = call.args.at(0);
    const QString out = call.args.at(1);
    NeumeCatalogue catalogue;
    if (!call.loadCatalogue(catalogue))
        return kExitReadFailure;
    if (fileLooksLikeMei(score))
        return importMeiFile(call, score, out, catalogue);
    NabcTable table;
    bool found = false;
    ReadError error;
    if (!loadNabcTableFor(call.cataloguePath, table, &found, &error)) {
        call.err(error.toString());
        return kExitReadFailure;
    }
    if (!found)
        call.err(QStringLiteral("%1: warning: no NABC table %2 beside the catalogue: NABC glyphs "
                                "cannot be read")
                     .arg(score, nabcTablePathFor(call.cataloguePath)));
    for (const QString& problem : nabcTypesMissingFrom(table, catalogue))
        call.err(QStringLiteral("%1: warning: %2").arg(nabcTablePathFor(call.cataloguePath), problem));
    GabcImport imported;
    if (!readGabcFile(score, catalogue, table, imported, &error)) {
        call.err(error.toString());
        return kExitReadFailure;
    }
    for (const ReaderMessage& w : imported.warnings.kept())
        call.err(QStringLiteral("%1: warning: line %2: %3").arg(score).arg(w.line).arg(w.text));
    if (const qint64 more = imported.warnings.notKept(); more > 0)
        call.err(QStringLiteral("%1: warning: and %2 more warning%3 like these")
                     .arg(score)
                     .arg(more)
                     .arg(more == 1 ? QString() : QStringLiteral("s")));
    // The score's header fields are the chant's properties: they go beside the chant file.
    FileSaver saver(out);
    QString writeError;
    if (!writeChantsAndFacsimile(saver, {imported.chant}, catalogue, &writeError)) {
        call.err(writeError);
        return kExitReadFailure;
    }
    return kExitSuccess;
}

const ToolRegistrar importCommand{
    {"import", "import SCORE OUT.cht",
     "reads a GABC score (with or without NABC) or an MEI file (one chant a <mdiv>), told\n"
     "apart by what they hold, and writes its chants as a chant file",
     runImport, ToolApplication::Core}};

}  // namespace
}  // namespace chant::tool

// chant-tool import SCORE.gabc OUT.cht: reads a GABC score (with or without NABC) into a
// chant and writes it as a chant file. The neume types come through the NABC table beside
// the catalogue. Warnings go to standard error as "SCORE: warning: line N: ..."; OUT is
// untouched when anything fails.
#include "tools/tool_command.h"

#include "catalogue/neume_catalogue.h"
#include "files/chant_file.h"
#include "interchange/gabc_reader.h"
#include "interchange/nabc_table.h"

namespace chant::tool {
namespace {

int runImport(ToolInvocation& call) {
    if (!call.takesFiles(2))
        return kExitUsage;
    const QString score = call.args.at(0);
    const QString out = call.args.at(1);
    NeumeCatalogue catalogue;
    if (!call.loadCatalogue(catalogue))
        return kExitReadFailure;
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
    QString writeError;
    if (!writeChantFile(out, {imported.chant}, catalogue, &writeError)) {
        call.err(writeError);
        return kExitReadFailure;
    }
    return kExitSuccess;
}

const ToolRegistrar registrar{
    {"import", "import SCORE.gabc OUT.cht",
     "reads a GABC score (with or without NABC) and writes it as a chant file of one chant",
     runImport, ToolApplication::Core}};

}  // namespace
}  // namespace chant::tool

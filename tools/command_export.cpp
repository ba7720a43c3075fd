// chant-tool export FILE.cht --gabc OUT.gabc --chant N
// chant-tool export FILE.cht --mei OUT.mei [--chant N]
// chant-tool export FILE.cht --volpiano OUT [--chant N] [--contour]
// chant-tool export FILE.cht --cantus-csv OUT.csv [--chant N]
// chant-tool export FILE.cht --midi OUT.mid [--chant N]
// writes one chant as a GABC score with NABC (for Gregorio), or the whole collection (or
// one chant) as MEI 5, as Volpiano lines (with --contour: the notes' directions), as rows
// of the Cantus Database's columns (interchange/cantus_csv_writer.h), or as a Standard
// MIDI File (a track a chant, at the program's default tempo). Warnings go to standard
// error as "OUT: warning: ..."; OUT is written
// all or nothing, untouched when anything fails.
#include "tools/read_collection.h"
#include "tools/tool_command.h"

#include "catalogue/neume_catalogue.h"
#include "interchange/cantus_csv_writer.h"
#include "interchange/gabc_writer.h"
#include "interchange/mei_table.h"
#include "interchange/mei_writer.h"
#include "interchange/nabc_table.h"
#include "interchange/volpiano_writer.h"
#include "playback/midi_file.h"

#include <QFileInfo>

namespace chant::tool {
namespace {

// Parsed arguments for export. An empty path means that output was not asked for. chant stays 0
// when --chant is absent, and every later test reads 0 as "the whole collection".
struct ExportOptions {
    QString file;
    QString gabc;
    QString mei;
    QString volpiano;
    QString cantusCsv;
    QString midi;
    bool contour = false;
    int chant = 0;
};

// Walks the arguments once, left to right. It then checks the combinations no single argument can
// check: a file, exactly one output, --contour only with Volpiano, and --chant with GABC.
bool parseOptions(const ToolInvocation& call, ExportOptions& o) {
    const QStringList& args = call.args;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        if (arg == QLatin1String("--chant")) {
            if (!takeChantNumber(call, i, o.chant))
                return false;
        } else if (arg == QLatin1String("--contour")) {
            o.contour = true;
        } else if (arg == QLatin1String("--gabc") || arg == QLatin1String("--mei") ||
                   arg == QLatin1String("--volpiano") || arg == QLatin1String("--cantus-csv") ||
                   arg == QLatin1String("--midi")) {
            // Any output path already set means this is a second output flag. A repeat of the same
            // flag, such as "--mei a --mei b", is refused as well.
            if (!o.gabc.isEmpty() || !o.mei.isEmpty() || !o.volpiano.isEmpty() ||
                !o.cantusCsv.isEmpty() || !o.midi.isEmpty()) {
                call.usageError(QStringLiteral(
                    "export takes one of --gabc, --mei, --volpiano, --cantus-csv and --midi"));
                return false;
            }
            // The nested conditional chooses the field by reference, so the value is written
            // straight into the member that matches the flag.
            if (!takeOptionValue(call, i,
                                 arg == QLatin1String("--gabc")       ? o.gabc
                                 : arg == QLatin1String("--mei")      ? o.mei
                                 : arg == QLatin1String("--volpiano") ? o.volpiano
                                  : arg == QLatin1String("--cantus-csv") ? o.cantusCsv
                                                                       : o.midi))
                return false;
        } else if (arg.startsWith(QLatin1Char('-')) && arg.size() > 1) {
            // A lone "-" is not caught here, because of the size check. It falls through and is
            // taken as the file name.
            call.usageError(QStringLiteral("unknown option \"%1\"").arg(arg));
            return false;
        } else if (o.file.isEmpty()) {
            o.file = arg;
        } else {
            call.usageError(QStringLiteral("export takes one chant file"));
            return false;
        }
    }
    // A file and one output are both required. Together with the single-output check above,
    // exactly one of the five paths is set after this.
    if (o.file.isEmpty() || (o.gabc.isEmpty() && o.mei.isEmpty() && o.volpiano.isEmpty() &&
                             o.cantusCsv.isEmpty() && o.midi.isEmpty())) {
        call.usageError(QStringLiteral("export needs FILE.cht and --gabc OUT.gabc, --mei OUT.mei, "
                                       "--volpiano OUT, --cantus-csv OUT.csv or --midi OUT.mid"));
        return false;
    }
    if (o.contour && o.volpiano.isEmpty()) {
        call.usageError(QStringLiteral("--contour goes with --volpiano"));
        return false;
    }
    // This guarantees the GABC branch of runExport never asks the store for chant 0.
    if (!o.gabc.isEmpty() && o.chant == 0) {
        call.usageError(QStringLiteral("export --gabc needs --chant N: a score holds one chant"));
        return false;
    }
    return true;
}

// Each warning is prefixed with the output path, so "x.mei: warning: ..." names the file being
// written, not the one read.
void printWarnings(const ToolInvocation& call, const QString& out, const QStringList& warnings) {
    for (const QString& w : warnings)
        call.err(QStringLiteral("%1: warning: %2").arg(out, w));
}

// The outputs are tested in a fixed order: GABC, then Volpiano or CSV, then MIDI. MEI is the
// fall-through, which is correct only because parseOptions lets exactly one output through.
int runExport(ToolInvocation& call) {
    ExportOptions o;
    if (!parseOptions(call, o))
        return kExitUsage;
    NeumeCatalogue catalogue;
    if (!call.loadCatalogue(catalogue))
        return kExitReadFailure;
    ChantStore store;
    // With --chant, only that chant is loaded. Without it, readCollection reads every chant in the
    // file.
    if (o.chant > 0) {
        const int status = call.loadChant(o.file, o.chant, catalogue, store);
        if (status != kExitSuccess)
            return status;
    } else if (const int status = readCollection(call, o.file, catalogue, store);
               status != kExitSuccess) {
        return status;
    }

    if (!o.gabc.isEmpty()) {
        NabcTable table;
        ReadError error;
        // The NABC table is read only for GABC, after the chants, so the other formats never
        // depend on it being present.
        if (!loadNabcTableFor(call.cataloguePath, table, nullptr, &error)) {
            call.err(error.toString());
            return kExitReadFailure;
        }
        const GabcExport gabc = exportGabc(store.chant(o.chant), catalogue, table,
                                           nabcTablePathFor(call.cataloguePath));
        printWarnings(call, o.gabc, gabc.warnings);
        return call.saveBytes(o.gabc, gabc.text);
    }

    // Volpiano and CSV share one list of pointers into the store. The store must not change while
    // the list is in use.
    if (!o.volpiano.isEmpty() || !o.cantusCsv.isEmpty()) {
        std::vector<const Chant*> list;
        if (o.chant > 0)
            list.push_back(&store.chant(o.chant));
        else
            for (const Chant& c : store.chants)
                list.push_back(&c);
        // CSV is tested first, but since only one output can be set, the order between the two
        // does not change the result.
        if (!o.cantusCsv.isEmpty()) {
            const CantusCsvExport rows = exportCantusCsv(list);
            printWarnings(call, o.cantusCsv, rows.warnings);
            return call.saveBytes(o.cantusCsv, rows.text);
        }
        // --contour swaps the writer and keeps the same output path and warning prefix.
        const VolpianoExport lines = o.contour ? exportContour(list) : exportVolpiano(list);
        printWarnings(call, o.volpiano, lines.warnings);
        return call.saveBytes(o.volpiano, lines.text);
    }

    if (!o.midi.isEmpty()) {
        std::vector<MidiChant> list;
        QString title;
        if (o.chant > 0) {
            // MIDI pairs each chant with its number, counted from 1 just as store.chant takes it.
            list.push_back({o.chant, &store.chant(o.chant)});
            title = store.chant(o.chant).fullName;
        } else {
            for (int c = 1; c <= store.chantCount(); ++c)
                list.push_back({c, &store.chant(c)});
            // completeBaseName drops only the last suffix. For example, "mass.ii.cht" gives the
            // title "mass.ii".
            title = QFileInfo(o.file).completeBaseName();
        }
        const MidiExport midi = exportMidi(list, title, PlaybackSettings());
        printWarnings(call, o.midi, midi.warnings);
        return call.saveBytes(o.midi, midi.bytes);
    }

    // Reached only with --mei set, since every other output has already returned.
    std::vector<MeiChant> chants;
    QString title;
    if (o.chant > 0) {
        chants.push_back({o.chant, &store.chant(o.chant)});
        title = store.chant(o.chant).fullName;
    } else {
        for (int c = 1; c <= store.chantCount(); ++c)
            chants.push_back({c, &store.chant(c)});
        title = QFileInfo(o.file).completeBaseName();
    }
    MeiTable table;
    ReadError error;
    // The MEI table is read after the chants, so a read failure in the chant file is reported
    // before any table problem.
    if (!loadMeiTableFor(call.cataloguePath, table, nullptr, &error)) {
        call.err(error.toString());
        return kExitReadFailure;
    }
    // The absolute directory of OUT is passed along with the chants, table and title.
    const MeiExport mei =
        exportMei(chants, catalogue, table, title, QFileInfo(o.mei).absolutePath());
    printWarnings(call, o.mei, mei.warnings);
    return call.saveBytes(o.mei, mei.text);
}

const ToolRegistrar exportCommand{
    {"export", "export FILE.cht (--gabc OUT.gabc --chant N | --mei OUT.mei [--chant N] |\n"
               "                 --volpiano OUT [--chant N] [--contour] |\n"
               "                 --cantus-csv OUT.csv [--chant N] | --midi OUT.mid [--chant N])",
     "writes a chant as a GABC score with NABC neumes, the chants as MEI 5 (neumes),\n"
     "as Volpiano, one line a chant (--contour: each syllable's note directions n, u, d, s),\n"
     "as a CSV file of the Cantus Database's columns, one row a chant, or as a Standard\n"
     "MIDI File, a track a chant",
     runExport, ToolApplication::Core}};

}  // namespace
}  // namespace chant::tool

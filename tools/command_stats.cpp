// chant-tool stats FILE.cht [--chant N]: counts of neume types (with their liquescent and
// quilisma forms), details, relative positions and lettered notes, as one line of JSON.
#include "tools/read_collection.h"
#include "tools/tool_command.h"

#include "analysis/statistics.h"
#include "catalogue/neume_catalogue.h"
#include "files/json_writer.h"
#include "model/vocabularies.h"

namespace chant::tool {
namespace {

// Adds the three counts of one neume type as keys of an object that the caller has opened and will
// close.
void writeTypeCount(JsonWriter& json, const NeumeTypeCount& count) {
    json.key(QLatin1String("count"))
        .value(count.count)
        .key(QLatin1String("liquescent"))
        .value(count.liquescent)
        .key(QLatin1String("quilisma"))
        .value(count.quilisma);
}

// Starts at index 1, so entry 0 of both arrays is never written; each other name becomes a key
// with its count.
void writeNamedCounts(JsonWriter& json, const std::array<const char*, 5>& names,
                      const std::array<qint64, 5>& counts) {
    json.beginObject();
    for (size_t i = 1; i < names.size(); ++i)
        json.key(QLatin1String(names[i])).value(counts[i]);
    json.endObject();
}

// Builds the command's single JSON object. chant and shortName are written only when a chant is
// given; the totals, type counts, details, note marks and relative positions are always written.
QByteArray statisticsJson(const ChantStatistics& s, const NeumeCatalogue& catalogue,
                          int chantNumber, const Chant* chant) {
    JsonWriter json;
    json.beginObject();
    if (chant)
        json.key(QLatin1String("chant"))
            .value(chantNumber)
            .key(QLatin1String("shortName"))
            .value(chant->shortName);
    json.key(QLatin1String("chants"))
        .value(s.chants)
        .key(QLatin1String("syllables"))
        .value(s.syllables)
        .key(QLatin1String("neumes"))
        .value(s.neumes)
        .key(QLatin1String("notes"))
        .value(s.notes)
        .key(QLatin1String("letteredNotes"))
        .value(s.letteredNotes);
    json.key(QLatin1String("neumeTypes")).beginArray();
    // Types are written from index 1 under their catalogue names. Index 0 holds the neumes without
    // a type, which are written apart as untypedNeumes below, with zeros when the list is empty.
    for (size_t t = 1; t < s.types.size(); ++t) {
        json.beginObject().key(QLatin1String("type")).value(
            catalogue.neumeName(static_cast<int>(t)));
        writeTypeCount(json, s.types[t]);
        json.endObject();
    }
    json.endArray();
    json.key(QLatin1String("untypedNeumes")).beginObject();
    writeTypeCount(json, s.types.empty() ? NeumeTypeCount{} : s.types[0]);
    json.endObject();
    json.key(QLatin1String("details"));
    writeNamedCounts(json, plainDetailNames(), s.plainDetails);
    json.key(QLatin1String("namedDetails")).beginArray();
    // For each type from 1, every detail the catalogue numbers 1 to detailCount(type) gives one
    // object, with the count from row t, entry k. A type with no details adds none.
    for (size_t t = 1; t < s.namedDetails.size(); ++t) {
        const int type = static_cast<int>(t);
        for (int k = 1; k <= catalogue.detailCount(type); ++k)
            json.beginObject()
                .key(QLatin1String("type"))
                .value(catalogue.neumeName(type))
                .key(QLatin1String("detail"))
                .value(catalogue.detailName(k, type))
                .key(QLatin1String("count"))
                .value(s.namedDetails[t][static_cast<size_t>(k)])
                .endObject();
    }
    json.endArray();
    json.key(QLatin1String("noteMarks"));
    writeNamedCounts(json, noteMarkNames(), s.noteMarks);
    json.key(QLatin1String("otherLengthTexts"))
        .value(s.freeTextDetails)
        .key(QLatin1String("unknownDetails"))
        .value(s.unknownDetails);
    json.key(QLatin1String("relPos")).beginObject();
    // Each relative position is keyed by its symbol, with index r turned into a position by
    // relPosAt.
    for (size_t r = 0; r < s.relPos.size(); ++r) {
        const QByteArray symbol = relPosSymbol(relPosAt(static_cast<int>(r))).toLatin1();
        json.key(QLatin1String(symbol)).value(s.relPos[r]);
    }
    json.endObject();
    json.key(QLatin1String("otherRelPos")).value(s.otherRelPos);
    json.endObject();
    return json.bytes();
}

// chantNumber stays 0 unless --chant is given, and takeChantNumber refuses numbers under 1, so 0
// means the whole file.
int runStats(ToolInvocation& call) {
    QString file;
    int chantNumber = 0;
    for (qsizetype i = 0; i < call.args.size(); ++i) {
        const QString& arg = call.args.at(i);
        if (arg == QLatin1String("--chant")) {
            if (!takeChantNumber(call, i, chantNumber))
                return kExitUsage;
        } else if (arg.startsWith(QLatin1Char('-')) && arg.size() > 1) {
            return call.usageError(QStringLiteral("unknown option \"%1\"").arg(arg));
        } else if (file.isEmpty()) {
            file = arg;
        } else {
            return call.usageError(QStringLiteral("stats takes one chant file"));
        }
    }
    if (file.isEmpty())
        return call.usageError(QStringLiteral("stats needs FILE.cht"));
    NeumeCatalogue catalogue;
    if (!call.loadCatalogue(catalogue))
        return kExitReadFailure;
    ChantStore store;
    // With --chant, only that chant is loaded and counted, and its number and shortName lead the
    // object; otherwise the whole collection is read and counted.
    if (chantNumber > 0) {
        if (const int status = call.loadChant(file, chantNumber, catalogue, store))
            return status;
        const Chant& chant = store.chant(chantNumber);
        call.outBytes(statisticsJson(chantStatistics(chant, catalogue), catalogue, chantNumber,
                                     &chant));
        return kExitSuccess;
    }
    if (const int status = readCollection(call, file, catalogue, store))
        return status;
    // Number 0 and a null chant leave the chant and shortName keys out.
    call.outBytes(statisticsJson(collectionStatistics(store, catalogue), catalogue, 0, nullptr));
    return kExitSuccess;
}

const ToolRegistrar statsCommand{
    {"stats", "stats FILE.cht [--chant N]",
     "counts neume types (with their liquescent and quilisma forms), details, relative\n"
     "      positions and lettered notes of the file or of chant N; one line of JSON",
     runStats, ToolApplication::Core}};

}  // namespace
}  // namespace chant::tool

// chant-tool search FILE.cht (--text T | --neumes "pes clivis" | --contour "+ + -" |
//                             --letters fgf [--transpose])
// Searches every chant of a file and prints one JSON object a match per line.
#include "tools/read_collection.h"
#include "tools/tool_command.h"

#include "analysis/search_index.h"
#include "catalogue/neume_catalogue.h"
#include "files/json_writer.h"

#include <optional>

namespace chant::tool {
namespace {

// The parsed command line: kind stays empty until one of the four search options is seen, query is
// the word after it, and transpose is accepted only together with Letters.
struct SearchOptions {
    QString file;
    std::optional<SearchKind> kind;
    QString query;
    bool transpose = false;
};

const char kNeedsOne[] = "search takes one of --text, --neumes, --contour, --letters";

// Walks the arguments once. The search option takes the word after it through takeOptionValue,
// which moves i past that word, and the one bare word becomes the file. The first problem prints a
// usage error and returns false. For example "a.cht --letters fgf --transpose" gives file a.cht,
// kind Letters, query fgf and transpose true.
bool parseOptions(const ToolInvocation& call, SearchOptions& options) {
    const QStringList& args = call.args;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        std::optional<SearchKind> kind;
        if (arg == QLatin1String("--text"))
            kind = SearchKind::Text;
        else if (arg == QLatin1String("--neumes"))
            kind = SearchKind::Neumes;
        else if (arg == QLatin1String("--contour"))
            kind = SearchKind::Contour;
        else if (arg == QLatin1String("--letters"))
            kind = SearchKind::Letters;
        if (kind) {
            // A second search option is refused even when it repeats the same kind, as in "--text
            // a --text b".
            if (options.kind) {
                call.usageError(QString::fromLatin1(kNeedsOne));
                return false;
            }
            options.kind = kind;
            if (!takeOptionValue(call, i, options.query))
                return false;
        } else if (arg == QLatin1String("--transpose")) {
            options.transpose = true;
        } else if (arg.startsWith(QLatin1Char('-')) && arg.size() > 1) {
            call.usageError(QStringLiteral("unknown option \"%1\"").arg(arg));
            return false;
        } else if (options.file.isEmpty()) {
            options.file = arg;
        } else {
            call.usageError(QStringLiteral("search takes one chant file"));
            return false;
        }
    }
    // These checks come after the loop, so the file and the options may stand in any order, with
    // --transpose before --letters included.
    if (options.file.isEmpty() || !options.kind) {
        call.usageError(QStringLiteral("search needs FILE.cht and one of --text, --neumes, "
                                       "--contour, --letters"));
        return false;
    }
    if (options.transpose && options.kind != SearchKind::Letters) {
        call.usageError(QStringLiteral("--transpose goes with --letters"));
        return false;
    }
    return true;
}

// Parses the query against the catalogue before reading the file, so a wrong query is refused
// without reading it; each hit in the whole store is then printed as one JSON object.
int runSearch(ToolInvocation& call) {
    SearchOptions options;
    if (!parseOptions(call, options))
        return kExitUsage;
    NeumeCatalogue catalogue;
    if (!call.loadCatalogue(catalogue))
        return kExitReadFailure;
    QString error;
    const std::optional<SearchQuery> query =
        parseSearchQuery(*options.kind, options.query, catalogue, options.transpose, &error);
    if (!query)
        return call.usageError(error);
    ChantStore store;
    // A nonzero status means the file could not be read, and it is returned as it is.
    if (const int status = readCollection(call, options.file, catalogue, store))
        return status;
    // syllable, neume and note come from the hit's first position; the excerpt is made from the
    // store and the query for this hit.
    for (const SearchHit& hit : SearchIndex(store).search(*query)) {
        JsonWriter json;
        json.beginObject()
            .key(QLatin1String("chant"))
            .value(hit.chant)
            .key(QLatin1String("shortName"))
            .value(store.chant(hit.chant).shortName)
            .key(QLatin1String("syllable"))
            .value(hit.first.syllable)
            .key(QLatin1String("neume"))
            .value(hit.first.neume)
            .key(QLatin1String("note"))
            .value(hit.first.note)
            .key(QLatin1String("excerpt"))
            .value(searchExcerpt(store, catalogue, *query, hit))
            .endObject();
        call.outBytes(json.bytes());
    }
    return kExitSuccess;
}

const ToolRegistrar searchCommand{
    {"search",
     "search FILE.cht (--text T | --neumes \"pes clivis\" | --contour \"+ + -\" |\n"
     "                 --letters fgf [--transpose])",
     "searches every chant and prints one JSON object a match per line: chant, shortName,\n"
     "      syllable, neume, note (0 where the query does not name one), excerpt",
     runSearch, ToolApplication::Core}};

}  // namespace
}  // namespace chant::tool

// libFuzzer target for the MEI reader. Any input must be either refused with a ReadError
// (file, line, what; short and printable) or read, every warning kept short and
// printable; what was read must export to MEI and read back to the same chants (the round
// trip is the oracle).
#include "catalogue/catalogue_loader.h"
#include "interchange/mei_reader.h"
#include "interchange/mei_table.h"
#include "interchange/mei_writer.h"

#include "safe_message.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace chant;

namespace {

struct Tables {
    NeumeCatalogue catalogue;
    MeiTable table;
};

const Tables& tables() {
    static const Tables instance = [] {
        Tables t;
        ReadError error;
        const bool ok =
            parseCatalogue("4,\"MiniNeumes\"\r\n\"punctum\",0,1,0,0,46,0,0,0,0,\"?\"\r\n"
                           "\"pes\",2,2,0,0,80,81,82,83,84,85,86,\"? +\"\r\n\"quadratus\",\"0 1\"\r\n"
                           "\"rotundus\",\"1 0\"\r\n\"torculus\",0,3,116,0,84,0,0,0,0,\"+ = -\"\r\n"
                           "\"clivis\",0,2,0,0,67,0,0,0,0,\"? -\"\r\n",
                           QStringLiteral("mini.dat"), t.catalogue, &error) &&
            parseMeiTable("type punctum punctum .\ntype pes pes curve=a tilt=n\n"
                          "type torculus torculus curve=a tilt=n .\ntype clivis clivis tilt=n\n"
                          "contour pes u\ncontour clivis d\ncontour torculus u d\n",
                          QStringLiteral("mini.mei"), t.table, &error);
        if (!ok) {
            std::fprintf(stderr, "%s\n", qPrintable(error.toString()));
            std::abort();
        }
        return t;
    }();
    return instance;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const Tables& t = tables();
    MeiImport imported;
    ReadError error;
    if (!importMei(bytes, QStringLiteral("fuzz.mei"), t.catalogue, t.table, imported, &error)) {
        if (!imported.chants.empty() || error.file.isEmpty() || error.what.isEmpty() ||
            !safeToPrint(error.what))
            std::abort();
        return 0;
    }
    if (imported.warnings.kept().size() > static_cast<size_t>(kKeptReaderMessages))
        std::abort();
    for (const ReaderMessage& w : imported.warnings.kept()) {
        if (w.line < 1 || !safeToPrint(w.text))
            std::abort();
    }
    std::vector<MeiChant> list;
    for (size_t i = 0; i < imported.chants.size(); ++i)
        list.push_back({static_cast<int>(i + 1), &imported.chants[i]});
    const MeiExport exported = exportMei(list, t.catalogue, t.table, QStringLiteral("fuzz"));
    MeiImport again;
    if (!importMei(exported.text, QStringLiteral("again.mei"), t.catalogue, t.table, again, &error))
        std::abort();
    // Texts with characters XML cannot hold come back as U+FFFD (the export says so).
    if (exported.warnings.isEmpty() && again.chants != imported.chants)
        std::abort();
    return 0;
}

// libFuzzer target for the GABC reader. Any input must be either refused with a ReadError
// (file, what) or read; what was read must export to GABC and MEI, and the GABC must read
// back to the same chant.
#include "catalogue/catalogue_loader.h"
#include "interchange/gabc_reader.h"
#include "interchange/gabc_writer.h"
#include "interchange/mei_writer.h"
#include "interchange/nabc_table.h"

#include <cstdint>
#include <cstdlib>

using namespace chant;

namespace {

struct Tables {
    NeumeCatalogue catalogue;
    NabcTable table;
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
            parseNabcTable("plain c lsc3\nplain ep -\ntype punctum pu plain ep none\n"
                           "type pes pe liquescent pe~ quilisma ql detail quadratus peS\n"
                           "type torculus to\ntype clivis cl liquescent cl~\n",
                           QStringLiteral("mini.nabc"), t.table, &error);
        if (!ok)
            std::abort();
        return t;
    }();
    return instance;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const Tables& t = tables();
    GabcImport imported;
    ReadError error;
    if (!importGabc(bytes, QStringLiteral("fuzz.gabc"), t.catalogue, t.table, imported, &error)) {
        if (!imported.chant.syllables.empty() || error.file.isEmpty() || error.what.isEmpty())
            std::abort();
        return 0;
    }
    exportMei({{1, &imported.chant}}, t.catalogue, QStringLiteral("fuzz"));
    const GabcExport exported = exportGabc(imported.chant, t.catalogue, t.table);
    GabcImport again;
    if (!importGabc(exported.text, QStringLiteral("again.gabc"), t.catalogue, t.table, again,
                    &error))
        std::abort();
    if (!(again.chant == imported.chant))
        std::abort();
    return 0;
}

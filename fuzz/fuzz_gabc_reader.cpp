// libFuzzer target for the GABC reader. Any input must be either refused with a ReadError
// (file, what) or read; what was read must export to GABC and MEI, and the GABC must read
// back to the same chant.
#include "catalogue/catalogue_loader.h"
#include "interchange/gabc_reader.h"
#include "interchange/gabc_text.h"
#include "interchange/gabc_writer.h"
#include "interchange/mei_table.h"
#include "interchange/mei_writer.h"
#include "interchange/nabc_table.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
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

// Names as a GABC header gives them back: a name that cannot be written as it is comes
// with a warning.
QString headerName(const QString& name) {
    return gabcHeaderLineValue(gabcHeaderValue(name) + QLatin1Char(';')).value_or(QString());
}

// Says on standard error where the chants differ, then stops.
[[noreturn]] void differ(const Chant& a, const Chant& b) {
    std::fprintf(stderr, "names \"%s\"/\"%s\" against \"%s\"/\"%s\"\n", qPrintable(a.fullName),
                 qPrintable(a.shortName), qPrintable(b.fullName), qPrintable(b.shortName));
    for (int s = 1; s <= std::min(a.syllableCount(), b.syllableCount()); ++s) {
        if (!(a.syllable(s) == b.syllable(s))) {
            std::fprintf(stderr, "syllable %d: \"%s\" %d%d against \"%s\" %d%d\n", s,
                         qPrintable(a.syllable(s).text), a.syllable(s).verse, a.syllable(s).phrase,
                         qPrintable(b.syllable(s).text), b.syllable(s).verse, b.syllable(s).phrase);
            break;
        }
    }
    std::abort();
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
    exportMei({{1, &imported.chant}}, t.catalogue, MeiTable(), QStringLiteral("fuzz"));
    const GabcExport exported = exportGabc(imported.chant, t.catalogue, t.table);
    GabcImport again;
    if (!importGabc(exported.text, QStringLiteral("again.gabc"), t.catalogue, t.table, again,
                    &error))
        std::abort();
    Chant expected = imported.chant;
    expected.fullName = headerName(expected.fullName);
    expected.shortName = headerName(expected.shortName);
    if (!(again.chant == expected))
        differ(expected, again.chant);
    return 0;
}

// libFuzzer target for the GABC reader with NABC. Any input must be either refused with a
// ReadError (file, what; every line of it short and printable) or read; what was read has
// a type for every neume and makes a chant file that reads back with no message; it must
// export to GABC and MEI, the GABC must read back to the same chant, and exporting that
// again must give the same score byte for byte (so every NABC descriptor kept comes back
// as it was).
#include "catalogue/catalogue_loader.h"
#include "files/chant_file.h"
#include "interchange/gabc_reader.h"
#include "interchange/gabc_text.h"
#include "interchange/gabc_writer.h"
#include "interchange/mei_table.h"
#include "interchange/mei_writer.h"
#include "interchange/nabc_table.h"

#include "safe_message.h"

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
                           "type torculus to\ntype clivis cl liquescent cl~\n"
                           "glyph st punctum\nglyph ni none\nglyph qi pes\n"
                           "modifier > liquescent\nmodifier ~ liquescent\nmodifier - ep\n"
                           "punctis - punctum\npunctis t punctum ep\npunctis x punctum liquescent\n"
                           "subpunctis pes 1 torculus\nprepunctis punctum 1 pes\n",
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
            const auto neumes = [](const Syllable& syllable) {
                QString out;
                for (const Neume& n : syllable.neumes) {
                    out += QStringLiteral("  type %1 liq %2 quil %3 detail %4:%5 intervals %6:\"%7\" notes")
                               .arg(n.typeIndex)
                               .arg(n.liquescent)
                               .arg(n.quilisma)
                               .arg(storedNumber(n.detailKind))
                               .arg(n.details.isText() ? n.details.toText()
                                                       : QString::number(n.details.toInt()))
                               .arg(storedNumber(n.intervalKind))
                               .arg(n.intervals);
                    for (const Note& note : n.notes)
                        out += QStringLiteral(" %1/%2/%3").arg(storedNumber(note.relPos)).arg(storedNumber(note.length)).arg(note.mark);
                    out += QLatin1Char('\n');
                }
                return out;
            };
            std::fprintf(stderr, "%s against\n%s", qPrintable(neumes(a.syllable(s))),
                         qPrintable(neumes(b.syllable(s))));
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
        for (const QString& line : error.toString().split(QLatin1Char('\n'))) {
            if (!safeToPrint(line))
                std::abort();
        }
        return 0;
    }
    for (const ReaderMessage& w : imported.warnings.kept()) {
        if (!safeToPrint(w.text))
            std::abort();
    }
    // A chant file with no neume the chant reader would refuse.
    for (const Syllable& s : imported.chant.syllables) {
        for (const Neume& n : s.neumes) {
            if (n.typeIndex == 0)
                std::abort();
        }
    }
    {
        std::vector<Chant> back;
        bool messages = false;
        if (!parseChants(serializeChants({imported.chant}, t.catalogue), QStringLiteral("x.cht"),
                         t.catalogue, back, [&](const ReaderMessage&) { messages = true; },
                         &error) ||
            messages)
            std::abort();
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
    // The body (names may be normalized once, as headerName says) is the same byte for byte.
    const auto body = [](const QByteArray& score) { return score.mid(score.indexOf("\n%%\n")); };
    if (const QByteArray twice = exportGabc(again.chant, t.catalogue, t.table).text;
        body(twice) != body(exported.text)) {
        std::fprintf(stderr, "exported again differs:\n%s\n---\n%s\n", exported.text.constData(),
                     twice.constData());
        std::abort();
    }
    return 0;
}

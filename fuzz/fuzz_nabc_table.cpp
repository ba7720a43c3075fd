// libFuzzer target for the NABC table reader. Any input must be either refused with a
// ReadError (file, what; short and printable), leaving the table as it was, or read into
// a table whose glyphs are canonical and found again by their forms. A table read is then
// used as the GABC export and import use it: a chant of every type and form written with
// it must read back as the same chant (the round trip is the oracle).
#include "catalogue/catalogue_loader.h"
#include "interchange/gabc_reader.h"
#include "interchange/gabc_writer.h"
#include "interchange/nabc_descriptor.h"
#include "interchange/nabc_table.h"
#include "model/vocabularies.h"

#include "safe_message.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace chant;

namespace {

const NeumeCatalogue& catalogue() {
    static const NeumeCatalogue instance = [] {
        NeumeCatalogue c;
        ReadError error;
        if (!parseCatalogue("4,\"MiniNeumes\"\r\n\"punctum\",0,1,0,0,46,0,0,0,0,\"?\"\r\n"
                            "\"pes\",2,2,0,0,80,81,82,83,84,85,86,\"? +\"\r\n\"quadratus\",\"0 1\"\r\n"
                            "\"rotundus\",\"1 0\"\r\n\"torculus\",0,3,116,0,84,0,0,0,0,\"+ = -\"\r\n"
                            "\"clivis\",0,2,0,0,67,0,0,0,0,\"? -\"\r\n",
                            QStringLiteral("mini.dat"), c, &error))
            std::abort();
        return c;
    }();
    return instance;
}

// A syllable for each type of the catalogue, plain, liquescent, with quilisma and with
// each of its details.
const Chant& everyForm() {
    static const Chant instance = [] {
        const NeumeCatalogue& c = catalogue();
        Chant chant;
        chant.fullName = chant.shortName = QStringLiteral("Every form");
        for (int t = 1; t <= c.neumeTypeCount; ++t) {
            for (int form = 0; form < 3 + c.detailCount(t); ++form) {
                Syllable s = blankSyllable();
                s.text = QStringLiteral("s%1").arg(chant.syllables.size() + 1);
                Neume n = c.neumeTemplate(t);
                n.typeIndex = static_cast<qint16>(t);
                for (Note& note : n.notes) {
                    if (vocabularyIndex(note.relPos) < 0)
                        note.relPos = RelPos::Unknown;
                }
                n.liquescent = form == 1;
                n.quilisma = form == 2;
                if (form >= 3)
                    n.details = TaggedValue::integer(static_cast<qint16>(form - 3 + 5));
                s.neumes.push_back(n);
                chant.syllables.push_back(s);
            }
        }
        chant.syllables.front().verse = chant.syllables.front().phrase = true;
        return chant;
    }();
    return instance;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    NabcTable table;
    if (!parseNabcTable("type kept vi\n", QStringLiteral("kept.nabc"), table, nullptr))
        std::abort();
    ReadError error;
    if (!parseNabcTable(bytes, QStringLiteral("fuzz.nabc"), table, &error)) {
        if (error.file != QStringLiteral("fuzz.nabc") || error.what.isEmpty() || error.line < 0 ||
            !safeToPrint(error.what) || !table.glyphsOf(QStringLiteral("kept")))
            std::abort();
        return 0;
    }
    if (table.isEmpty())
        std::abort();
    for (const NabcTypeGlyphs& type : table.types()) {
        QString key;
        if (type.typeName.isEmpty() || type.line < 1 || table.glyphsOf(type.typeName) != &type ||
            !canonicalNabc(type.plain, key, nullptr) || key != type.plain)
            std::abort();
        bool found = false;
        for (const NabcForm& form : table.formsOf(type.plain))
            found = found || (form.typeName == type.typeName &&
                              form.variant == NabcForm::Variant::Plain);
        if (!found)
            std::abort();
    }
    for (const QString& line : nabcTypesMissingFrom(table, catalogue())) {
        if (!safeToPrint(line))
            std::abort();
    }
    const GabcExport exported = exportGabc(everyForm(), catalogue(), table);
    GabcImport again;
    if (!importGabc(exported.text, QStringLiteral("again.gabc"), catalogue(), table, again,
                    &error)) {
        std::fprintf(stderr, "%s\n%s\n", exported.text.constData(), qPrintable(error.toString()));
        std::abort();
    }
    if (!(again.chant == everyForm())) {
        std::fprintf(stderr, "%s\n", exported.text.constData());
        std::abort();
    }
    return 0;
}

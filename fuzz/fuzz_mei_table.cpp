// libFuzzer target for the MEI table reader. Any input must be either refused with a
// ReadError (file, line, what; short and printable), leaving the table as it was, or read
// into a table whose types are found again by name and by MEI value. A table read is then
// used as the MEI export and import use it: a chant of every type and form written with it
// must read back (the round trip is the oracle).
#include "catalogue/catalogue_loader.h"
#include "interchange/mei_reader.h"
#include "interchange/mei_table.h"
#include "interchange/mei_writer.h"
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
// each of its details; every note a letter and a relative position MEI can hold.
const Chant& everyForm() {
    static const Chant instance = [] {
        const NeumeCatalogue& c = catalogue();
        Chant chant;
        chant.fullName = QStringLiteral("Every form");
        chant.shortName = QStringLiteral("forms");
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
    MeiTable table;
    if (!parseMeiTable("type kept kept .\n", QStringLiteral("kept.mei"), table, nullptr))
        std::abort();
    ReadError error;
    if (!parseMeiTable(bytes, QStringLiteral("fuzz.mei"), table, &error)) {
        if (error.file != QStringLiteral("fuzz.mei") || error.what.isEmpty() || error.line < 1 ||
            !safeToPrint(error.what) || !table.formOf(QStringLiteral("kept")))
            std::abort();
        return 0;
    }
    for (const MeiTypeForm& form : table.types()) {
        if (form.line < 1 || table.formOf(form.typeName) != &form ||
            (!form.meiType.isEmpty() && table.formOfMeiType(form.meiType) != &form))
            std::abort();
    }
    const MeiExport exported = exportMei({{1, &everyForm()}}, catalogue(), table,
                                         QStringLiteral("fuzz"));
    MeiImport again;
    if (!importMei(exported.text, QStringLiteral("again.mei"), catalogue(), table, again,
                   &error)) {
        std::fprintf(stderr, "%s\n%s\n", exported.text.constData(), qPrintable(error.toString()));
        std::abort();
    }
    if (again.chants.size() != 1 || (exported.warnings.isEmpty() && again.chants[0] != everyForm())) {
        std::fprintf(stderr, "%s\n", exported.text.constData());
        std::abort();
    }
    return 0;
}

/*
 * Counts what a chant or a filtered collection holds. chantStatistics and collectionStatistics
 * size the per-type tables from the catalogue, then addChant walks each syllable, neume and note
 * and adds into one ChantStatistics. statisticsRows flattens those counts into section, name and
 * count rows in a fixed order, naming types, details and relative positions from the catalogue.
 * statisticsCsv writes the rows, prefixing fields a spreadsheet would read as formulas.
 */
#include "analysis/statistics.h"

#include "catalogue/neume_catalogue.h"
#include "details/details_form.h"
#include "model/pitch_letters.h"
#include "model/vocabularies.h"

namespace chant {

namespace {

// One entry per type number 0..neumeTypeCount, so 12 types give 13 entries; a negative count is
// taken as zero, leaving just entry 0 for untyped neumes.
void sizeFor(ChantStatistics& s, const NeumeCatalogue& catalogue) {
    const size_t types = static_cast<size_t>(maxOf(catalogue.neumeTypeCount, qint16(0))) + 1;
    s.types.resize(types);
    s.namedDetails.resize(types);
}

void countDetails(const Neume& neume, const NeumeCatalogue& catalogue, ChantStatistics& s) {
    switch (neume.detailKind) {
    case DetailKind::Code: {
        // Codes 1 to 4 are the plain details (c, t, ep, long); 5 and up name the type's own
        // details, code 5 being its detail 1. Codes of 0 or below are not counted.
        const int code = neume.details.toInt();
        if (code >= 1 && code <= 4) {
            ++s.plainDetails[static_cast<size_t>(code)];
        } else if (code >= 5) {
            // Code 7, for example, is detail 3. It counts as named only when the neume's type is
            // in the catalogue and has at least 3 details; otherwise it counts as unknown.
            const int k = code - 4;
            if (catalogue.hasType(neume.typeIndex) && k <= catalogue.detailCount(neume.typeIndex))
                ++s.namedDetails[static_cast<size_t>(neume.typeIndex)][static_cast<size_t>(k)];
            else
                ++s.unknownDetails;
        }
        break;
    }
    case DetailKind::NoteString: {
        const auto marks = marksFromDetailString(neume.details.toText());
        // Marks are read per note up to the dialog's column count, so notes beyond the columns or
        // beyond the neume's own count are not counted. noteMarks uses the same 1..4 order as
        // noteMarkNames().
        for (int j = 1; j <= DetailsForm::kColumns && j <= neume.noteCount(); ++j) {
            switch (marks[static_cast<size_t>(j)]) {
            case NoteMark::C:
                ++s.noteMarks[1];
                break;
            case NoteMark::T:
                ++s.noteMarks[2];
                break;
            case NoteMark::Epi:
                ++s.noteMarks[3];
                break;
            case NoteMark::Long:
                ++s.noteMarks[4];
                break;
            case NoteMark::None:
            case NoteMark::Blank:
                break;
            }
        }
        break;
    }
    // Any other detail kind counts as free text only when it holds something besides whitespace.
    default:
        if (!neume.details.toText().trimmed().isEmpty())
            ++s.freeTextDetails;
        break;
    }
}

void addChant(const Chant& chant, const NeumeCatalogue& catalogue, ChantStatistics& s) {
    ++s.chants;
    s.syllables += chant.syllableCount();
    for (const Syllable& syllable : chant.syllables) {
        s.neumes += syllable.neumeCount();
        for (const Neume& neume : syllable.neumes) {
            // Neumes whose type index the catalogue does not have are counted in entry 0, together
            // with the untyped ones.
            const size_t type = catalogue.hasType(neume.typeIndex)
                                    ? static_cast<size_t>(neume.typeIndex)
                                    : 0;
            NeumeTypeCount& count = s.types[type];
            ++count.count;
            count.liquescent += neume.liquescent ? 1 : 0;
            count.quilisma += neume.quilisma ? 1 : 0;
            countDetails(neume, catalogue, s);
            s.notes += neume.noteCount();
            for (const Note& note : neume.notes) {
                // A note counts as lettered when its mark has a pitch step. Relative positions
                // outside the vocabulary are counted in otherRelPos.
                if (pitchStep(note.mark))
                    ++s.letteredNotes;
                if (const int r = vocabularyIndex(note.relPos); r >= 0)
                    ++s.relPos[static_cast<size_t>(r)];
                else
                    ++s.otherRelPos;
            }
        }
    }
}

// A spreadsheet takes a cell that begins with one of these for a formula, and a formula
// from a shared catalogue's names could fetch or run things. The contour symbols ("+",
// "--", "?+", ".5-", "=") are left as they are: they hold nothing a formula could use.
bool readAsFormula(const QString& text) {
    // The first characters a spreadsheet may read as a formula, tab and carriage return included.
    static const QString kFormulaStarts = QStringLiteral("=+-@\t\r");
    static const QString kSymbolCharacters = QStringLiteral("+-=?.5");
    if (text.isEmpty() || !kFormulaStarts.contains(text.front()))
        return false;
    // A text made only of contour-symbol characters, such as "--" or ".5-", is left as it is. Any
    // other character, as in "=A1", makes it count as a formula.
    for (const QChar c : text)
        if (!kSymbolCharacters.contains(c))
            return true;
    return false;
}

QByteArray csvField(const QString& text) {
    // The apostrophe makes a spreadsheet show the cell as the text it is.
    QByteArray bytes = (readAsFormula(text) ? QStringLiteral("'") + text : text).toUtf8();
    // Standard CSV quoting, applied after any apostrophe: inner quotes are doubled and the field
    // is wrapped, so a"b becomes "a""b".
    if (bytes.contains(',') || bytes.contains('"') || bytes.contains('\n') ||
        bytes.contains('\r')) {
        bytes.replace("\"", "\"\"");
        bytes = '"' + bytes + '"';
    }
    return bytes;
}

}  // namespace

ChantStatistics chantStatistics(const Chant& chant, const NeumeCatalogue& catalogue) {
    ChantStatistics s;
    sizeFor(s, catalogue);
    addChant(chant, catalogue, s);
    return s;
}

ChantStatistics collectionStatistics(const ChantStore& store, const NeumeCatalogue& catalogue,
                                     const PropertyFilter& filter) {
    ChantStatistics s;
    sizeFor(s, catalogue);
    for (const Chant& chant : store.chants) {
        if (filter.keeps(chant))
            addChant(chant, catalogue, s);
    }
    return s;
}

const std::array<const char*, 5>& plainDetailNames() {
    static const std::array<const char*, 5> names{"", "c", "t", "ep", "long"};
    return names;
}

const std::array<const char*, 5>& noteMarkNames() {
    static const std::array<const char*, 5> names{"", "c", "t", "epi", "long"};
    return names;
}

std::vector<StatisticsRow> statisticsRows(const ChantStatistics& s,
                                          const NeumeCatalogue& catalogue) {
    std::vector<StatisticsRow> rows;
    auto add = [&rows](const char* section, const QString& name, qint64 count) {
        rows.push_back({QString::fromLatin1(section), name, count});
    };
    add("totals", QStringLiteral("chants"), s.chants);
    add("totals", QStringLiteral("syllables"), s.syllables);
    add("totals", QStringLiteral("neumes"), s.neumes);
    add("totals", QStringLiteral("notes"), s.notes);
    add("totals", QStringLiteral("lettered notes"), s.letteredNotes);
    // Entry 0 (untyped or unknown types) is reported as "(no type)" after the catalogue's types in
    // each of the three sections. It is all zeros when types is empty.
    const NeumeTypeCount none = s.types.empty() ? NeumeTypeCount{} : s.types[0];
    for (size_t t = 1; t < s.types.size(); ++t)
        add("neume type", catalogue.neumeName(static_cast<int>(t)), s.types[t].count);
    add("neume type", QStringLiteral("(no type)"), none.count);
    for (size_t t = 1; t < s.types.size(); ++t)
        add("liquescent", catalogue.neumeName(static_cast<int>(t)), s.types[t].liquescent);
    add("liquescent", QStringLiteral("(no type)"), none.liquescent);
    for (size_t t = 1; t < s.types.size(); ++t)
        add("quilisma", catalogue.neumeName(static_cast<int>(t)), s.types[t].quilisma);
    add("quilisma", QStringLiteral("(no type)"), none.quilisma);
    for (size_t d = 1; d < plainDetailNames().size(); ++d)
        add("detail", QString::fromLatin1(plainDetailNames()[d]), s.plainDetails[d]);
    add("detail", QStringLiteral("(other length text)"), s.freeTextDetails);
    add("detail", QStringLiteral("(unknown named detail)"), s.unknownDetails);
    // Every named detail of every type gets a row even when its count is zero. The row name is the
    // type name, a space, then the detail name.
    for (size_t t = 1; t < s.namedDetails.size(); ++t) {
        const int type = static_cast<int>(t);
        for (int k = 1; k <= catalogue.detailCount(type); ++k)
            add("named detail", catalogue.neumeName(type) + QLatin1Char(' ') +
                                    catalogue.detailName(k, type),
                s.namedDetails[t][static_cast<size_t>(k)]);
    }
    for (size_t d = 1; d < noteMarkNames().size(); ++d)
        add("note mark", QString::fromLatin1(noteMarkNames()[d]), s.noteMarks[d]);
    // One row per relative position, named by its symbol, in the order of relPosNames().
    for (size_t r = 0; r < s.relPos.size(); ++r)
        add("relative position", relPosSymbol(relPosAt(static_cast<int>(r))), s.relPos[r]);
    add("relative position", QStringLiteral("(other)"), s.otherRelPos);
    return rows;
}

QByteArray statisticsCsv(const std::vector<StatisticsRow>& rows) {
    // Every line ends in CR LF, the header included. Counts are written as plain numbers and are
    // never quoted.
    QByteArray csv = "section,name,count\r\n";
    for (const StatisticsRow& row : rows)
        csv += csvField(row.section) + ',' + csvField(row.name) + ',' +
               QByteArray::number(row.count) + "\r\n";
    return csv;
}

}  // namespace chant

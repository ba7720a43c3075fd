/*
 * Turns chants into CSV text with a fixed header row and one row per chant. exportCantusCsv walks
 * kCantusColumns once for the header and once for each chant. Each cell comes from a property
 * field, a running count per siglum and folio, the words built by wordsOfChant, or the chant's own
 * line of the Volpiano export. Every cell then goes through cantusCell, which puts an apostrophe
 * before formula-like text and quotes the cell where needed. The cells given an apostrophe are
 * counted for one closing warning, and warnings from the Volpiano writer are gathered without
 * repeats.
 */
#include "interchange/cantus_csv_writer.h"

#include "interchange/volpiano_writer.h"

#include <QCoreApplication>

#include <map>
#include <utility>

namespace chant {

namespace {

// Gives tr() the context chant::CantusCsv for the apostrophe warning written at the end of
// exportCantusCsv.
struct CantusCsvTexts {
    Q_DECLARE_TR_FUNCTIONS(chant::CantusCsv)
};

// The columns, in their order, and the field each comes from (the others are made).
enum class CantusColumn { Field, Sequence, Incipit, FullText, Volpiano };
struct CantusColumnInfo {
    const char* name;
    CantusColumn kind;
    PropertyField field;
};
// The order of these entries is the column order of both the header and every row; the field
// member is read only for Field columns.
constexpr CantusColumnInfo kCantusColumns[] = {
    {"siglum", CantusColumn::Field, PropertyField::Siglum},
    {"folio", CantusColumn::Field, PropertyField::Folio},
    {"sequence", CantusColumn::Sequence, PropertyField::Siglum},
    {"incipit", CantusColumn::Incipit, PropertyField::Siglum},
    {"feast", CantusColumn::Field, PropertyField::Feast},
    {"office", CantusColumn::Field, PropertyField::Office},
    {"genre", CantusColumn::Field, PropertyField::Genre},
    {"position", CantusColumn::Field, PropertyField::Position},
    {"cantus_id", CantusColumn::Field, PropertyField::CantusId},
    {"mode", CantusColumn::Field, PropertyField::Mode},
    {"finalis", CantusColumn::Field, PropertyField::Finalis},
    {"differentia", CantusColumn::Field, PropertyField::Differentia},
    {"fulltext", CantusColumn::FullText, PropertyField::Siglum},
    {"volpiano", CantusColumn::Volpiano, PropertyField::Siglum},
};

// An empty text never counts. A leading tab or CR counts as well as the four formula signs.
bool takenForFormula(const QString& text) {
    static const QString kFormulaStarts = QStringLiteral("=+-@\t\r");
    return !text.isEmpty() && kFormulaStarts.contains(text.front());
}

// The apostrophe goes in before quoting, so "=1+1" becomes '=1+1 and counts once in guarded.
// Quoting is decided on the UTF-8 bytes and doubles inner quotes before wrapping, so a"b,c is
// written as "a""b,c".
QByteArray cantusCell(const QString& text, qint64& guarded) {
    QString shown = text;
    if (takenForFormula(text)) {
        shown.prepend(QLatin1Char('\''));
        ++guarded;
    }
    QByteArray bytes = shown.toUtf8();
    if (bytes.contains(',') || bytes.contains('"') || bytes.contains('\n') ||
        bytes.contains('\r')) {
        bytes.replace("\"", "\"\"");
        bytes = '"' + bytes + '"';
    }
    return bytes;
}

// The words of a chant's text, and where its first phrase ends (a word count).
std::pair<QStringList, qsizetype> wordsOfChant(const Chant& chant) {
    QStringList words;
    qsizetype firstPhrase = -1;
    QString word;
    // Only a non-empty word is appended, so boundaries that meet, such as a trailing space
    // followed by a phrase start, add no blank words.
    const auto endWord = [&] {
        if (!word.isEmpty())
            words.append(word);
        word.clear();
    };
    const auto& syllables = chant.syllables;
    for (size_t s = 0; s < syllables.size(); ++s) {
        const Syllable& syllable = syllables[s];
        // A phrase or verse flag on the first syllable is not a boundary. The first such flag
        // later on records how many words came before it; for example, four syllables making
        // "Alleluia" and then a phrase start give 1.
        if (s > 0 && (syllable.phrase || syllable.verse)) {
            endWord();
            if (firstPhrase < 0)
                firstPhrase = words.size();
        }
        QString text = syllable.text;
        // A leading space closes the word built so far before this syllable's text joins anything.
        if (!text.isEmpty() && text.front().isSpace())
            endWord();
        // The trailing space is checked before simplified() strips it, since it decides whether
        // the last word stays open for the next syllable.
        const bool endsWithSpace = !text.isEmpty() && text.back().isSpace();
        text = text.simplified();
        // A lone "-" is not treated as a joining hyphen and stays as text.
        const bool hyphen = text.endsWith(QLatin1Char('-')) && text.size() > 1;
        if (hyphen)
            text.chop(1);
        // Spaces inside a syllable's text part its words too.
        const QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // The first part continues any word left open by the previous syllable; each later part
        // starts a new word.
        for (qsizetype i = 0; i < parts.size(); ++i) {
            if (i > 0)
                endWord();
            word += parts[i];
        }
        if (endsWithSpace)
            endWord();
    }
    endWord();
    // With no phrase or verse boundary after the first syllable, the first phrase is the whole
    // text.
    return {words, firstPhrase < 0 ? words.size() : firstPhrase};
}

}  // namespace

QString chantFullText(const Chant& chant) { return wordsOfChant(chant).first.join(QLatin1Char(' ')); }

QString chantIncipit(const Chant& chant) {
    const auto [words, firstPhrase] = wordsOfChant(chant);
    // Takes the smallest of 4, the first phrase's word count and the number of words. For example,
    // 6 words with the first phrase ending after 2 give 2 words. A first phrase of 0 words falls
    // back to the word count, so up to 4.
    return words.mid(0, std::min<qsizetype>({qsizetype(4), firstPhrase > 0 ? firstPhrase : words.size(), words.size()}))
        .join(QLatin1Char(' '));
}

CantusCsvExport exportCantusCsv(const std::vector<const Chant*>& chants) {
    CantusCsvExport result;
    QByteArray& out = result.text;
    for (const CantusColumnInfo& column : kCantusColumns) {
        // A comma goes before every column but the first, found by comparing the entry's address
        // with the start of the array.
        if (&column != kCantusColumns)
            out += ',';
        out += column.name;
    }
    out += "\r\n";
    // Rows are counted per (siglum, folio) pair, and the pre-increment makes the first 1. Two
    // chants of one siglum on folio 12r get 1 and 2; a chant of another siglum on 12r gets 1. An
    // empty siglum is a key of its own.
    std::map<std::pair<QString, QString>, int> sequences;
    qint64 guarded = 0;
    for (const Chant* chant : chants) {
        const ChantProperties& p = chant->properties;
        bool first = true;
        for (const CantusColumnInfo& column : kCantusColumns) {
            if (!first)
                out += ',';
            first = false;
            QString cell;
            switch (column.kind) {
            case CantusColumn::Field:
                cell = p.value(column.field);
                break;
            case CantusColumn::Sequence:
                if (const QString folio = p.value(PropertyField::Folio); !folio.isEmpty())
                    cell = QString::number(
                        ++sequences[{p.value(PropertyField::Siglum), folio}]);
                break;
            case CantusColumn::Incipit:
                cell = chantIncipit(*chant);
                break;
            case CantusColumn::FullText:
                cell = chantFullText(*chant);
                break;
            case CantusColumn::Volpiano: {
                VolpianoExport line = exportVolpiano({chant});
                // Drops the last byte of the one-chant export, which is taken to be its line end.
                line.text.chop(1);  // its line end
                cell = QString::fromUtf8(line.text);
                // A warning that several chants give is listed only once.
                for (const QString& warning : line.warnings) {
                    if (!result.warnings.contains(warning))
                        result.warnings.append(warning);
                }
                break;
            }
            }
            out += cantusCell(cell, guarded);
        }
        out += "\r\n";
    }
    if (guarded > 0)
        result.warnings.append(
            guarded == 1
                ? CantusCsvTexts::tr("1 cell that a spreadsheet would take for a formula is "
                                     "written with an apostrophe before it")
                : CantusCsvTexts::tr("%1 cells that a spreadsheet would take for a formula are "
                                     "written with an apostrophe before them")
                      .arg(guarded));
    return result;
}

}  // namespace chant

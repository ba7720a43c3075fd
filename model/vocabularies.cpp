/*
 * Keeps the symbol and length lists as function-local statics built once, maps positions and
 * lengths to and from them by index, and makes the blank records. A position or length outside a
 * list gives an empty string or nothing rather than indexing past it.
 */
#include "model/vocabularies.h"

#include <iterator>

namespace chant {

const QStringList& relPosNames() {
    static const QStringList names{"?", "+", "?+", "=", "?-", "-", "++", "--", ".5+", ".5-"};
    return names;
}

const QStringList& lengthNames() {
    static const QStringList names{"Normal", "Long", "Short"};
    return names;
}

NoteLength plainDetailLength(int d) {
    // Indexed by plain detail number: d = 1 gives Short, d = 3 gives Long, and a negative d or one
    // of 5 or more gives Normal.
    static constexpr NoteLength lengths[] = {NoteLength::Normal, NoteLength::Short,
                                             NoteLength::Long, NoteLength::Long,
                                             NoteLength::Long};
    return d >= 0 && d < int(std::size(lengths)) ? lengths[d] : NoteLength::Normal;
}

QString relPosSymbol(RelPos relPos) {
    const int i = vocabularyIndex(relPos);
    return i >= 0 ? relPosNames().at(i) : QString();
}

QString lengthWord(NoteLength length) {
    const int i = vocabularyIndex(length);
    return i >= 0 ? lengthNames().at(i) : QString();
}

std::optional<RelPos> relPosOfSymbol(const QString& symbol) {
    // The match is exact, so " +" or ".5 +" finds nothing.
    const qsizetype i = relPosNames().indexOf(symbol);
    return i >= 0 ? std::optional(relPosAt(int(i))) : std::nullopt;
}

std::optional<NoteLength> lengthOfWord(const QString& word) {
    const qsizetype i = lengthNames().indexOf(word);
    return i >= 0 ? std::optional(noteLengthAt(int(i))) : std::nullopt;
}

qint16 tablookup(const QStringList& table, const QString& val) {
    for (qsizetype i = 0; i < table.size(); ++i) {
        if (table.at(i) == val)
            return static_cast<qint16>(i);
    }
    return -1;
}

Note blankNote() { return Note{}; }

Neume blankNeume() {
    Neume n;
    // Details start as integer 0 rather than empty; the two compare equal, but isInteger() tells
    // them apart.
    n.details = TaggedValue::integer(0);
    return n;
}

Syllable blankSyllable() { return Syllable{}; }

Chant blankChant() {
    Chant c;
    Syllable first = blankSyllable();
    first.verse = true;
    first.phrase = true;
    c.syllables.push_back(first);
    return c;
}

}  // namespace chant

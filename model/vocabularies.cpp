#include "model/vocabularies.h"

namespace chant {

const QStringList& relPosNames() {
    static const QStringList names{"?", "+", "?+", "=", "?-", "-", "++", "--", ".5+", ".5-"};
    return names;
}

const QStringList& lengthNames() {
    static const QStringList names{"Normal", "Long", "Short"};
    return names;
}

const QStringList& detailLengthNames() {
    static const QStringList names{"Normal", "Short", "Long", "Long", "Long"};
    return names;
}

QString relPosSymbol(int relPos) {
    return (relPos >= 0 && relPos < relPosNames().size()) ? relPosNames().at(relPos)
                                                          : QString();
}

QString lengthWord(int length) {
    return (length >= 0 && length < lengthNames().size()) ? lengthNames().at(length)
                                                          : QString();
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

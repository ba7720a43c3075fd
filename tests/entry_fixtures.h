// A small catalogue, small chants and an editing context for the tests of the data-entry
// commands and the details dialog.
#pragma once

#include "catalogue/neume_catalogue.h"
#include "entry/commands.h"
#include "entry/edit_context.h"
#include "model/records.h"
#include "model/vocabularies.h"
#include "support/scripted_prompter.h"

#include <QString>
#include <QStringList>
#include <QMetaType>

#include <array>
#include <initializer_list>
#include <vector>

namespace entrytest {

using chant::Chant;
using chant::Neume;
using chant::Note;
using chant::Syllable;

inline chant::RelPos rel(const char* symbol) {
    return chant::relPosOfSymbol(QString::fromLatin1(symbol)).value();
}
inline chant::NoteLength len(const char* word) {
    return chant::lengthOfWord(QString::fromLatin1(word)).value();
}

// A neume of type t whose notes have the given relative-position symbols.
inline Neume neumeOf(int t, std::initializer_list<const char*> symbols) {
    Neume n = chant::blankNeume();
    n.typeIndex = static_cast<qint16>(t);
    for (const char* symbol : symbols) {
        Note note;
        note.relPos = rel(symbol);
        n.notes.push_back(note);
    }
    return n;
}

// Types of the test catalogue.
enum Type : qint16 {
    Punctum = 1,   // one note "?"
    Virga,         // one note "?"
    Gravis,        // one note "?"
    ClimacusA,     // "climacusA": three notes "?", "-", "-"
    Scandicus,     // three notes "?", "+", "+"
    Pes,           // two notes "?", "+"; named details "alpha", "beta"
    Torculus,      // three notes; named detail "long3" with pattern Long, Short, Long
    TypeCount = Torculus
};

inline chant::NeumeCatalogue entryCatalogue() {
    chant::NeumeCatalogue cat;
    cat.reset(TypeCount);
    const QStringList names{"",          "punctum",   "virga", "gravis",
                            "climacusA", "scandicus", "pes",   "torculus"};
    const std::vector<std::vector<const char*>> notes{
        {}, {"?"}, {"?"}, {"?"}, {"?", "-", "-"}, {"?", "+", "+"}, {"?", "+"}, {"?", "+", "-"}};
    for (int t = 1; t <= TypeCount; ++t) {
        cat.neumeNames[t] = names[t];
        Neume n = chant::blankNeume();
        n.typeIndex = static_cast<qint16>(t);
        for (const char* symbol : notes[static_cast<size_t>(t)]) {
            Note note;
            note.relPos = rel(symbol);
            n.notes.push_back(note);
        }
        cat.neumeTemplates[static_cast<size_t>(t)] = n;
    }
    cat.detailCounts[Pes] = 2;
    cat.detailNames[Pes][1] = QStringLiteral("alpha");
    cat.detailNames[Pes][2] = QStringLiteral("beta");
    cat.detailPatterns[Pes][0] = {len("Long"), len("Long")};
    cat.detailPatterns[Pes][1] = {len("Short"), len("Long")};
    cat.detailCounts[Torculus] = 1;
    cat.detailNames[Torculus][1] = QStringLiteral("long3");
    cat.detailPatterns[Torculus][0] = {len("Long"), len("Short"), len("Long")};
    return cat;
}

// A chant of `count` syllables with texts "s1", "s2", ... and no neumes; the verse flag
// is set on the syllables listed.
inline Chant chantOf(int count, std::initializer_list<int> verses = {}) {
    Chant c;
    c.shortName = QStringLiteral("test");
    for (int s = 1; s <= count; ++s) {
        Syllable y;
        y.text = QStringLiteral("s%1").arg(s);
        c.syllables.push_back(y);
    }
    for (int s : verses)
        c.syllable(s).verse = true;
    return c;
}

// A chant store with one current chant, the column state, the catalogue and a scripted
// prompter, tied together in an editing context.
struct Editing {
    chant::ChantStore store;
    chant::ColumnState columns;
    chant::NeumeCatalogue catalogue = entryCatalogue();
    chanttest::ScriptedPrompter prompter;
    chant::EditContext ctx{store, columns, catalogue, prompter};

    explicit Editing(const Chant& chant) {
        store.chants.push_back(chant);
        store.currentChant = 1;
    }
    Editing() = default;

    Chant& chant() { return store.chant(store.currentChant); }
    Syllable& syllable(int s) { return chant().syllable(s); }
};

// Sets a window to show first, first + 1, ... with column `slot` selected.
inline void setWindow(chant::ColumnWindow& at, qint16& slotRef, int first, int slot) {
    for (int k = 1; k <= chant::kColumnCount; ++k)
        at[k] = static_cast<qint16>(first + k - 1);
    slotRef = static_cast<qint16>(slot);
}

inline QList<int> windowOf(const chant::ColumnWindow& at) {
    return {at[1], at[2], at[3], at[4], at[5]};
}

}  // namespace entrytest

Q_DECLARE_METATYPE(chant::Refresh)
Q_DECLARE_METATYPE(chant::FocusTarget)

// The fixed vocabularies of note symbols and length words, the length words of the
// plain details, and the blank records from which new elements are made.
#pragma once

#include "model/records.h"

#include <QStringList>

#include <optional>

namespace chant {

// Symbols of the ten relative positions, in the order of RelPos (Unknown..HalfDown):
// "?", "+", "?+", "=", "?-", "-", "++", "--", ".5+", ".5-".
const QStringList& relPosNames();
// Words of the three note lengths, in the order of NoteLength: "Normal", "Long", "Short".
const QStringList& lengthNames();
// The length that plain detail d (0 none, 1 c, 2 t, 3 ep, 4 long) gives every note:
// Normal, Short, Long, Long, Long. Normal for any other d.
NoteLength plainDetailLength(int d);

// The symbol of a relative position, or "" when it has none.
QString relPosSymbol(RelPos relPos);
// The word of a length, or "" when it has none.
QString lengthWord(NoteLength length);
// The relative position whose symbol is `symbol` exactly, or nothing.
std::optional<RelPos> relPosOfSymbol(const QString& symbol);
// The length whose word is `word` exactly, or nothing.
std::optional<NoteLength> lengthOfWord(const QString& word);

// The first index of `table` whose string equals `val` exactly, or -1.
qint16 tablookup(const QStringList& table, const QString& val);

// New notes, neumes, syllables and chants start as copies of these.
Note blankNote();
Neume blankNeume();
Syllable blankSyllable();
// One syllable, with both its verse and phrase flags set.
Chant blankChant();

}  // namespace chant

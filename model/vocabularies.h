// The fixed vocabularies of note symbols and length words, the length words of the
// plain details, and the blank records from which new elements are made.
#pragma once

#include "model/records.h"

#include <QStringList>

namespace chant {

// Symbols of the ten relative positions, index 0..9:
// "?", "+", "?+", "=", "?-", "-", "++", "--", ".5+", ".5-".
const QStringList& relPosNames();
// Words of the three note lengths, index 0..2: "Normal", "Long", "Short".
const QStringList& lengthNames();
// Length word that plain detail d (0 none, 1 c, 2 t, 3 ep, 4 long) gives every note:
// "Normal", "Short", "Long", "Long", "Long".
const QStringList& detailLengthNames();

// The symbol of a relative position, or "" when the value lies outside the vocabulary.
QString relPosSymbol(int relPos);
// The word of a length, or "" when the value lies outside the vocabulary.
QString lengthWord(int length);

// The first index of `table` whose string equals `val` exactly, or -1.
qint16 tablookup(const QStringList& table, const QString& val);

// New notes, neumes, syllables and chants start as copies of these.
Note blankNote();
Neume blankNeume();
Syllable blankSyllable();
// One syllable, with both its verse and phrase flags set.
Chant blankChant();

}  // namespace chant

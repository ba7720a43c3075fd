// Latin syllable texts made comparable across editions and manuscripts, and how far two
// such texts lie apart.
//
// The normal form drops case, accents, punctuation, spaces and hyphens and spells out what
// editions write differently: æ, œ, ae and oe (and the medieval e caudata) as e, j as i,
// v as u, y as i; a tilde or macron over a vowel (the scribes' sign for a left-out m or n)
// as the vowel and m. A whole word written as one of the usual abbreviations of chant
// books (dns, dne, xps, ihs, scs, alla ...) is spelled out; the table is kAbbreviations in
// latin_text.cpp, the one place it is kept.
#pragma once

#include <QString>
#include <QStringView>

namespace chant {

// The normal form of one syllable's (or word's) text: "Cǽ-li," and "celi" both give "celi".
QString normaliseLatin(QStringView text);

// The number of letters to insert, delete or replace to turn `a` into `b` (Levenshtein).
int editDistance(QStringView a, QStringView b);

// editDistance() over the longer text's length: 0 for equal texts, 1 for texts with
// nothing in common; 0 when both are empty.
double textDistance(QStringView a, QStringView b);

}  // namespace chant

// Writing chants as Volpiano, the melody strings of the Cantus Database: one line a chant.
//
//   1---              the clef, first
//   letters           a..h as Volpiano a..h, i as j, k..p as k..p (our letters name the
//                     same pitches: a = A, h = a, k = c'); see volpianoPitches()
//   (nothing)         between the notes of one neume
//   -                 between the neumes of a syllable
//   --                between syllables
//   ---               where a word ends (a syllable text that ends with a space, or the next
//                     one beginning with one) and around the bar lines
//   3                 a phrase ends (before a syllable that begins a phrase or a verse)
//   4                 the chant ends
//   6------6          a syllable without a lettered note
//
// A note without a letter has no Volpiano form: it is left out and counted. The contour
// (writeContour) says of every note how it moves instead: for each syllable one word,
// "n" for its first note and then u (up), d (down), s (same) or n (unknown) for each
// note after it from its relative position; "-" for a syllable without notes.
#pragma once

#include "model/records.h"

#include <QByteArray>
#include <QStringList>

#include <array>
#include <vector>

namespace chant {

// The Volpiano character of each of our letters' steps 0..14 (a..p without j).
const std::array<char, 15>& volpianoPitches();
// The contour letter of each relative position, indexed as relPosNames().
const std::array<char, kRelPosCount>& contourLetters();

struct VolpianoExport {
    QByteArray text;  // one line a chant, each ending in "\n"
    QStringList warnings;
};

VolpianoExport exportVolpiano(const std::vector<const Chant*>& chants);
VolpianoExport exportContour(const std::vector<const Chant*>& chants);

}  // namespace chant

// The letters of a note-entry page checked as they are typed: a letter box whose letter
// disagrees with its note's relative position (after the letter sung before it) gets a red
// background, and the page shows how many of the chant's notes have letters.
#pragma once

#include <QColor>

namespace chant {

struct Chant;
class NoteEntryWindow;

// Marks the boxes of `window`, a page of `chant`, and writes the chant's lettered count
// ("412 of 530 notes lettered") into the window. What the boxes show counts for their
// notes, also a letter being typed that is not stored yet.
void showLetterAgreement(const Chant& chant, NoteEntryWindow& window);

// The background a disagreeing letter box gets.
QColor disagreeingLetterColour();

}  // namespace chant

// The letters of a note-entry page checked as they are typed: a letter box whose letter
// disagrees with its note's relative position (after the letter sung before it) gets a red
// background, and the page shows how many of the chant's notes have letters.
#pragma once

#include "analysis/note_walk.h"

#include <QColor>

#include <functional>

namespace chant {

struct Chant;
class NoteEntryWindow;

// Marks the boxes of `window`, a page of `chant`, and writes the chant's lettered count
// ("412 of 530 notes lettered") into the window. What the boxes show counts for their
// notes, also a letter being typed that is not stored yet. An empty box whose note has a
// proposed letter (`proposed`, when given, returns it; 0 for none) shows that letter in
// the proposed letters' colour until it is accepted.
void showLetterAgreement(const Chant& chant, NoteEntryWindow& window,
                         const std::function<char(NotePlace)>& proposed = {});
// The colour of a proposed letter not yet accepted.
QColor proposedLetterColour();

// The background a disagreeing letter box gets.
QColor disagreeingLetterColour();

}  // namespace chant

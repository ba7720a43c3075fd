// Reading Volpiano, the melody strings of the Cantus Database, into chants whose notes
// carry letters: one chant a line (a pasted line, or a file of lines as our export writes
// them). Volpiano holds no text, so the syllables have none.
//
//   1 2               clefs, passed over
//   a..h, j, k..p     the notes (Volpiano's j is b natural: our i); capitals are liquescent
//                     notes of the same pitches
//   i                 b flat: read as our i (b), with a warning
//   9, q, r, s        notes below a or above p: kept as notes without a letter, with a warning
//   w x y z           flat signs: passed over, with a warning
//   -                 between the neumes of a syllable
//   --                between syllables; three or more dashes between words
//   3 5 7             a phrase ends: the next syllable begins a phrase
//   4                 the chant or a section ends: the next syllable begins a verse
//   6------6          a syllable whose music is missing: a syllable without notes
//
// Anything else (punctuation other than dashes, letters outside Volpiano) is an error with
// the line and column; nothing is read then.
#pragma once

#include "files/reader_messages.h"
#include "model/records.h"
#include "syntax/read_error.h"

#include <QByteArray>

#include <vector>

namespace chant {

struct VolpianoImport {
    std::vector<Chant> chants;
    ReaderMessages warnings;
};

// The largest Volpiano text read (a chant takes some kilobytes).
inline constexpr qint64 kMaxVolpianoBytes = 16 << 20;

// True when `head` (the first bytes of a text) begins as Volpiano does: a clef (1 or 2)
// and a dash, after spaces. (What follows is the reader's to check.)
bool looksLikeVolpiano(const QByteArray& head);

// On failure `result` holds no chants and `error` names the file, the line and the fault.
bool importVolpiano(const QByteArray& data, const QString& fileName, VolpianoImport& result,
                    ReadError* error);

}  // namespace chant

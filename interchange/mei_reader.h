// Reading MEI 5 (neumes module) into chants: each <mdiv> with music a chant, each
// <syllable> a syllable with the text of its <syl>, each <neume> a neume and each <nc> a
// note. What our export writes (mei_writer.h) comes back as it was; MEI from other
// programs is read as far as a chant can hold it:
//
//   letters    from @pname and @oct (a note outside a..p, or with @loc only, has none);
//              a one-character @label is the mark of a note without a pitch
//   positions  from @intm (u, d, s, n, su, sd, and steps such as "-2S", "+1hs"), else
//              from the pitch of the note before, else "?"
//   types      from neume/@type (MEI's suggested value through the MEI table, or a type
//              name of the catalogue), neume/@label (a type name), else from the notes'
//              shapes (the MEI table's lines) or their contour (its "contour" lines)
//   forms      <liquescent/> anywhere makes the neume liquescent; a <quilisma/> that the
//              type's own shape does not have makes it a quilisma neume
//   details    from the header's annotations (@plist pointing at the neume), else from
//              <signifLet> c or t and <episema>: on the first note alone or on the neume a
//              plain detail, on every note the detail ep, otherwise a per-note string
//   flags      syllable/@type "verse" and "phrase"; without @type a <divLine> before
//              the syllable (finalis or maxima: a verse, any other a phrase)
//   names      the full name from the <work> that mdiv/@decls points at (else the file's
//              title), the short name from mdiv/@label (else @n)
//
// What has no place in a chant (other elements, significant letters other than c and t,
// pitches outside a..p) is left out and warned about, by element and line (shape
// attributes such as @rellen, which no chant field holds, are passed over). The file is read
// within bounds: its size, the depth of its elements and every count a chant holds.
#pragma once

#include "files/reader_messages.h"
#include "model/records.h"
#include "syntax/read_error.h"

#include <QByteArray>

#include <vector>

namespace chant {

struct NeumeCatalogue;
class MeiTable;

struct MeiImport {
    std::vector<Chant> chants;
    ReaderMessages warnings;  // each with its line; the first few hundred kept
};

// The largest MEI file read (a collection of a thousand chants takes some 30 MB).
inline constexpr qint64 kMaxMeiBytes = qint64(256) << 20;
// The most syllables, neumes and notes together that one file may hold (a collection of
// 3,000 chants of 60 syllables has some 1.5 million), so that memory stays bounded.
inline constexpr qint64 kMaxMeiItems = 4'000'000;
// The deepest nesting of elements read.
inline constexpr int kMaxMeiDepth = 256;

// True when `head` (the first bytes of a file) is XML whose root element is <mei>: how
// an import tells MEI from GABC whatever the file's name.
bool looksLikeMei(const QByteArray& head);
// looksLikeMei() of the first few kilobytes of the regular file at `path`; false when it
// cannot be read (the reader chosen then says why).
bool fileLooksLikeMei(const QString& path);

// On failure `result` holds no chants and `error` names the file, the line and the fault.
bool importMei(const QByteArray& data, const QString& fileName, const NeumeCatalogue& catalogue,
               const MeiTable& table, MeiImport& result, ReadError* error);
bool readMeiFile(const QString& path, const NeumeCatalogue& catalogue, const MeiTable& table,
                 MeiImport& result, ReadError* error);

}  // namespace chant

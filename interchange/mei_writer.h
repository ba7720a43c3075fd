// Writing chants as MEI 5 with its neumes module: one file for a collection, one <mdiv> a
// chant (labelled with its short name, its full name the title of a <work> in the header),
// one <syllable> a syllable with its <syl>, one <neume> a neume, one <nc> a note.
//
//   <neume>    type: the neume type; label: its detail as the details list names it (a
//              named detail, "long", a per-note detail string); intm: the first note's
//              relative position (MEI allows no @intm on a neume's first <nc>)
//   <nc>       pname and oct from the letter; intm from the relative position (see the
//              table in mei_writer.cpp); type: "leap" for "++" and "--", "long" or "short"
//              for a length other than Normal; label: a mark that is no letter a..p
//   inside     <liquescent> on the last note of a liquescent neume, <quilisma> on the
//              note before its last rise, <episema> on every note of a neume with detail
//              ep and on the notes marked epi, <signifLet>c</signifLet> (t) in a neume with
//              detail c (t) and on the notes marked c (t)
//   <syllable> type: "verse", "phrase" or both where the syllable begins one; a <divLine>
//              (form "maior" before a verse, "minima" before a phrase) stands before it,
//              and a <divLine form="finalis"/> ends the chant
//   <annot>    in the header's <notesStmt>, pointing at its neume (@plist): a free-text
//              detail, an interval string or free interval text
//
// The staff has four lines and the clef the GABC export chooses (gabc_staff.h).
#pragma once

#include "model/records.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace chant {

struct NeumeCatalogue;

struct MeiChant {
    int number = 0;  // the chant's number in its collection (mdiv @n)
    const Chant* chant = nullptr;
};

struct MeiExport {
    QByteArray text;  // UTF-8
    QStringList warnings;
};

// `title` names the whole file (its <titleStmt>).
MeiExport exportMei(const std::vector<MeiChant>& chants, const NeumeCatalogue& catalogue,
                    const QString& title);

}  // namespace chant

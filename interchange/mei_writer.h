// Writing chants as MEI 5 with its neumes module: one file for a collection, one <mdiv> a
// chant (labelled with its short name, its full name the title of a <work> in the header),
// one <syllable> a syllable with its <syl>, one <neume> a neume, one <nc> a note. The MEI
// table (mei_table.h) says how each type is written:
//
//   <neume>    type: the value MEI suggests for the neume type; label: our type name where
//              MEI suggests none (or the table has no line for it)
//   <nc>       pname and oct from the letter; intm from the relative position (see the
//              table in mei_writer.cpp), on every note; type: "leap" for "++" and "--",
//              "long" or "short" for a length other than Normal; label: a mark that is no
//              letter a..p; tilt, s-shape, curve, con as the table draws the type's note
//   inside     <oriscus/>, <strophicus/>, <quilisma/> as the table draws the note;
//              <liquescent/> on the last note of a liquescent neume, <quilisma/> on the
//              note before its last rise; <episema form="h" place="above"/> on every note
//              of a neume with detail ep and on the notes marked epi;
//              <signifLet place="above-right">c</signifLet> (t) on the first note of a
//              neume with detail c (t) and on the notes marked c (t)
//   <syllable> type: "verse", "phrase" or both where the syllable begins one; a <divLine>
//              (form "maior" before a verse, "minima" before a phrase) stands before it,
//              and a <divLine form="finalis"/> ends the chant
//   <facsimile> one a chant with pages: a <surface> a page (@label the page's name) with its
//              <graphic> and the <zone>s on it; @facs on a <syllable> or <neume> points
//              at its zone; the IIIF manifest is a <graphic> of the <facsimile>
//   <annot>    in the header's <notesStmt>, pointing at its neume (@plist), @type saying
//              what it holds: "detail" a named detail (or "long"), "noteDetails" a per-note
//              detail string, "details" free detail text, "intervals" an interval string,
//              "intervalText" free interval text, "forms" the liquescent and quilisma forms
//              of a neume without notes (and "detailCode", "detailText",
//              "detailKind", "intervalKind" for values the details list does not make)
//   header     a chant's properties (model/chant_properties.h): the transcriber a
//              <persName role="transcriber" corresp="#chantN"> in the <titleStmt>'s
//              <respStmt>; its siglum and folio a <source corresp="#chantN"> in the
//              <sourceDesc> (<bibl> with <identifier type="siglum"> and <biblScope
//              unit="folio">); in its <work>, the Cantus ID an <identifier type="cantus">,
//              genre and mode <term type="genre"> and <term type="mode"> of its
//              <classification>, every other field an <annot type="property" label="KEY">
//              and every further pair an <annot type="pair" label="KEY"> of its <notesStmt>
//
// The staff has four lines and the clef the GABC export chooses (gabc_staff.h). Every
// element that stands for a note or a neume is written in one place (MeiWriter::neume).
#pragma once

#include "model/records.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace chant {

struct NeumeCatalogue;
class MeiTable;

// The xml:id of the <application> in the header of the files we write: a reader knows
// by it that a neume without @type or @label has no type (rather than one to be found
// from its shapes).
#define kMeiApplicationId "chant-entry"

struct MeiChant {
    int number = 0;  // the chant's number in its collection (mdiv @n)
    const Chant* chant = nullptr;
};

struct MeiExport {
    QByteArray text;  // UTF-8
    QStringList warnings;
};

// `title` names the whole file (its <titleStmt>). The images of the chants' facsimiles are
// named relative to `imageFolder` (the folder of the MEI file) when one is given.
MeiExport exportMei(const std::vector<MeiChant>& chants, const NeumeCatalogue& catalogue,
                    const MeiTable& table, const QString& title,
                    const QString& imageFolder = QString());

}  // namespace chant

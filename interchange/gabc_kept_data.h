// What a GABC score cannot hold of a syllable, kept in a comment at the end of the
// syllable's line so that our import brings the chant back whole. Gregorio and every other
// reader of GABC skip it. It begins with "%@" and holds fields separated by spaces:
//
//   text="..."             the syllable's text, where GABC could not write it as it is
//   verse=0|1 phrase=0|1   the syllable's flags, where the bars do not give them
//   n2                     the fields after it belong to the syllable's second neume:
//   type="pes"             its type by name (type=none: no type)
//   liquescent=0|1 quilisma=0|1
//   detail=c|t|ep|long|none       a plain detail (detail kind 0)
//   detail=named:"episemaLast"    a named detail of its type
//   detail=K:"text" | K:#N | K:   any other detail: kind K and a text, a number or nothing
//   intervals=K:"text"            its intervals and their kind
//   rel=?,+,=              every note's relative position (#N: a value outside the ten)
//   len=N,L,S              every note's length: Normal, Long, Short (#N: other values)
//   mark=102,0,106         every note's letter as a character code (0: none)
//
// Texts stand in double quotes with \" \\ \n \r escaped. Only what import would not get
// from the score itself is written.
#pragma once

#include "model/records.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace chant {

struct NeumeCatalogue;

struct KeptNeume {
    std::optional<qint16> typeIndex;
    std::optional<bool> liquescent;
    std::optional<bool> quilisma;
    std::optional<std::pair<DetailKind, TaggedValue>> details;
    std::optional<QString> namedDetail;  // read from detail=named:"...": resolved by type
    std::optional<std::pair<IntervalKind, QString>> intervals;
    std::optional<std::vector<RelPos>> relPos;
    std::optional<std::vector<NoteLength>> lengths;
    std::optional<std::vector<qint16>> marks;

    bool isEmpty() const;
};

struct KeptSyllable {
    std::optional<QString> text;
    std::optional<bool> verse;
    std::optional<bool> phrase;
    std::map<int, KeptNeume> neumes;  // by neume number, from 1

    bool isEmpty() const;
};

// The comment's fields, without the leading "%@" ("" when there is nothing to keep).
QString formatKept(const KeptSyllable& kept, const std::vector<Neume>& neumes,
                   const NeumeCatalogue& catalogue);

// Reads a comment's fields (what follows "%@"). Types are looked up in the catalogue by
// name; a name it does not have is a problem. False with `problem` when the fields cannot
// be read.
bool parseKept(QStringView fields, const NeumeCatalogue& catalogue, KeptSyllable& kept,
               QString* problem);

// What the kept fields change in a neume made from the score: type, forms, details and
// intervals first, then the lengths the details give (setLengthsFromDetail), then the
// notes' fields. Fields that do not match the neume (a note list of another length, a
// named detail its type does not have) are left out and named in `problems`.
void applyKept(const KeptNeume& kept, Neume& neume, const NeumeCatalogue& catalogue,
               QStringList& problems);

}  // namespace chant

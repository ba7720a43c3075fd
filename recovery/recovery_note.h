// The companion of a recovery copy: the chant file the unsaved changes belong to and when
// the copy was made. The copy itself is a chant file like any other; this small file
// beside it says what it is, as one JSON object:
//
//   {"kind": "chant-entry recovery copy", "file": "/home/anna/kyrie.cht",
//    "made": "2026-12-13T14:02:11Z"}
//
// "file" is "" for chants that were never saved to a file.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace chant {

struct RecoveryNote {
    QString documentPath;  // the chant file Save writes to; "" before there is one
    QDateTime made;        // when the copy was written

    // The companion's bytes.
    QByteArray toBytes() const;
    // Reads a companion; false, with `problem` saying why, when it is not one.
    static bool fromBytes(const QByteArray& bytes, RecoveryNote& note, QString* problem);
};

// The question asked about a copy: "Unsaved changes to kyrie.cht from 14:02 were
// recovered". A copy made on another day than `now` names the day too.
QString recoveredQuestion(const RecoveryNote& note, const QDateTime& now);

}  // namespace chant

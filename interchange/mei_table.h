// The MEI table: how each neume type of a catalogue is written in MEI 5 (the value MEI
// suggests for <neume type>, the shape of each note: @tilt, @con, @curve, @s-shape,
// <oriscus/>, <strophicus/>, <quilisma/>) and, for MEI from other programs, which type a
// neume's contour suggests. It is data, read from a file beside the catalogue
// ("neumes.dat" has "neumes.mei"); docs/formats.md describes the format.
#pragma once

#include "syntax/read_error.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <vector>

namespace chant {

// How one note is drawn.
struct MeiNoteShape {
    QString tilt;    // @tilt: n, ne, e, se, s, sw, w, nw; "" none
    QString con;     // @con: g, l, e
    QString curve;   // @curve: a, c
    QString sShape;  // @s-shape
    bool oriscus = false;
    bool strophicus = false;
    bool quilisma = false;

    bool operator==(const MeiNoteShape&) const = default;
    bool isPlain() const { return *this == MeiNoteShape{}; }
};

struct MeiTypeForm {
    QString typeName;  // the catalogue's
    QString meiType;   // MEI's suggested value; "" where it suggests none
    std::vector<MeiNoteShape> notes;
    int line = 0;

    // The shape of note m (1-based); plain beyond those listed.
    MeiNoteShape note(int m) const;
};

struct MeiContour {
    QString typeName;
    QString directions;  // one of u, d, s for each note after the first
};

class MeiTable {
public:
    bool isEmpty() const { return types_.empty(); }
    const std::vector<MeiTypeForm>& types() const { return types_; }
    const std::vector<MeiContour>& contours() const { return contours_; }
    // The form of type `typeName`, or nullptr.
    const MeiTypeForm* formOf(const QString& typeName) const;
    // The type whose MEI value is `meiType`, or nullptr.
    const MeiTypeForm* formOfMeiType(const QString& meiType) const;

    bool addType(MeiTypeForm form);  // false when the name or the MEI value is there already
    void addContour(MeiContour contour) { contours_.push_back(std::move(contour)); }

private:
    std::vector<MeiTypeForm> types_;
    std::vector<MeiContour> contours_;
    QHash<QString, size_t> byName_;
    QHash<QString, size_t> byMeiType_;
};

// Parses a table held in `data`; on failure `table` is unchanged and `error` says where.
bool parseMeiTable(const QByteArray& data, const QString& fileName, MeiTable& table,
                   ReadError* error);
// "/x/neumes.dat" -> "/x/neumes.mei".
QString meiTablePathFor(const QString& cataloguePath);
// The table beside the catalogue at `cataloguePath`, a regular UTF-8 file of at most 1 MiB.
// No such file: `table` empty, `found` false, result true. A table that cannot be read (also
// a link to nothing, a pipe or a device) or is malformed: false and `error`.
bool loadMeiTableFor(const QString& cataloguePath, MeiTable& table, bool* found,
                     ReadError* error);

}  // namespace chant

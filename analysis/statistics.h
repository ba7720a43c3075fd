// Counts over a chant or a whole collection: neume types with their liquescent and
// quilisma forms, details, relative positions and letters.
#pragma once

#include "properties/property_filter.h"
#include "model/records.h"

#include <QString>

#include <array>
#include <vector>

namespace chant {

struct NeumeCatalogue;

struct NeumeTypeCount {
    qint64 count = 0;       // every neume of the type
    qint64 liquescent = 0;  // of those, liquescent
    qint64 quilisma = 0;    // of those, with quilisma

    bool operator==(const NeumeTypeCount&) const = default;
};

struct ChantStatistics {
    qint64 chants = 0;
    qint64 syllables = 0;
    qint64 neumes = 0;
    qint64 notes = 0;
    qint64 letteredNotes = 0;  // notes with a pitched letter (a to p without j)
    // Index: type number 0..neumeTypeCount; entry 0 counts neumes without a type.
    std::vector<NeumeTypeCount> types;
    // Neumes with one of the plain details, index 1 "c", 2 "t", 3 "ep", 4 "long".
    std::array<qint64, 5> plainDetails{};
    // Notes marked one by one in the details dialog, index 1 "c", 2 "t", 3 "epi", 4 "long".
    std::array<qint64, 5> noteMarks{};
    // namedDetails[t][k]: neumes of type t with its named detail k (1..15).
    std::vector<std::array<qint64, 16>> namedDetails;
    // Neumes whose detail number names no detail of their type (a changed catalogue).
    qint64 unknownDetails = 0;
    qint64 freeTextDetails = 0;  // neumes with an "Other Length" text
    // Notes of each relative position, in the order of relPosNames(), and notes whose
    // relative position is none of the ten.
    std::array<qint64, kRelPosCount> relPos{};
    qint64 otherRelPos = 0;

    bool operator==(const ChantStatistics&) const = default;
};

// The counts of one chant (chants = 1).
ChantStatistics chantStatistics(const Chant& chant, const NeumeCatalogue& catalogue);
// The counts of every chant of the store, or of those `filter` keeps.
ChantStatistics collectionStatistics(const ChantStore& store, const NeumeCatalogue& catalogue,
                                     const PropertyFilter& filter = {});

// The names of the plain details and of the per-note marks, index 1..4 as above.
const std::array<const char*, 5>& plainDetailNames();
const std::array<const char*, 5>& noteMarkNames();

// One row of the statistics as a table: a section ("totals", "neume type", "liquescent",
// "quilisma", "detail", "named detail", "note mark", "relative position"), what is
// counted, and the count. Every type of the catalogue and every named detail has a row,
// counted or not.
struct StatisticsRow {
    QString section;
    QString name;
    qint64 count = 0;

    bool operator==(const StatisticsRow&) const = default;
};
std::vector<StatisticsRow> statisticsRows(const ChantStatistics& statistics,
                                          const NeumeCatalogue& catalogue);
// The rows as CSV: a header line "section,name,count", then a line a row; fields that
// hold a comma, a quote or a line end in double quotes. Line ends are CR LF.
QByteArray statisticsCsv(const std::vector<StatisticsRow>& rows);

}  // namespace chant

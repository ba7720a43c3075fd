// Which chants a choice of genre, mode and feast keeps, for the statistics and the search.
#pragma once

#include "model/records.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace chant {

struct PropertyFilter {
    // "" keeps every chant; otherwise a chant's value must be the same, letter case and
    // spaces at the ends aside.
    QString genre;
    QString mode;
    QString feast;

    bool isEmpty() const { return genre.isEmpty() && mode.isEmpty() && feast.isEmpty(); }
    bool keeps(const Chant& chant) const;
    bool operator==(const PropertyFilter&) const = default;
};

// The values the chants give a field, each once (the first spelling), sorted.
QStringList propertyValues(const std::vector<Chant>& chants, PropertyField field);

}  // namespace chant

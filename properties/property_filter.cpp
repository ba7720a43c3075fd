/*
 * Matches chants against a PropertyFilter and lists the distinct values one field takes across
 * chants; both compare text trimmed at the ends and without letter case.
 */
#include "properties/property_filter.h"

#include <set>

namespace chant {

namespace {

// Both sides are trimmed, so " Introit" and "introit " count as the same value.
bool sameValue(const QString& wanted, const QString& value) {
    return wanted.trimmed().compare(value.trimmed(), Qt::CaseInsensitive) == 0;
}

}  // namespace

bool PropertyFilter::keeps(const Chant& chant) const {
    const ChantProperties& p = chant.properties;
    return (genre.isEmpty() || sameValue(genre, p.value(PropertyField::Genre))) &&
           (mode.isEmpty() || sameValue(mode, p.value(PropertyField::Mode))) &&
           (feast.isEmpty() || sameValue(feast, p.value(PropertyField::Feast)));
}

QStringList propertyValues(const std::vector<Chant>& chants, PropertyField field) {
    std::set<QString> seen;
    QStringList values;
    for (const Chant& chant : chants) {
        const QString value = chant.properties.value(field).trimmed();
        // The case-folded text is the key for repeats, so "Kyrie" then "KYRIE" keeps only "Kyrie",
        // the first spelling met, while the list itself holds the original spelling.
        if (!value.isEmpty() && seen.insert(value.toCaseFolded()).second)
            values.append(value);
    }
    values.sort(Qt::CaseInsensitive);
    return values;
}

}  // namespace chant

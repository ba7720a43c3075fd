/*
 * Keeps a chant's properties as one ordered list of PropertyEntry values, with the pair flag
 * telling a field's entry from a further pair. The field table gives each PropertyField its file
 * key. value and set look for that key among non-pair entries only, so a further pair that reuses
 * a field's key never stands in for the field. Each method that adds an entry stops at
 * kMaxPropertyEntries and drops whatever would go past it.
 */
#include "model/chant_properties.h"

#include <QtGlobal>

#include <algorithm>

namespace chant {

const std::vector<PropertyFieldInfo>& propertyFields() {
    // propertyFieldInfo indexes this table by the enum's value, so the rows must stay in
    // PropertyField order. QT_TRANSLATE_NOOP only marks each caption for translation.
    static const std::vector<PropertyFieldInfo> fields{
        {PropertyField::Siglum, "siglum", QT_TRANSLATE_NOOP("ChantProperties", "Manuscript (siglum)")},
        {PropertyField::Folio, "folio", QT_TRANSLATE_NOOP("ChantProperties", "Folio or page")},
        {PropertyField::Position, "position", QT_TRANSLATE_NOOP("ChantProperties", "Position")},
        {PropertyField::CantusId, "cantus-id", QT_TRANSLATE_NOOP("ChantProperties", "Cantus ID")},
        {PropertyField::Genre, "genre", QT_TRANSLATE_NOOP("ChantProperties", "Genre")},
        {PropertyField::Office, "office", QT_TRANSLATE_NOOP("ChantProperties", "Office")},
        {PropertyField::Feast, "feast", QT_TRANSLATE_NOOP("ChantProperties", "Feast")},
        {PropertyField::Mode, "mode", QT_TRANSLATE_NOOP("ChantProperties", "Mode")},
        {PropertyField::Differentia, "differentia", QT_TRANSLATE_NOOP("ChantProperties", "Differentia")},
        {PropertyField::Finalis, "finalis", QT_TRANSLATE_NOOP("ChantProperties", "Finalis")},
        {PropertyField::Transcriber, "transcriber", QT_TRANSLATE_NOOP("ChantProperties", "Transcriber")},
        {PropertyField::Date, "date", QT_TRANSLATE_NOOP("ChantProperties", "Date")},
        {PropertyField::Source, "source", QT_TRANSLATE_NOOP("ChantProperties", "Source")},
        {PropertyField::Notes, "notes", QT_TRANSLATE_NOOP("ChantProperties", "Notes")},
    };
    return fields;
}

const PropertyFieldInfo& propertyFieldInfo(PropertyField field) {
    return propertyFields()[static_cast<size_t>(field)];
}

// This is a linear search with an exact, case-sensitive match, so "Siglum" counts as a further
// pair's key.
const PropertyFieldInfo* propertyFieldOfKey(QStringView key) {
    for (const PropertyFieldInfo& info : propertyFields()) {
        if (key == QLatin1String(info.key))
            return &info;
    }
    return nullptr;
}

QString ChantProperties::value(PropertyField field) const {
    const QLatin1String key(propertyFieldInfo(field).key);
    for (const PropertyEntry& e : entries_) {
        if (!e.pair && e.key == key)
            return e.value;
    }
    return QString();
}

void ChantProperties::set(PropertyField field, const QString& value) {
    const QString key = QLatin1String(propertyFieldInfo(field).key);
    const auto at = std::find_if(entries_.begin(), entries_.end(),
                                 [&](const PropertyEntry& e) { return !e.pair && e.key == key; });
    if (value.isEmpty()) {
        if (at != entries_.end())
            entries_.erase(at);
    } else if (at != entries_.end()) {
        at->value = value;
    } else if (entries_.size() < static_cast<size_t>(kMaxPropertyEntries)) {
        entries_.push_back(PropertyEntry{key, value, false});
    }
}

std::vector<PropertyEntry> ChantProperties::pairs() const {
    std::vector<PropertyEntry> result;
    for (const PropertyEntry& e : entries_) {
        if (e.pair)
            result.push_back(e);
    }
    return result;
}

// Each old pair's place goes to the next usable new pair, so fields never move. Old places left
// over once the new pairs run out are dropped, and extra new pairs go to the end. Example: siglum,
// A, folio, B with new pairs X, (key, ""), Y, Z becomes siglum, X, folio, Y, Z.
void ChantProperties::setPairs(const std::vector<PropertyEntry>& pairs) {
    std::vector<PropertyEntry> kept;
    kept.reserve(entries_.size() + pairs.size());
    size_t next = 0;
    const auto takeNext = [&] {
        while (next < pairs.size() &&
               (pairs[next].key.isEmpty() || pairs[next].value.isEmpty()))
            ++next;
        return next < pairs.size() ? &pairs[next++] : nullptr;
    };
    const auto asPair = [](const PropertyEntry& p) {
        return PropertyEntry{p.key, p.value, true};
    };
    for (const PropertyEntry& e : entries_) {
        if (!e.pair) {
            kept.push_back(e);
        } else if (const PropertyEntry* p = takeNext()) {
            kept.push_back(asPair(*p));
        }
    }
    // Only this step checks the limit, because the loop above puts at most one entry in for each
    // old entry.
    while (const PropertyEntry* p = takeNext()) {
        if (kept.size() >= static_cast<size_t>(kMaxPropertyEntries))
            break;
        kept.push_back(asPair(*p));
    }
    entries_ = std::move(kept);
}

void ChantProperties::addPair(const QString& key, const QString& value) {
    if (key.isEmpty() || value.isEmpty())
        return;
    if (entries_.size() < static_cast<size_t>(kMaxPropertyEntries))
        entries_.push_back(PropertyEntry{key, value, true});
}

}  // namespace chant

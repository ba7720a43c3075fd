// What scholars record about a chant: where it comes from (manuscript, folio or page,
// position), what it is (Cantus ID, genre, office, feast, mode, differentia, finalis) and
// who transcribed it when from what, with notes, and any further key/value pair that came
// in from a file (a GABC header of its own, say).
//
// The properties are one list of entries in the order they came in (a GABC score's header
// order), so that an export writes them back in that order. An entry is a field (its key
// one of propertyFields(): "siglum", "folio", ...) or a further pair, whose key may be
// anything, a field's key too, and may come more than once (two GABC "annotation"
// headers). A field holds at most one entry, and an entry never holds an empty value.
#pragma once

#include <QString>
#include <QStringView>

#include <utility>
#include <vector>

namespace chant {

// The fields of a chant's properties, in the order the program shows them.
enum class PropertyField {
    Siglum,
    Folio,
    Position,
    CantusId,
    Genre,
    Office,
    Feast,
    Mode,
    Differentia,
    Finalis,
    Transcriber,
    Date,
    Source,
    Notes,
};
inline constexpr int kPropertyFieldCount = 14;

struct PropertyFieldInfo {
    PropertyField field;
    const char* key;      // as files keep it: "siglum"
    const char* caption;  // as the program shows it, in the scholars' words ("Chant properties")
};

// Every field, in the order of PropertyField.
const std::vector<PropertyFieldInfo>& propertyFields();
const PropertyFieldInfo& propertyFieldInfo(PropertyField field);
// The field whose key is `key`, or nullptr for a further pair's key.
const PropertyFieldInfo* propertyFieldOfKey(QStringView key);

// The most entries a chant keeps, and the longest key and value (in characters): a file
// cannot make a chant hold more.
inline constexpr int kMaxPropertyEntries = 1000;
inline constexpr int kMaxPropertyKeyChars = 200;
inline constexpr int kMaxPropertyValueChars = 65536;

struct PropertyEntry {
    QString key;
    QString value;
    bool pair = false;  // a further pair, not a field
    bool operator==(const PropertyEntry&) const = default;
};

class ChantProperties {
public:
    const std::vector<PropertyEntry>& entries() const { return entries_; }
    bool isEmpty() const { return entries_.empty(); }

    // The field's value, "" when it has none.
    QString value(PropertyField field) const;
    // Sets a field: its entry keeps its place, a new one goes to the end; "" removes it.
    void set(PropertyField field, const QString& value);
    // The further pairs, in their order.
    std::vector<PropertyEntry> pairs() const;
    // Replaces the further pairs (pairs with an empty key or value are left out), keeping
    // the fields where they are: the first pairs take the places of the old ones.
    void setPairs(const std::vector<PropertyEntry>& pairs);
    // Adds a further pair at the end; an empty key or value is left out.
    void addPair(const QString& key, const QString& value);

    bool operator==(const ChantProperties&) const = default;

private:
    std::vector<PropertyEntry> entries_;
};

}  // namespace chant

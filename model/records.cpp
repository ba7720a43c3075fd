#include "model/records.h"

#include <atomic>

namespace chant {

namespace {
std::atomic<quint64> lastChantKey{0};
}  // namespace

// Only construction draws a new value from the counter, which starts at 1; a copied key keeps its
// value.
ChantKey::ChantKey() : value_(++lastChantKey) {}

int ChantStore::indexOf(const ChantKey& key) const {
    // A linear search by chant number, using sameAs, since operator== on keys always answers true.
    for (int c = 1; c <= chantCount(); ++c) {
        if (chant(c).key.sameAs(key))
            return c;
    }
    return 0;
}

TaggedValue TaggedValue::integer(qint16 value) {
    TaggedValue v;
    v.kind_ = Kind::Integer;
    v.number_ = value;
    return v;
}

TaggedValue TaggedValue::text(const QString& value) {
    TaggedValue v;
    v.kind_ = Kind::Text;
    v.text_ = value;
    return v;
}

qint16 TaggedValue::toInt() const {
    switch (kind_) {
    case Kind::Empty:
        return 0;
    case Kind::Integer:
        return number_;
    case Kind::Text: {
        bool ok = false;
        const int n = text_.trimmed().toInt(&ok);
        // " 40000 " parses but does not fit in 16 bits, and "12a" does not parse, so both give 0.
        return (ok && n >= -32768 && n <= 32767) ? static_cast<qint16>(n) : 0;
    }
    }
    return 0;
}

QString TaggedValue::toText() const {
    switch (kind_) {
    case Kind::Empty:
        return QString();
    case Kind::Integer:
        return QString::number(number_);
    case Kind::Text:
        return text_;
    }
    return QString();
}

bool TaggedValue::operator==(const TaggedValue& other) const {
    // Empty and integer 0 are one value: Empty == integer(0) holds, while text "0" equals neither
    // of them.
    const bool thisZero = kind_ == Kind::Empty || (kind_ == Kind::Integer && number_ == 0);
    const bool otherZero =
        other.kind_ == Kind::Empty || (other.kind_ == Kind::Integer && other.number_ == 0);
    if (thisZero || otherZero)
        return thisZero && otherZero;
    if (kind_ != other.kind_)
        return false;
    return kind_ == Kind::Integer ? number_ == other.number_ : text_ == other.text_;
}

}  // namespace chant

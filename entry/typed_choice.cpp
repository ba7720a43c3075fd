/*
 * Matches what is typed against a short list, ignoring case, taking an exact match first and
 * otherwise the first prefix match. typedChoice tries the text typed so far plus the new key, then
 * the key alone, and keeps whichever fitted as the new typed text.
 */
#include "entry/typed_choice.h"

namespace chant {

namespace {

int itemNamed(const QStringList& items, const QString& name) {
    if (name.isEmpty())
        return -1;
    for (int row = 0; row < items.size(); ++row) {
        if (items.at(row).compare(name, Qt::CaseInsensitive) == 0)
            return row;
    }
    for (int row = 0; row < items.size(); ++row) {
        if (items.at(row).startsWith(name, Qt::CaseInsensitive))
            return row;
    }
    return -1;
}

}  // namespace

int typedChoice(const QStringList& items, QString& typed, const QString& key) {
    if (const int row = itemNamed(items, typed + key); row >= 0) {
        typed += key;
        return row;
    }
    if (const int row = itemNamed(items, key); row >= 0) {
        typed = key;
        return row;
    }
    return -1;
}

}  // namespace chant

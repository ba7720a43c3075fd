// Choosing an item of a short fixed list by typing it, as in the relative-position boxes
// ("?", "+", "?+", "=", ... ".5-") and the length boxes ("Normal", "Long", "Short").
//
// What has been typed into the box since it got the focus names the item: the item equal
// to it, else the first item, from the top of the list, that begins with it (letters in
// either case). A key that makes it fit no item begins a new name of its own. So on a box
// showing "+", typing "+" chooses "+", a second "+" chooses "++", and "-" then "-".
#pragma once

#include <QString>
#include <QStringList>

namespace chant {

// The row of `items` chosen after `key` was typed, `typed` holding what was typed before
// it (and afterwards what names the chosen item); -1, `typed` unchanged, when neither
// `typed` + `key` nor `key` alone fits an item.
int typedChoice(const QStringList& items, QString& typed, const QString& key);

}  // namespace chant

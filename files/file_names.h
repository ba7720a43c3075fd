// File names made of what a user named: a chant's short name offered for its exports and
// printouts.
#pragma once

#include <QString>

namespace chant {

// `name` as a file name (without extension): the characters no file name may hold become
// "_"; `fallback` when nothing is left.
QString fileNameOf(const QString& name, const QString& fallback);

}  // namespace chant

// The object names of the Chant Properties dialog and its controls, by which tests and
// scripts find them. They stand here and nowhere else.
#pragma once

#include <QString>

namespace chant::objectname::propertiesdialog {

inline constexpr char kDialog[] = "ChantProperties";
// The field of a property: "Property_siglum", "Property_cantus-id" (the field's key).
inline QString field(const char* key) { return QStringLiteral("Property_") + QLatin1String(key); }
// The further pairs and their buttons.
inline constexpr char kPairs[] = "PropertyPairs";
inline constexpr char kAddPair[] = "AddPair";
inline constexpr char kRemovePair[] = "RemovePair";

}  // namespace chant::objectname::propertiesdialog

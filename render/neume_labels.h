// The two small labels beside a neume's glyph: its details text and its intervals text.
#pragma once

#include "model/records.h"

#include <QString>

namespace chant {

struct NeumeCatalogue;

struct NeumeLabelTexts {
    QString details;
    QString intervals;
};
NeumeLabelTexts neumeLabels(const Neume& neume, const NeumeCatalogue& catalogue);

}  // namespace chant

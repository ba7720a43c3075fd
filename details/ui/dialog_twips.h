// Twips (1/1440 inch) to pixels of a paint device with the given logical DPI, for placing
// the controls of the details dialog.
#pragma once

#include <cmath>

namespace chant::dialogunits {

inline int twipsToPixels(double twips, double dpi) {
    return static_cast<int>(std::lround(twips * dpi / 1440.0));
}

}  // namespace chant::dialogunits

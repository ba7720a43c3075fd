// A text font as the drawing names it: a face, a size in points and upright or italic.
#pragma once

#include <QString>

namespace chant {

struct SurfaceFont {
    QString name;
    float size = 0;  // points; 0 means the surface's default size
    bool italic = false;
    bool operator==(const SurfaceFont&) const = default;
};

}  // namespace chant

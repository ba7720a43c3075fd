// One drawing operation as the recording surface keeps it.
#pragma once

#include <QString>

namespace chant {

struct SurfaceOp {
    enum class Kind { Text, NewLine, Height, NewPage, Caption, Cls, Box, Show, EndDoc };
    Kind kind = Kind::Text;
    float x = 0;     // Text: where the print started; Box: left
    float y = 0;     // Text: CurrentY of the print; Box: top
    QString face;    // Text: the face name the drawing code set
    float size = 0;  // Text: points (the surface's default size when none was set)
    bool italic = false;
    QString text;    // Text: the string drawn; Caption: the caption; Box: its character
    float height = 0;  // Height: the new height

    bool operator==(const SurfaceOp&) const = default;
};

}  // namespace chant

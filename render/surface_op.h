// One drawing operation as the recording surface keeps it.
#pragma once

#include <QString>

namespace chant {

struct SurfaceOp {
    enum class Kind { Text, NewLine, Height, NewPage, Caption, Cls, Box, Show };
    Kind kind = Kind::Text;
    float x = 0;     // Text: where the text starts; Box: left
    float y = 0;     // Text: the top of its line; Box: top
    QString face;    // Text: the face
    float size = 0;  // Text: points
    bool italic = false;
    QString text;    // Text: the string drawn; Caption: the caption; Box: its character
    float height = 0;  // Height: the new height

    bool operator==(const SurfaceOp&) const = default;
};

}  // namespace chant

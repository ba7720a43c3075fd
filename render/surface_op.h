// One drawing operation as the recording surface keeps it.
#pragma once

#include <QString>

namespace chant {

struct SurfaceOp {
    enum class Kind { Text, NewLine, Height, NewPage, Caption, Cls, Box, Show, Line, Ink };
    Kind kind = Kind::Text;
    float x = 0;     // Text: where the text starts; Box: left
    float y = 0;     // Text: the top of its line; Box: top
    QString face;    // Text: the face
    float size = 0;  // Text: points
    bool italic = false;
    QString text;    // Text: the string drawn; Caption: the caption; Box: its character
    float height = 0;  // Height: the new height; Line: its thickness
    float x2 = 0;      // Line: where it ends
    float y2 = 0;
    quint32 ink = 0;   // Ink: the colour, 0xRRGGBB

    bool operator==(const SurfaceOp&) const = default;
};

}  // namespace chant

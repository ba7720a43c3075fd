// The bounds of a facsimile, one table for the facsimile file's writer and its reader and
// for what brings pages in (Add Images, IIIF manifests, MEI): what the program holds within
// them it writes, and what it writes its reader takes whole. The writer refuses what lies
// beyond them (facsimileBeyondLimits), so that a save never leaves a file that cannot be
// read again.
#pragma once

#include "model/records.h"

#include <QtGlobal>

namespace chant {

// The largest coordinate and size of a zone and of a page, in pixels: a zone's x + width
// still fits a 32-bit number.
inline constexpr qint32 kMaxImagePixels = 1000000000;
// The longest image location, page label and manifest address, in characters (UTF-16
// units): signed addresses of image servers run to tens of thousands.
inline constexpr int kMaxFacsimileTextChars = 65536;
// The most pages a chant has.
inline constexpr int kMaxFacsimilePages = kMaxCount;
// The longest line of a facsimile file, in characters: a page line with two texts of the
// longest length, each of whose characters may be escaped, and two numbers.
inline constexpr int kMaxFacsimileLineChars = 2 * (2 * kMaxFacsimileTextChars + 2) + 64;
// The largest facsimile file, in bytes.
inline constexpr qint64 kMaxFacsimileFileBytes = qint64(64) << 20;

}  // namespace chant

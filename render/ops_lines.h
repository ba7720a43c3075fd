// Drawing operations as text, one line each, the way `chant-tool render --ops` prints them:
//   text X Y "FACE" SIZE ITALIC "STRING"   newline   height H   newpage   caption "..."
//   cls   box X Y "CHAR"   line X1 Y1 X2 Y2 THICKNESS   ink RRGGBB
// Show gives no line. Numbers have at most one decimal; in strings `"` and `\`
// are escaped by a backslash and control characters written \xHH.
//
// The lines are made as UTF-8 bytes appended to a buffer, with no text made on the way;
// the QString forms below are the same bytes decoded.
#pragma once

#include "render/surface_op.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <vector>

namespace chant {

// Appends the operation's line and its '\n' (nothing for Show).
void appendOpLine(QByteArray& out, const SurfaceOp& op);
// Appends a number with at most one decimal: 1000, 82.5, -3.
void appendTwips(QByteArray& out, float value);
// Appends a string in double quotes, escaped as above. A UTF-16 surrogate without its
// partner becomes '?'.
void appendQuoted(QByteArray& out, QStringView text);

// One operation as a line, without a line end; empty for Show.
QString formatOp(const SurfaceOp& op);
// Every operation that gives a line, each followed by '\n'.
QString formatOps(const std::vector<SurfaceOp>& ops);
// A number with at most one decimal: 1000, 82.5, -3.
QString formatTwips(float value);
// A string in double quotes, escaped as above.
QString quoteOpString(const QString& text);

}  // namespace chant

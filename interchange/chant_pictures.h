// A chant as a picture file: laid out by the program's own layout, as Print does it (PDF,
// A4 pages) or as a display window shows it (SVG, PNG), with its neumes alone or with
// their notes. Every file is written through a temporary file that replaces the target
// only when complete.
#pragma once

#include "model/records.h"

#include <QSizeF>
#include <QString>

namespace chant {

struct NeumeCatalogue;

// The pages Print Neumes (or, with `notes`, Print Notes) would print, as a PDF.
bool writeChantPdf(const QString& path, const Chant& chant, const NeumeCatalogue& catalogue,
                   bool notes, QString* error);

// The picture a display window of `windowTwips` shows (it grows taller as the layout
// needs), as an SVG picture of texts in the named fonts, or as a PNG image at 96 dpi.
bool writeChantSvg(const QString& path, const Chant& chant, const NeumeCatalogue& catalogue,
                   bool notes, QSizeF windowTwips, QString* error);
bool writeChantPng(const QString& path, const Chant& chant, const NeumeCatalogue& catalogue,
                   bool notes, QSizeF windowTwips, QString* error);

}  // namespace chant

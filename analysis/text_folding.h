// Texts made comparable for searching: case and accents dropped, the ligatures of Latin
// chant texts spelled out, everything but letters and digits left out. "Ký-ri-e" and
// "KYRIE" both fold to "kyrie", "Cæli" to "caeli".
#pragma once

#include <QString>
#include <QStringView>

namespace chant {

// The folded form of `text`, appended to `out`.
void appendFolded(QStringView text, QString& out);
// The folded form of `text`.
QString foldForSearch(QStringView text);

}  // namespace chant

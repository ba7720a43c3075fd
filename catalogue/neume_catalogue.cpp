/*
 * Answers questions about the catalogue tables, each indexed directly by type number, with entry 0
 * kept for no type. reset sizes every table for n types. Each accessor checks the type and its
 * other indexes first and falls back to "", 0, Normal or a blank neume. setDetailLengths combines
 * these accessors to write note lengths into a neume from a detail code.
 */
#include "catalogue/neume_catalogue.h"

#include "model/vocabularies.h"

namespace chant {

void NeumeCatalogue::reset(int n) {
    // There are n + 1 entries so that type t is its own index: for n = 3, every table has entries
    // 0..3.
    const auto size = static_cast<size_t>(n + 1);
    neumeTypeCount = static_cast<qint16>(n);
    neumeNames = QStringList();
    for (int t = 0; t <= n; ++t)
        neumeNames.append(QString());
    detailCounts.assign(size, 0);
    neumeTemplates.assign(size, blankNeume());
    glyphCodes.assign(size, {});
    detailNames.assign(size, {});
    detailPatterns.assign(size, {});
}

QString NeumeCatalogue::neumeName(int t) const {
    return (t >= 0 && t < neumeNames.size()) ? neumeNames.at(t) : QString();
}

qint16 NeumeCatalogue::detailCount(int t) const {
    return hasType(t) ? detailCounts[static_cast<size_t>(t)] : qint16(0);
}

qint16 NeumeCatalogue::glyphCode(GlyphVariant variant, int t) const {
    const int v = variantNumber(variant);
    if (!hasType(t) || v < kMinVariant || v > kMaxVariant)
        return 0;
    // The column is the variant number plus two: variant -2 is column 0, Plain is column 2 and
    // variant 20 is column 22.
    return glyphCodes[static_cast<size_t>(t)][static_cast<size_t>(v - kMinVariant)];
}

QString NeumeCatalogue::detailName(int k, int t) const {
    if (!hasType(t) || k < 0 || k > kMaxDetails)
        return QString();
    return detailNames[static_cast<size_t>(t)][static_cast<size_t>(k)];
}

NoteLength NeumeCatalogue::detailPattern(int j, int k, int t) const {
    if (!hasType(t) || k < 1 || k > kMaxDetails || j < 1 || j > kMaxPatternNotes)
        return NoteLength::Normal;
    return detailPatterns[static_cast<size_t>(t)][static_cast<size_t>(k - 1)]
                         [static_cast<size_t>(j - 1)];
}

Neume NeumeCatalogue::neumeTemplate(int t) const {
    return hasType(t) ? neumeTemplates[static_cast<size_t>(t)] : blankNeume();
}

qint16 NeumeCatalogue::templateNoteCount(int t) const {
    return hasType(t) ? neumeTemplates[static_cast<size_t>(t)].noteCount() : qint16(0);
}

// Example: d = 6 on a five-note neume whose template has three notes, with lastNote 7, sets notes
// 1..3 from named detail 2. A negative d reaches the pattern branch, where detailPattern answers
// Normal for every note.
void NeumeCatalogue::setDetailLengths(Neume& neume, int d, int lastNote) const {
    int last = minOf(lastNote, static_cast<int>(neume.noteCount()));
    if (d >= 0 && d <= 4) {
        const NoteLength length = plainDetailLength(d);
        for (int j = 1; j <= last; ++j)
            neume.note(j).length = length;
        return;
    }
    last = minOf(last, static_cast<int>(templateNoteCount(neume.typeIndex)));
    for (int j = 1; j <= last; ++j)
        neume.note(j).length = detailPattern(j, d - 4, neume.typeIndex);
}

// Type 0 is skipped, so 0 is free to mean that no name matched.
qint16 NeumeCatalogue::findType(const QString& name) const {
    for (int t = 1; t <= neumeTypeCount; ++t) {
        if (neumeNames.at(t) == name)
            return static_cast<qint16>(t);
    }
    return 0;
}

}  // namespace chant

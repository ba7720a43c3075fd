#include "catalogue/neume_catalogue.h"
#include "model/nabc_kept_text.h"
#include "render/neume_labels.h"

namespace chant {

namespace {

bool isDigit1To9(QChar c) { return c >= QLatin1Char('1') && c <= QLatin1Char('9'); }
bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// A per-note detail string shortened to what says something: digits stay, and a letter
// stays only when a note number 1..9 follows it ("c13tel2" -> "c13l2", "cte3l" -> "e3").
QString reducedPerNoteDetails(const QString& details) {
    QString out;
    for (qsizetype i = 0; i < details.size(); ++i) {
        const QChar c = details.at(i);
        if (isDigit(c) || (i + 1 < details.size() && isDigit1To9(details.at(i + 1))))
            out += c;
    }
    return out;
}

QString detailCodeText(int d, int t, const NeumeCatalogue& catalogue) {
    switch (d) {
    case 0:
        return QString();
    case 1:
        return QStringLiteral("c");
    case 2:
        return QStringLiteral("t");
    case 3:
        return QStringLiteral("ep");
    case 4:
        return QStringLiteral("L");
    default:
        // Named details 5.. are the type's detail names 1..; a code outside them (or a
        // negative one) has no name.
        return d > 4 ? catalogue.detailName(d - 4, t) : QString();
    }
}

}  // namespace

NeumeLabelTexts neumeLabels(const Neume& neume, const NeumeCatalogue& catalogue) {
    const int t = neume.typeIndex;
    NeumeLabelTexts labels;
    switch (neume.detailKind) {
    case DetailKind::Code:
        labels.details = detailCodeText(neume.details.toInt(), t, catalogue);
        break;
    case DetailKind::NoteString:
        labels.details = reducedPerNoteDetails(neume.details.toText());
        break;
    default:
        labels.details = neume.details.toText();
        break;
    }
    // NABC kept from a GABC score shows as its letters, the way c and t show.
    labels.intervals = nabcKeptOf(neume) ? nabcKeptLetters(neume.intervalKind, neume.intervals)
                                         : neume.intervals;
    if (neume.noteCount() != catalogue.templateNoteCount(t))
        labels.intervals += QLatin1Char('*');
    return labels;
}

}  // namespace chant

/*
 * Reads and writes the text that a neume's intervals field holds for kept NABC. parseNabcKept
 * splits that text into a NabcKept, and text() joins one back. Both display helpers start from
 * parseNabcKept, so any text that is not free-text kind or lacks the "nabc:" prefix gives "".
 */
#include "model/nabc_kept_text.h"

namespace chant {

namespace {

const QLatin1String kPrefix("nabc:");

}  // namespace

QString NabcKept::text() const {
    if (continues)
        return kPrefix + QLatin1Char('+');
    QString out = kPrefix + written;
    for (const QString& line : moreLines)
        out += QLatin1Char('|') + line;
    return out;
}

std::optional<NabcKept> parseNabcKept(IntervalKind intervalKind, const QString& intervals) {
    if (intervalKind != kNabcKeptIntervalKind || !intervals.startsWith(kPrefix))
        return std::nullopt;
    NabcKept kept;
    const QString rest = intervals.mid(kPrefix.size());
    if (rest == QLatin1String("+")) {
        kept.continues = true;
        return kept;
    }
    // split always yields at least one part, so takeFirst has something to take. A bare "nabc:"
    // gives an empty written line and no further lines.
    QStringList lines = rest.split(QLatin1Char('|'));
    kept.written = lines.takeFirst();
    kept.moreLines = lines;
    return kept;
}

std::optional<NabcKept> nabcKeptOf(const Neume& neume) {
    return parseNabcKept(neume.intervalKind, neume.intervals);
}

QString nabcKeptReadable(IntervalKind intervalKind, const QString& intervals) {
    const std::optional<NabcKept> kept = parseNabcKept(intervalKind, intervals);
    if (!kept)
        return QString();
    if (kept->continues)
        return QStringLiteral("+");
    QStringList lines{kept->written};
    lines << kept->moreLines;
    for (QString& line : lines) {
        QString spaced;
        for (qsizetype at = 0; at < line.size(); ++at) {
            // A space goes before an "l" that is followed by "s" or "t", unless that "l" is the
            // first character, the last one, or already follows a space.
            const bool letter = at > 0 && at + 1 < line.size() && line[at] == QLatin1Char('l') &&
                                (line[at + 1] == QLatin1Char('s') || line[at + 1] == QLatin1Char('t')) &&
                                line[at - 1] != QLatin1Char(' ');
            if (letter)
                spaced += QLatin1Char(' ');
            spaced += line[at];
        }
        line = spaced;
    }
    return lines.join(QStringLiteral(" | "));
}

QString nabcKeptLetters(IntervalKind intervalKind, const QString& intervals) {
    const std::optional<NabcKept> kept = parseNabcKept(intervalKind, intervals);
    if (!kept)
        return QString();
    QStringList letters;
    const QString& s = kept->written;
    // Only the first NABC line is searched. A letter counts when "ls" or "lt" is followed by
    // lowercase letters or hyphens and then a digit. In "lsc3", end stops on the digit at 3 and
    // "c" is taken. at then jumps to that digit, and the loop's increment steps past it.
    for (qsizetype at = 0; at + 2 < s.size(); ++at) {
        if (s[at] != QLatin1Char('l') || (s[at + 1] != QLatin1Char('s') && s[at + 1] != QLatin1Char('t')))
            continue;
        qsizetype end = at + 2;
        while (end < s.size() && ((s[end] >= QLatin1Char('a') && s[end] <= QLatin1Char('z')) ||
                                  s[end] == QLatin1Char('-')))
            ++end;
        if (end == at + 2 || end >= s.size() || !s[end].isDigit())
            continue;
        letters.append(s.mid(at + 2, end - at - 2));
        at = end;
    }
    return letters.join(QLatin1Char(' '));
}

}  // namespace chant

// Chants for the playback's tests, written as a transcriber reads them off a page:
//
//   "Ky(a_ b c.) |ri(d ? f) ||e(fg~ / e f*)"
//
// Syllables are separated by spaces; "|" before a syllable marks a phrase start, "||" a
// verse start; the syllable's text comes before its neumes in parentheses, the neumes
// separated by "/". A neume is its notes, each a letter a..p (or "?" for a note without a
// letter) followed by "_" for Long or "." for Short, then its marks: "~" liquescent, "*"
// quilisma, "!" the plain detail ep (episema on every note) or "!N" an episema on note N
// alone. Each note's relative position follows from the letters (up, down, same; "?"
// where a letter is missing).
#pragma once

#include "model/pitch_letters.h"
#include "model/records.h"

#include <QStringList>

namespace chanttest {

inline chant::Neume neumeOf(const QString& written) {
    using namespace chant;
    Neume neume;
    neume.typeIndex = 1;
    for (qsizetype i = 0; i < written.size(); ++i) {
        const QChar c = written.at(i);
        if (c == QLatin1Char(' ')) {
            continue;
        } else if ((c >= QLatin1Char('a') && c <= QLatin1Char('p')) || c == QLatin1Char('?')) {
            Note note;
            note.mark = c == QLatin1Char('?') ? 0 : static_cast<qint16>(c.unicode());
            neume.notes.push_back(note);
        } else if (c == QLatin1Char('_')) {
            neume.notes.back().length = NoteLength::Long;
        } else if (c == QLatin1Char('.')) {
            neume.notes.back().length = NoteLength::Short;
        } else if (c == QLatin1Char('~')) {
            neume.liquescent = true;
        } else if (c == QLatin1Char('*')) {
            neume.quilisma = true;
        } else if (c == QLatin1Char('!')) {
            if (i + 1 < written.size() && written.at(i + 1).isDigit()) {
                neume.detailKind = DetailKind::NoteString;
                neume.details = TaggedValue::text(QStringLiteral("cte%1l").arg(written.at(++i)));
            } else {
                neume.details = TaggedValue::integer(3);
            }
        } else {
            qFatal("unknown mark in neume \"%s\"", qPrintable(written));
        }
    }
    return neume;
}

inline chant::Chant chantWritten(const QString& written,
                                 const QString& shortName = QStringLiteral("Ky")) {
    using namespace chant;
    Chant chant;
    chant.shortName = shortName;
    chant.fullName = QStringLiteral("Chant ") + shortName;
    qsizetype at = 0;
    while (at < written.size()) {
        while (at < written.size() && written.at(at) == QLatin1Char(' '))
            ++at;
        if (at >= written.size())
            break;
        Syllable syllable;
        if (written.mid(at, 2) == QLatin1String("||")) {
            syllable.verse = syllable.phrase = true;
            at += 2;
        } else if (written.at(at) == QLatin1Char('|')) {
            syllable.phrase = true;
            at += 1;
        }
        const qsizetype open = written.indexOf(QLatin1Char('('), at);
        const qsizetype close = written.indexOf(QLatin1Char(')'), open);
        if (open < 0 || close < 0)
            qFatal("syllable without its neumes in \"%s\"", qPrintable(written));
        syllable.text = written.mid(at, open - at);
        const QString neumes = written.mid(open + 1, close - open - 1);
        for (const QString& neume : neumes.split(QLatin1Char('/')))
            if (!neume.trimmed().isEmpty())
                syllable.neumes.push_back(neumeOf(neume));
        chant.syllables.push_back(syllable);
        at = close + 1;
    }
    // The relative positions the letters show.
    std::optional<int> previous;
    for (Syllable& syllable : chant.syllables)
        for (Neume& neume : syllable.neumes)
            for (Note& note : neume.notes) {
                const std::optional<int> step = pitchStep(note.mark);
                if (!step || !previous)
                    note.relPos = RelPos::Unknown;
                else
                    note.relPos = *step > *previous ? RelPos::Up
                                  : *step < *previous ? RelPos::Down
                                                      : RelPos::Same;
                previous = step;
            }
    return chant;
}

}  // namespace chanttest

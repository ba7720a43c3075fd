// Chants written compactly for the tests of the letter check, search and statistics.
//
//   "Ky: pes ?f +h | clivis ?h -g; ri: torculus -f +g -f; e:"
//
// Syllables are separated by ";", the text stands before ":", neumes are separated by "|".
// A neume is its type name (from the catalogue; "none" for no type; a leading "~" makes it
// liquescent, a leading "!" gives it a quilisma) and then one word a note: the relative
// position's symbol, followed by the note's letter when it has one ("+g", ".5+f", "?").
#pragma once

#include "analysis/note_walk.h"
#include "catalogue/catalogue_loader.h"
#include "catalogue/neume_catalogue.h"
#include "model/records.h"
#include "model/vocabularies.h"
#include "support/support.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTest>

namespace analysistest {

// The four-type catalogue tests/data/mini.dat: punctum, pes (named details quadratus and
// rotundus), torculus, clivis.
inline const chant::NeumeCatalogue& miniCatalogue() {
    static const chant::NeumeCatalogue catalogue = [] {
        chant::NeumeCatalogue c;
        chant::ReadError error;
        if (!chant::readCatalogueFile(chanttest::dataPath(QStringLiteral("mini.dat")), c, &error))
            qFatal("cannot read mini.dat: %s", qPrintable(error.toString()));
        return c;
    }();
    return catalogue;
}

inline chant::Note noteOf(const QString& word) {
    chant::Note note;
    QString symbol = word;
    const QChar last = word.isEmpty() ? QChar() : word.back();
    if (last >= QLatin1Char('a') && last <= QLatin1Char('p')) {
        note.mark = static_cast<qint16>(last.unicode());
        symbol.chop(1);
    }
    const std::optional<chant::RelPos> relPos = chant::relPosOfSymbol(symbol);
    if (!relPos)
        qFatal("no relative position \"%s\"", qPrintable(symbol));
    note.relPos = *relPos;
    return note;
}

inline chant::Neume neumeOf(const QString& written, const chant::NeumeCatalogue& catalogue) {
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    QStringList words = written.split(spaces, Qt::SkipEmptyParts);
    chant::Neume neume = chant::blankNeume();
    QString type = words.takeFirst();
    for (; type.startsWith(QLatin1Char('~')) || type.startsWith(QLatin1Char('!'));
         type.remove(0, 1)) {
        if (type.startsWith(QLatin1Char('~')))
            neume.liquescent = true;
        else
            neume.quilisma = true;
    }
    if (type != QLatin1String("none")) {
        neume.typeIndex = catalogue.findType(type);
        if (neume.typeIndex == 0)
            qFatal("no neume type \"%s\"", qPrintable(type));
    }
    for (const QString& word : words)
        neume.notes.push_back(noteOf(word));
    return neume;
}

inline chant::Chant chantOf(const QString& shortName, const QString& written,
                            const chant::NeumeCatalogue& catalogue = miniCatalogue()) {
    chant::Chant chant;
    chant.shortName = shortName;
    chant.fullName = shortName + QStringLiteral(" (full name)");
    for (const QString& syllableText : written.split(QLatin1Char(';'))) {
        const qsizetype colon = syllableText.indexOf(QLatin1Char(':'));
        chant::Syllable syllable;
        syllable.text = syllableText.left(colon).trimmed();
        for (const QString& neumeText : syllableText.mid(colon + 1).split(QLatin1Char('|'))) {
            if (!neumeText.trimmed().isEmpty())
                syllable.neumes.push_back(neumeOf(neumeText, catalogue));
        }
        chant.syllables.push_back(syllable);
    }
    chant.syllables.front().verse = true;
    chant.syllables.front().phrase = true;
    return chant;
}

}  // namespace analysistest

namespace chant {
// How QCOMPARE shows a note place when a comparison fails.
inline char* toString(const NotePlace& place) {
    return QTest::toString(QStringLiteral("syllable %1, neume %2, note %3")
                               .arg(place.syllable)
                               .arg(place.neume)
                               .arg(place.note));
}
}  // namespace chant

Q_DECLARE_METATYPE(chant::NotePlace)

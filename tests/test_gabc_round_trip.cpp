// Export to GABC, then import: the chant comes back whole, for our sample and for
// generated chants that hold every kind of field (the line comments carry what GABC and
// NABC cannot). A score without those comments still brings back what GABC itself holds.
#include "files/chant_file.h"
#include "interchange/gabc_reader.h"
#include "interchange/gabc_writer.h"
#include "interchange_fixtures.h"
#include "support/support.h"

#include <QRegularExpression>
#include <QtTest>

namespace test_gabc_round_trip {

using namespace chant;
using chanttest::Interchange;
using chanttest::sampleChant;
using chanttest::shippedInterchange;

namespace {

// Where two chants first differ, for a readable failure.
QString firstDifference(const Chant& a, const Chant& b) {
    // Checks names, then syllable count, then each syllable's text and flags, its neume count and
    // its neumes, and reports only the first mismatch. It returns an empty string when none of
    // these checks finds one.
    if (a.fullName != b.fullName || a.shortName != b.shortName)
        return QStringLiteral("names \"%1\"/\"%2\" against \"%3\"/\"%4\"")
            .arg(a.fullName, a.shortName, b.fullName, b.shortName);
    if (a.syllables.size() != b.syllables.size())
        return QStringLiteral("%1 syllables against %2").arg(a.syllables.size()).arg(b.syllables.size());
    // Syllables and neumes are numbered from 1, as syllable() and neume() expect.
    for (int s = 1; s <= a.syllableCount(); ++s) {
        const Syllable& x = a.syllable(s);
        const Syllable& y = b.syllable(s);
        if (x.text != y.text || x.verse != y.verse || x.phrase != y.phrase)
            return QStringLiteral("syllable %1: \"%2\" %3%4 against \"%5\" %6%7")
                .arg(s)
                .arg(x.text)
                .arg(x.verse)
                .arg(x.phrase)
                .arg(y.text)
                .arg(y.verse)
                .arg(y.phrase);
        if (x.neumes.size() != y.neumes.size())
            return QStringLiteral("syllable %1: %2 neumes against %3")
                .arg(s)
                .arg(x.neumes.size())
                .arg(y.neumes.size());
        for (int n = 1; n <= x.neumeCount(); ++n) {
            if (!(x.neume(n) == y.neume(n))) {
                // Prints each compared field of a neume, with enums through storedNumber, so the
                // two neumes can be told apart in the failure.
                const auto fields = [](const Neume& m) {
                    QString notes;
                    for (const Note& note : m.notes)
                        notes += QStringLiteral(" (%1 %2 %3)").arg(storedNumber(note.relPos)).arg(storedNumber(note.length)).arg(note.mark);
                    return QStringLiteral("type %1 liq %2 quil %3 detail %4:%5 intervals %6:\"%7\"%8")
                        .arg(m.typeIndex)
                        .arg(m.liquescent)
                        .arg(m.quilisma)
                        .arg(storedNumber(m.detailKind))
                        .arg(m.details.isText() ? m.details.toText() : QString::number(m.details.toInt()))
                        .arg(storedNumber(m.intervalKind))
                        .arg(m.intervals, notes);
                };
                return QStringLiteral("syllable %1, neume %2 differs: %3 against %4")
                    .arg(s)
                    .arg(n)
                    .arg(fields(x.neume(n)), fields(y.neume(n)));
            }
        }
    }
    return QString();
}

// Exports with the shipped catalogue and table, then imports that text. On a refused import it
// prints the error and the score and returns the result as the import left it, so the caller's
// comparison fails too. If score is given, it receives the exported text.
GabcImport roundTrip(const Chant& chant, QByteArray* score = nullptr) {
    const Interchange& shipped = shippedInterchange();
    const GabcExport exported = exportGabc(chant, shipped.catalogue, shipped.table);
    if (score)
        *score = exported.text;
    GabcImport imported;
    ReadError error;
    if (!importGabc(exported.text, QStringLiteral("round.gabc"), shipped.catalogue, shipped.table,
                    imported, &error))
        qWarning("import failed: %s\n%s", qPrintable(error.toString()), exported.text.constData());
    return imported;
}

}  // namespace

class TestGabcRoundTrip : public QObject {
    Q_OBJECT
private slots:
    void sample();
    void generated_data();
    void generated();
    void withoutTheComments();
};

void TestGabcRoundTrip::sample() {
    const Chant chant = sampleChant();
    const GabcImport back = roundTrip(chant);
    QVERIFY2(back.chant == chant, qPrintable(firstDifference(chant, back.chant)));
    // The sample must come back with no warning at all, not just equal.
    QVERIFY2(back.warnings.isEmpty(), qPrintable(chanttest::warningLines(back.warnings)));
}

void TestGabcRoundTrip::generated_data() {
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("syllables");
    // 40 seeds, each a chant of 5 + 3 * seed syllables: 8 for seed 1, 125 for seed 40.
    for (quint32 seed = 1; seed <= 40; ++seed)
        QTest::addRow("seed %u", seed) << seed << static_cast<int>(5 + seed * 3);
}

void TestGabcRoundTrip::generated() {
    QFETCH(quint32, seed);
    QFETCH(int, syllables);
    const Chant chant = chanttest::generatedChant(seed, syllables, shippedInterchange().catalogue);
    QByteArray score;
    const GabcImport back = roundTrip(chant, &score);
    // A chant file holds no neume without a type: such a neume comes back as the
    // catalogue's first type, each with a warning, and nothing else changes.
    Chant expected = chant;
    int untyped = 0;
    for (Syllable& s : expected.syllables) {
        for (Neume& n : s.neumes) {
            // typeIndex 0 is a neume without a type, and the import gives it 1, the catalogue's
            // first type.
            if (n.typeIndex == 0) {
                n.typeIndex = 1;
                ++untyped;
            }
        }
    }
    QVERIFY2(back.chant == expected,
             qPrintable(firstDifference(expected, back.chant) + QLatin1Char('\n') +
                        QString::fromUtf8(score)));
    // Exactly one warning for each untyped neume, and every kept warning must be that one.
    QCOMPARE(back.warnings.count(), untyped);
    for (const ReaderMessage& w : back.warnings.kept())
        QVERIFY2(w.text.contains(QLatin1String("the catalogue's first type")), qPrintable(w.text));
}

void TestGabcRoundTrip::withoutTheComments() {
    // What GABC and NABC hold themselves: names, texts, flags from bars, types and forms
    // from the glyphs, letters from solid notes, notes' count.
    const Chant chant = sampleChant();
    QByteArray score;
    roundTrip(chant, &score);
    QString text = QString::fromUtf8(score);
    // Removes every " %@" comment to the end of its line, so only what GABC and NABC hold is read.
    text.remove(QRegularExpression(QStringLiteral(" %@[^\n]*")));
    const Interchange& shipped = shippedInterchange();
    GabcImport back;
    ReadError error;
    QVERIFY2(importGabc(text.toUtf8(), QStringLiteral("plain.gabc"), shipped.catalogue,
                        shipped.table, back, &error),
             qPrintable(error.toString()));
    QCOMPARE(back.chant.fullName, chant.fullName);
    QCOMPARE(back.chant.syllableCount(), chant.syllableCount());
    for (int s = 1; s <= chant.syllableCount(); ++s) {
        const Syllable& x = chant.syllable(s);
        const Syllable& y = back.chant.syllable(s);
        QCOMPARE(y.text, x.text);
        QCOMPARE(y.verse, x.verse);
        QCOMPARE(y.phrase, x.phrase);
        QCOMPARE(y.neumeCount(), x.neumeCount());
        for (int n = 1; n <= x.neumeCount(); ++n) {
            QCOMPARE(y.neume(n).noteCount(), x.neume(n).noteCount());
            for (int m = 1; m <= x.neume(n).noteCount(); ++m) {
                const qint16 mark = x.neume(n).note(m).mark;
                // Only the letters a to p other than j are expected back from the notes; any other
                // mark comes back as 0.
                const bool lettered = mark >= 'a' && mark <= 'p' && mark != 'j';
                QCOMPARE(y.neume(n).note(m).mark, lettered ? mark : qint16(0));
            }
        }
    }
    // The sample's scandicus with quilisma shares the quilismaScandicus glyph: without the
    // comment it comes back as that type.
    QCOMPARE(shipped.catalogue.neumeName(back.chant.syllable(7).neume(1).typeIndex),
             QStringLiteral("quilismaScandicus"));
    // The first neume's type comes back from its glyph alone, without the comment.
    QCOMPARE(back.chant.syllable(1).neume(1).typeIndex, chant.syllable(1).neume(1).typeIndex);
}

}  // namespace test_gabc_round_trip

// Same GUI-less main as the reader tests, with the .moc include for the Q_OBJECT class in this
// file.
QTEST_GUILESS_MAIN(test_gabc_round_trip::TestGabcRoundTrip)
#include "test_gabc_round_trip.moc"

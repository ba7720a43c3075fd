// The letter table and the contour rules: which letters name which steps, and which step
// between two letters each relative position allows.
#include "model/pitch_letters.h"
#include "model/vocabularies.h"

#include <QtTest>

namespace test_pitch_letters {

using namespace chant;

class TestPitchLetters : public QObject {
    Q_OBJECT
private slots:
    // Each row gives a character code and the step pitchStep should find for it, with -1 for none.
    // For pitched rows it also gives the step's semitones above a, its pitch letter and its
    // octave. Steps run from a=0 to p=14 with j skipped, so k is 9. The octave number rises at c,
    // which is why b is in octave 2 and c in 3.
    void letters_data();
    void letters();
    void contour_data();
    void contour();
    void rulesFollowTheSymbols();
    void placement_data();
    void placement();
};

void TestPitchLetters::letters_data() {
    QTest::addColumn<int>("mark");
    QTest::addColumn<int>("step");  // -1: no pitch
    QTest::addColumn<int>("semitones");
    QTest::addColumn<QString>("pitchName");
    QTest::addColumn<int>("octave");

    QTest::newRow("a") << int('a') << 0 << 0 << "a" << 2;
    QTest::newRow("b") << int('b') << 1 << 2 << "b" << 2;
    QTest::newRow("c: half step above b") << int('c') << 2 << 3 << "c" << 3;
    QTest::newRow("e") << int('e') << 4 << 7 << "e" << 3;
    QTest::newRow("f: half step above e") << int('f') << 5 << 8 << "f" << 3;
    QTest::newRow("h is a") << int('h') << 7 << 12 << "a" << 3;
    QTest::newRow("i is b") << int('i') << 8 << 14 << "b" << 3;
    QTest::newRow("k follows i") << int('k') << 9 << 15 << "c" << 4;
    QTest::newRow("n: half step above m") << int('n') << 12 << 20 << "f" << 4;
    QTest::newRow("p, the highest") << int('p') << 14 << 24 << "a" << 4;
    // The rows with -1 cover a skipped letter, a zero mark, a capital and a letter past p; their
    // other columns are never read.
    QTest::newRow("j has no pitch") << int('j') << -1 << 0 << "" << 0;
    QTest::newRow("no mark") << 0 << -1 << 0 << "" << 0;
    QTest::newRow("capital F") << int('F') << -1 << 0 << "" << 0;
    QTest::newRow("q") << int('q') << -1 << 0 << "" << 0;
}

void TestPitchLetters::letters() {
    QFETCH(int, mark);
    QFETCH(int, step);
    QFETCH(int, semitones);
    QFETCH(QString, pitchName);
    QFETCH(int, octave);
    const auto found = pitchStep(static_cast<qint16>(mark));
    if (step < 0) {
        QVERIFY(!found);
        return;
    }
    QVERIFY(found);
    QCOMPARE(*found, step);
    // value_or(-1) makes a missing count fail the comparison instead of reading an empty optional.
    QCOMPARE(semitonesAboveLowest(step).value_or(-1), semitones);
    // letterAtStep must give back the mark that was looked up, so letter and step form a round
    // trip: 'h' gives 7, and step 7 gives 'h' with pitch name a in octave 3.
    const auto letter = letterAtStep(step);
    QVERIFY(letter);
    QCOMPARE(int(letter->letter), mark);
    QCOMPARE(QString(QLatin1Char(letter->pitchName)), pitchName);
    QCOMPARE(letter->octave, octave);
}

// Each row says whether a move from the first letter to the second fits the symbol. Read together,
// the rows show that + accepts any rise (f to k is four steps) while ++ accepts only rises of two
// steps or more. ?+ and ?- also accept a repeat, and .5+ and .5- accept only the half steps b-c,
// e-f, i-k and m-n.
void TestPitchLetters::contour_data() {
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<bool>("agrees");

    struct Row {
        const char* symbol;
        const char* from;
        const char* to;
        bool agrees;
    };
    const Row rows[] = {
        {"?", "f", "f", true},    {"?", "f", "g", true},    {"?", "p", "a", true},
        {"+", "f", "g", true},    {"+", "e", "f", true},    {"+", "f", "k", true},
        {"+", "f", "f", false},   {"+", "g", "f", false},
        {"?+", "f", "f", true},   {"?+", "f", "g", true},   {"?+", "a", "p", true},
        {"?+", "g", "f", false},
        {"=", "f", "f", true},    {"=", "f", "g", false},   {"=", "g", "f", false},
        {"?-", "f", "f", true},   {"?-", "g", "f", true},   {"?-", "p", "a", true},
        {"?-", "f", "g", false},
        {"-", "g", "f", true},    {"-", "f", "e", true},    {"-", "k", "f", true},
        {"-", "f", "f", false},   {"-", "f", "g", false},
        {"++", "f", "h", true},   {"++", "f", "k", true},   {"++", "f", "g", false},
        {"++", "e", "f", false},  {"++", "f", "f", false},  {"++", "h", "f", false},
        {"--", "h", "f", true},   {"--", "k", "f", true},   {"--", "g", "f", false},
        {"--", "f", "e", false},  {"--", "f", "f", false},  {"--", "f", "h", false},
        {".5+", "b", "c", true},  {".5+", "e", "f", true},  {".5+", "i", "k", true},
        {".5+", "m", "n", true},  {".5+", "f", "g", false}, {".5+", "d", "e", false},
        {".5+", "a", "b", false}, {".5+", "h", "i", false}, {".5+", "e", "g", false},
        {".5+", "f", "f", false}, {".5+", "f", "e", false},
        {".5-", "c", "b", true},  {".5-", "f", "e", true},  {".5-", "k", "i", true},
        {".5-", "n", "m", true},  {".5-", "g", "f", false}, {".5-", "e", "d", false},
        {".5-", "i", "h", false}, {".5-", "g", "e", false}, {".5-", "e", "f", false},
    };
    // Each row is named like "+ f->k", so a failure points to its case.
    for (const Row& row : rows)
        QTest::addRow("%s %s->%s", row.symbol, row.from, row.to)
            << QString::fromLatin1(row.symbol) << QString::fromLatin1(row.from)
            << QString::fromLatin1(row.to) << row.agrees;
}

void TestPitchLetters::contour() {
    QFETCH(QString, symbol);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(bool, agrees);
    const std::optional<RelPos> relPos = relPosOfSymbol(symbol);
    QVERIFY(relPos);
    // Only the first character of each letter is looked up; every letter here is a single
    // character.
    const auto previous = pitchStep(static_cast<qint16>(from.at(0).unicode()));
    const auto step = pitchStep(static_cast<qint16>(to.at(0).unicode()));
    QVERIFY(previous && step);
    // Worked case: "++" from f (step 5) to h (step 7) is a rise of two and agrees; to g (step 6)
    // it is a rise of one and does not.
    QCOMPARE(contourAgrees(*relPos, *previous, *step), agrees);
}

void TestPitchLetters::rulesFollowTheSymbols() {
    // One rule a symbol, in the vocabulary's order; a position outside it agrees with
    // anything, as "?" does.
    QCOMPARE(contourRules().size(), size_t(relPosNames().size()));
    for (int r = 0; r < relPosNames().size(); ++r) {
        // Both ways of reaching a rule are checked: the table at index r, and contourRule on the
        // position relPosAt(r) returns.
        QCOMPARE(QString::fromLatin1(contourRules()[size_t(r)].symbol), relPosNames().at(r));
        QCOMPARE(QString::fromLatin1(contourRule(relPosAt(r))->symbol), relPosNames().at(r));
    }
    QVERIFY(!contourRule(RelPos::NotInPattern));
    // A stored value with no rule behaves like NotInPattern. The two checks below use extreme
    // moves, 5 down to 0 and 0 up to the top step 14, to show that no rule is applied.
    QVERIFY(!contourRule(relPosFromStored(10)));
    QVERIFY(contourAgrees(RelPos::NotInPattern, 5, 0));
    QVERIFY(contourAgrees(relPosFromStored(10), 0, 14));
}

// placed is the step placeByContour chooses after previous: one step for + and -, two for ++ and
// --, none for ? and =. Results stay within 0..14, so + from 14 stays at 14 and -- from 1 gives 0
// rather than -1.
void TestPitchLetters::placement_data() {
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<int>("previous");
    QTest::addColumn<int>("placed");

    QTest::newRow("? stays") << "?" << 5 << 5;
    QTest::newRow("+ a step up") << "+" << 5 << 6;
    QTest::newRow("- a step down") << "-" << 5 << 4;
    QTest::newRow("++ a third up") << "++" << 5 << 7;
    QTest::newRow("-- a third down") << "--" << 5 << 3;
    QTest::newRow("= stays") << "=" << 5 << 5;
    QTest::newRow(".5+ the next step") << ".5+" << 4 << 5;
    QTest::newRow("+ at the top stays inside") << "+" << 14 << 14;
    QTest::newRow("-- at the bottom stays inside") << "--" << 1 << 0;
}

void TestPitchLetters::placement() {
    QFETCH(QString, symbol);
    QFETCH(int, previous);
    QFETCH(int, placed);
    // value() throws if the symbol is unknown; every row uses a symbol from the vocabulary.
    QCOMPARE(placeByContour(relPosOfSymbol(symbol).value(), previous), placed);
}

}  // namespace test_pitch_letters

// Only model functions run, so no application object is built.
QTEST_APPLESS_MAIN(test_pitch_letters::TestPitchLetters)
#include "test_pitch_letters.moc"

/*
 * Checks the chant record helpers in isolation: how RelPos and NoteLength values map to their
 * symbol and word lists and back, the equality rules of TaggedValue, and that copies and the blank
 * chant hold the values other code relies on. Each slot ending in _data fills a table that QtTest
 * feeds, row by row, to the slot of the same name without the suffix, which reads the columns back
 * with QFETCH.
 */
#include "model/records.h"
#include "model/vocabularies.h"

#include <QtTest>

// QTest::addColumn and QFETCH can carry only registered meta types, so TaggedValue needs this
// before it can be a column.
Q_DECLARE_METATYPE(chant::TaggedValue)

namespace test_records {

using namespace chant;

class TestRecords : public QObject {
    Q_OBJECT
private slots:
    void maxOfMinOf();
    void taggedValueEquality_data();
    void taggedValueEquality();
    void copiesAreIndependent();
    void blankChantHasOneFlaggedSyllable();
    void relativePositionSymbols_data();
    void relativePositionSymbols();
    void noteLengthWords_data();
    void noteLengthWords();
};

// The last two pairs use values beyond the 16-bit range and a float with a fraction, so the result
// must come back with the argument's type and value, neither cut nor rounded.
void TestRecords::maxOfMinOf() {
    QCOMPARE(maxOf(1, 0), 1);
    QCOMPARE(maxOf(1, 7), 7);
    QCOMPARE(minOf(80000.0f, 12000.5f), 12000.5f);
    QCOMPARE(minOf(80000, 90000), 80000);
}

void TestRecords::taggedValueEquality_data() {
    QTest::addColumn<TaggedValue>("a");
    QTest::addColumn<TaggedValue>("b");
    QTest::addColumn<bool>("equal");
    // A default TaggedValue equals the integer 0 but not 3, and it does not equal empty text
    // either, so emptiness counts as zero only against integers.
    QTest::newRow("empty vs 0") << TaggedValue() << TaggedValue::integer(0) << true;
    QTest::newRow("empty vs 3") << TaggedValue() << TaggedValue::integer(3) << false;
    QTest::newRow("3 vs 3") << TaggedValue::integer(3) << TaggedValue::integer(3) << true;
    // Text never equals an integer, even when its characters spell the same number; both orders
    // are compared in the test slot, so equality has to be symmetric.
    QTest::newRow("text vs int") << TaggedValue::text("3") << TaggedValue::integer(3) << false;
    QTest::newRow("text vs text") << TaggedValue::text("c1tel") << TaggedValue::text("c1tel")
                                  << true;
    QTest::newRow("case counts") << TaggedValue::text("Joined") << TaggedValue::text("joined")
                                 << false;
    QTest::newRow("empty text vs empty") << TaggedValue::text("") << TaggedValue() << false;
}

void TestRecords::taggedValueEquality() {
    QFETCH(TaggedValue, a);
    QFETCH(TaggedValue, b);
    QFETCH(bool, equal);
    QCOMPARE(a == b, equal);
    QCOMPARE(b == a, equal);
}

// A Neume copy has to own its notes: editing a note and adding one in the copy leaves the template
// at two notes, while the plain typeIndex is copied over.
void TestRecords::copiesAreIndependent() {
    Neume tmpl;
    tmpl.typeIndex = 4;
    tmpl.notes = {Note{RelPos::Up, NoteLength::Normal, 0},
                  Note{RelPos::Down, NoteLength::Normal, 0}};
    Neume copy = tmpl;
    // note(1) is the first note, the one set to Up, so the index starts at 1.
    copy.note(1).relPos = RelPos::Same;
    copy.notes.push_back(Note{});
    QCOMPARE(tmpl.note(1).relPos, RelPos::Up);
    QCOMPARE(tmpl.noteCount(), qint16(2));
    QCOMPARE(copy.typeIndex, qint16(4));
}

void TestRecords::blankChantHasOneFlaggedSyllable() {
    const Chant c = blankChant();
    QCOMPARE(c.syllableCount(), qint16(1));
    QVERIFY(c.syllable(1).verse);
    QVERIFY(c.syllable(1).phrase);
    QCOMPARE(c.syllable(1).neumeCount(), qint16(0));
    QVERIFY(!c.notesPrepared);
    // tablookup gives a symbol's place in the list, 5 for "-", and -1 for a symbol that is not in
    // it.
    QCOMPARE(relPosNames().size(), 10);
    QCOMPARE(tablookup(relPosNames(), "-"), qint16(5));
    QCOMPARE(tablookup(relPosNames(), "x"), qint16(-1));
}

// Each position and length stands for the symbol or word in its place of the lists, and
// back; one without a name has none and no place in them.
void TestRecords::relativePositionSymbols_data() {
    QTest::addColumn<RelPos>("relPos");
    QTest::addColumn<QString>("symbol");  // "" when it has none
    QTest::newRow("?") << RelPos::Unknown << "?";
    QTest::newRow("+") << RelPos::Up << "+";
    QTest::newRow("?+") << RelPos::SameOrUp << "?+";
    QTest::newRow("=") << RelPos::Same << "=";
    QTest::newRow("?-") << RelPos::SameOrDown << "?-";
    QTest::newRow("-") << RelPos::Down << "-";
    QTest::newRow("++") << RelPos::LeapUp << "++";
    QTest::newRow("--") << RelPos::LeapDown << "--";
    QTest::newRow(".5+") << RelPos::HalfUp << ".5+";
    QTest::newRow(".5-") << RelPos::HalfDown << ".5-";
    QTest::newRow("not in a catalogue pattern") << RelPos::NotInPattern << "";
    // relPosFromStored takes a number read from a file; this one names no position, so it must
    // give no symbol and no vocabulary index.
    QTest::newRow("a number kept from a file") << relPosFromStored(10) << "";
}

void TestRecords::relativePositionSymbols() {
    QFETCH(RelPos, relPos);
    QFETCH(QString, symbol);
    QCOMPARE(relPosSymbol(relPos), symbol);
    // Values without a symbol end the row here; looking one up by an empty symbol is not checked.
    if (symbol.isEmpty()) {
        QCOMPARE(vocabularyIndex(relPos), -1);
        return;
    }
    // The lookup result is tested for presence before it is read, and the symbol's place in
    // relPosNames must equal vocabularyIndex, so the list order and the index agree.
    QVERIFY(relPosOfSymbol(symbol));
    QCOMPARE(*relPosOfSymbol(symbol), relPos);
    QCOMPARE(relPosNames().indexOf(symbol), vocabularyIndex(relPos));
}

void TestRecords::noteLengthWords_data() {
    QTest::addColumn<NoteLength>("length");
    QTest::addColumn<QString>("word");  // "" when it has none
    QTest::newRow("Normal") << NoteLength::Normal << "Normal";
    QTest::newRow("Long") << NoteLength::Long << "Long";
    QTest::newRow("Short") << NoteLength::Short << "Short";
    // Neither stored number, 7 or -1, has a word, so both must give "" and an index of -1.
    QTest::newRow("a catalogue pattern's digit 7") << noteLengthFromStored(7) << "";
    QTest::newRow("a number kept from a file") << noteLengthFromStored(-1) << "";
}

void TestRecords::noteLengthWords() {
    QFETCH(NoteLength, length);
    QFETCH(QString, word);
    QCOMPARE(lengthWord(length), word);
    if (word.isEmpty()) {
        QCOMPARE(vocabularyIndex(length), -1);
        return;
    }
    QVERIFY(lengthOfWord(word));
    QCOMPARE(*lengthOfWord(word), length);
    QCOMPARE(lengthNames().indexOf(word), vocabularyIndex(length));
    QVERIFY(!lengthOfWord(word.toLower()));  // compared exactly
}

}  // namespace test_records

QTEST_GUILESS_MAIN(test_records::TestRecords)
#include "test_records.moc"

#include "model/records.h"
#include "model/vocabularies.h"

#include <QtTest>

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
};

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
    QTest::newRow("empty vs 0") << TaggedValue() << TaggedValue::integer(0) << true;
    QTest::newRow("empty vs 3") << TaggedValue() << TaggedValue::integer(3) << false;
    QTest::newRow("3 vs 3") << TaggedValue::integer(3) << TaggedValue::integer(3) << true;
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

void TestRecords::copiesAreIndependent() {
    Neume tmpl;
    tmpl.typeIndex = 4;
    tmpl.notes = {Note{1, 0, 0}, Note{5, 0, 0}};
    Neume copy = tmpl;
    copy.note(1).relPos = 3;
    copy.notes.push_back(Note{});
    QCOMPARE(tmpl.note(1).relPos, qint16(1));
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
    QCOMPARE(relPosNames().size(), 10);
    QCOMPARE(tablookup(relPosNames(), "-"), qint16(5));
    QCOMPARE(tablookup(relPosNames(), "x"), qint16(-1));
}

}  // namespace test_records

QTEST_GUILESS_MAIN(test_records::TestRecords)
#include "test_records.moc"

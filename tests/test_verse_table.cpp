/*
 * Checks the verse table that prepareNotes builds from a chant's verse flags, and
 * leadingRunLength. The table holds running syllable counts of the verses: it starts at 0, and
 * each later entry adds the length of one verse, measured from its flagged syllable up to the next
 * flag or the end. Syllables before the first flag form the leading run and are counted in no
 * entry. A chant with no flags, or with no syllables at all, gets the table {0}.
 */
#include "noteentry/verse_table.h"

#include "note_entry_fixtures.h"
#include "support/metatypes.h"

#include <QtTest>

namespace test_verse_table {

using namespace chant;
using chanttest::chantWithVerses;

using Table = std::vector<qint16>;

}  // namespace test_verse_table

// Lets the Table type be used as a QTest data column and fetched with QFETCH.
Q_DECLARE_METATYPE(test_verse_table::Table)

namespace test_verse_table {

class TestVerseTable : public QObject {
    Q_OBJECT
private slots:
    void tables_data();
    void tables();
    void replacesOldTable();
    void chantWithoutNeumesGetsTable();
};

// Worked example for the row "run 0 then two verses": 12 syllables flagged at 4 and 9. Syllables 1
// to 3 are the leading run of 3. The first verse runs from 4 to 8, which is 5 syllables, and the
// second from 9 to 12, which is 4. That gives {0, 5, 9}.
void TestVerseTable::tables_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<std::vector<int>>("flagged");
    QTest::addColumn<Table>("expected");
    QTest::addColumn<int>("leadingRun");

    QTest::newRow("verses at 1 and 6 of 10") << 10 << std::vector<int>{1, 6} << Table{0, 5, 10}
                                              << 0;
    QTest::newRow("no flag") << 10 << std::vector<int>{} << Table{0} << 10;
    QTest::newRow("first flag on 3 of 5: run 0 counted nowhere")
        << 5 << std::vector<int>{3} << Table{0, 3} << 2;
    QTest::newRow("run 0 then two verses") << 12 << std::vector<int>{4, 9} << Table{0, 5, 9}
                                           << 3;
    QTest::newRow("every syllable a verse") << 4 << std::vector<int>{1, 2, 3, 4}
                                            << Table{0, 1, 2, 3, 4} << 0;
    QTest::newRow("last syllable alone") << 6 << std::vector<int>{1, 6} << Table{0, 5, 6} << 0;
    QTest::newRow("no syllables") << 0 << std::vector<int>{} << Table{0} << 0;
}

void TestVerseTable::tables() {
    QFETCH(int, count);
    QFETCH(std::vector<int>, flagged);
    QFETCH(Table, expected);
    QFETCH(int, leadingRun);

    // count is the number of syllables and flagged holds the 1-based syllables that start verses.
    Chant c = chantWithVerses(count, flagged);
    prepareNotes(c);
    QCOMPARE(c.verseSyllableStarts, expected);
    QCOMPARE(leadingRunLength(c), leadingRun);
}

void TestVerseTable::replacesOldTable() {
    Chant c = chantWithVerses(10, {1, 6});
    // Fills in a stale table first, to show that prepareNotes builds the table again rather than
    // extending the one it finds.
    c.verseSyllableStarts = {0, 1, 2, 3, 4, 5, 6};
    prepareNotes(c);
    QCOMPARE(c.verseSyllableStarts, (Table{0, 5, 10}));
    QVERIFY(!c.notesPrepared);  // the caller sets the flag
}

void TestVerseTable::chantWithoutNeumesGetsTable() {
    // 7 syllables flagged at 1 and 4 make verses of 3 and 4 syllables, so the table is {0, 3, 7}.
    Chant c = chantWithVerses(7, {1, 4}, 0);
    prepareNotes(c);
    QCOMPARE(c.verseSyllableStarts, (Table{0, 3, 7}));
}

}  // namespace test_verse_table

QTEST_APPLESS_MAIN(test_verse_table::TestVerseTable)
#include "test_verse_table.moc"

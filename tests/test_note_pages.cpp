/*
 * Tests how the note-entry pages of a chant are turned and how verse boundaries are read. Table
 * rows press page buttons through runSteps and compare the visited syllable ranges. verseEnds and
 * verseNumbers check the verse ranges and verse numbers read from a prepared chant. Two seeded
 * random sweeps check that Forward and Back together reach every syllable, and that any button
 * keeps the page in range. Every chant comes from preparedChant, so its verse table is built
 * before a page is turned. A page is written "first-last"; count+1 to count is the empty page
 * after the last syllable.
 */
#include "noteentry/note_pages.h"
#include "noteentry/verse_table.h"

#include "note_entry_fixtures.h"
#include "support/metatypes.h"

#include <QRandomGenerator>
#include <QtTest>

#include <set>

namespace test_note_pages {

using namespace chant;
using chanttest::chantWithVerses;

namespace {

// Runs prepareNotes after the flags are set so that the verse table matches them, then marks the
// notes prepared before any page function sees the chant.
Chant preparedChant(int count, const std::vector<int>& flagged) {
    Chant c = chantWithVerses(count, flagged, 0);
    prepareNotes(c);
    c.notesPrepared = true;
    return c;
}

// Flags every `length`-th syllable from `from` on.
std::vector<int> everyNth(int from, int length, int count) {
    // For example, from 1, length 25 and count 100 this gives 1, 26, 51 and 76. It gives nothing
    // when from is above count.
    std::vector<int> flags;
    for (int s = from; s <= count; s += length)
        flags.push_back(s);
    return flags;
}

// Runs the steps ("enter", "first", "back", "forward", "last") and writes the pages as
// "FIRST-LAST" separated by blanks.
QString runSteps(const Chant& c, const QString& steps) {
    // Starting from a stale window checks that the first press does not depend on what was left
    // before. Both "enter" and "first" press First.
    NotePageState state{-7, 99};  // whatever a previous chant left
    QStringList pages;
    // A step name that matches no branch presses nothing, but the current page is still recorded
    // for it.
    for (const QString& step : steps.split(QLatin1Char(','))) {
        if (step == QLatin1String("enter") || step == QLatin1String("first"))
            pressPageButton(state, c, PageButton::First);
        else if (step == QLatin1String("back"))
            pressPageButton(state, c, PageButton::Back);
        else if (step == QLatin1String("forward"))
            pressPageButton(state, c, PageButton::Forward);
        else if (step == QLatin1String("last"))
            pressPageButton(state, c, PageButton::Last);
        pages << QStringLiteral("%1-%2").arg(state.pageFirstSyllable).arg(state.pageLastSyllable);
    }
    return pages.join(QLatin1Char(' '));
}

// A page that can be shown, or the empty page after the last.
bool isValidPage(const NotePageState& s, int count) {
    // For 20 syllables the empty page is 21-20. For 0 syllables, 1-0 passes this test, as the "no
    // syllables" row expects.
    if (s.pageFirstSyllable == count + 1 && s.pageLastSyllable == count)
        return true;
    return 1 <= s.pageFirstSyllable && s.pageFirstSyllable <= s.pageLastSyllable &&
           s.pageLastSyllable <= count;
}

// Lists the syllable count, the flagged syllables and the verse table entries for failure
// messages, so that a failing random round can be rebuilt by hand.
QString describe(const Chant& c) {
    QString flags;
    for (int s = 1; s <= c.syllableCount(); ++s)
        if (c.syllable(s).verse)
            flags += QString::number(s) + QLatin1Char(' ');
    QString table;
    for (qint16 e : c.verseSyllableStarts)
        table += QString::number(e) + QLatin1Char(' ');
    return QStringLiteral("count %1, flags [%2], table [%3]")
        .arg(c.syllableCount())
        .arg(flags, table);
}

}  // namespace

// Each private slot is one test; a slot ending in _data supplies the rows that QFETCH reads in the
// slot of the same name.
class TestNotePages : public QObject {
    Q_OBJECT
private slots:
    void paging_data();
    void paging();
    void verseEnds_data();
    void verseEnds();
    void verseNumbers();
    void everySyllableReachable();
    void anyButtonKeepsPageInRange();
};

void TestNotePages::paging_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<std::vector<int>>("flagged");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("pages");

    // With one verse, pages are 30 syllables long. Last shows the final 30, 71-100, rather than
    // the 91-100 that Forward would reach.
    QTest::newRow("one verse of 100") << 100 << std::vector<int>{1}
                                      << "enter,forward,back,last"
                                      << "1-30 31-60 1-30 71-100";
    // Forward from 91-100 gives the empty page 101-100, and First from there returns to 1-30.
    QTest::newRow("one verse of 100 to the end")
        << 100 << std::vector<int>{1} << "enter,forward,forward,forward,forward,first"
        << "1-30 31-60 61-90 91-100 101-100 1-30";
    // Verse starts at 1, 26, 51 and 76 cut each page at a verse end, giving 25-syllable pages.
    QTest::newRow("verses of 25") << 100 << everyNth(1, 25, 100)
                                  << "enter,forward,forward,forward,forward"
                                  << "1-25 26-50 51-75 76-100 101-100";
    // Back from the first page stays on 1-25.
    QTest::newRow("verses of 25 backward") << 100 << everyNth(1, 25, 100)
                                           << "last,back,back,back,back"
                                           << "76-100 51-75 26-50 1-25 1-25";
    // Forward from the page ending at 70 reaches the empty page 71-70, and Back from that page
    // returns to 36-70.
    QTest::newRow("verses ending at 35 and 70") << 70 << std::vector<int>{1, 36}
                                                << "enter,forward,forward,back"
                                                << "1-35 36-70 71-70 36-70";
    // A second Forward on the empty page stays there.
    QTest::newRow("20 syllables, then the empty page")
        << 20 << std::vector<int>{1} << "enter,forward,forward,back"
        << "1-20 21-20 21-20 1-20";
    QTest::newRow("back from the first page") << 100 << std::vector<int>{1}
                                               << "enter,back,back" << "1-30 1-30 1-30";
    QTest::newRow("last in a short chant") << 20 << std::vector<int>{1} << "last,back"
                                           << "1-20 1-20";
    // The verse starting at 22 ends the first page at 21 instead of 30. Because no verse end falls
    // in the next 30 syllables, that page is again 30 long.
    QTest::newRow("cut moves back to a verse end 9 before it")
        << 80 << std::vector<int>{1, 22} << "enter,forward" << "1-21 22-51";
    // Last starts the page at the verse start 26, making it 35 syllables long, and Back then shows
    // 1-25, which ends right before it.
    QTest::newRow("back moves the start to a verse start")
        << 60 << std::vector<int>{1, 26} << "last,back" << "26-60 1-25";
    // Syllable 1 does not begin a verse: the verse table counts from syllable 11 on.
    QTest::newRow("run 0 of 10 syllables")
        << 100 << std::vector<int>{11} << "enter,forward,forward,forward,forward"
        << "1-30 31-60 61-90 91-100 101-100";
    // The walk back reaches 11-40, which begins at the first flagged syllable, and then 1-30.
    QTest::newRow("run 0 of 10 syllables, from the end")
        << 100 << std::vector<int>{11} << "last,back,back,back"
        << "71-100 41-70 11-40 1-30";
    // The first page runs on to the verse end 35 instead of stopping at 30.
    QTest::newRow("run 0 cut at its verse end") << 50 << std::vector<int>{8, 36}
                                                << "enter,forward,forward"
                                                << "1-35 36-50 51-50";
    // With no flags, pages are 30 long and Last shows the final 30 syllables, 11-40.
    QTest::newRow("no verse flag at all") << 40 << std::vector<int>{}
                                          << "enter,forward,forward,last"
                                          << "1-30 31-40 41-40 11-40";
    // With zero syllables, every button gives the empty page 1-0.
    QTest::newRow("no syllables") << 0 << std::vector<int>{} << "enter,forward,back,last"
                                  << "1-0 1-0 1-0 1-0";
}

// Each row builds a new chant and starts from the stale window in runSteps.
void TestNotePages::paging() {
    QFETCH(int, count);
    QFETCH(std::vector<int>, flagged);
    QFETCH(QString, steps);
    QFETCH(QString, pages);
    QCOMPARE(runSteps(preparedChant(count, flagged), steps), pages);
}

// ends holds 0 followed by the last syllable of each range. For example, flags 1 and 6 on 10
// syllables give 0, 5, 10.
void TestNotePages::verseEnds_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<std::vector<int>>("flagged");
    QTest::addColumn<int>("appended");  // syllables added after the table was built
    QTest::addColumn<std::vector<int>>("ends");

    QTest::newRow("syllable 1 flagged: the table itself")
        << 10 << std::vector<int>{1, 6} << 0 << std::vector<int>{0, 5, 10};
    // The syllables before the first flag, 1 to 3, form a range of their own that ends at 3.
    QTest::newRow("run 0 becomes a verse") << 12 << std::vector<int>{4, 9} << 0
                                           << std::vector<int>{0, 3, 8, 12};
    QTest::newRow("no flag: one range") << 9 << std::vector<int>{} << 0
                                        << std::vector<int>{0, 9};
    // The table still ends the first verse at 5, but the last range stretches to the new count of
    // 14.
    QTest::newRow("syllables added later join the last verse")
        << 10 << std::vector<int>{1, 6} << 4 << std::vector<int>{0, 5, 14};
    // Before shrinking, the ends would be 0, 3, 7, 10. After shrinking to 6 syllables, the verse
    // starting at 8 is gone and the last range is clipped to 6.
    QTest::newRow("syllables removed later") << 10 << std::vector<int>{1, 4, 8} << -4
                                             << std::vector<int>{0, 3, 6};
}

void TestNotePages::verseEnds() {
    QFETCH(int, count);
    QFETCH(std::vector<int>, flagged);
    QFETCH(int, appended);
    QFETCH(std::vector<int>, ends);

    Chant c = preparedChant(count, flagged);
    // Resizing after preparedChant leaves the verse table built for the old length. A negative
    // appended shrinks the chant.
    c.syllables.resize(static_cast<size_t>(count + appended));
    QCOMPARE(pageVerseEnds(c), ends);
}

void TestNotePages::verseNumbers() {
    // With syllable 1 flagged, 1 to 5 are verse 1 and 6 onward are verse 2. Syllable 11 lies past
    // the 10 syllables and gives 0.
    const Chant fromOne = preparedChant(10, {1, 6});
    QCOMPARE(verseNumberAt(fromOne, 1), 1);
    QCOMPARE(verseNumberAt(fromOne, 5), 1);
    QCOMPARE(verseNumberAt(fromOne, 6), 2);
    QCOMPARE(verseNumberAt(fromOne, 11), 0);

    // With the first flag at 4, syllables 1 to 3 are verse 0.
    const Chant withRun0 = preparedChant(12, {4, 9});
    QCOMPARE(verseNumberAt(withRun0, 3), 0);
    QCOMPARE(verseNumberAt(withRun0, 4), 1);
    QCOMPARE(verseNumberAt(withRun0, 12), 2);
}

// Over many verse layouts, also tables that no longer fit the chant after edits:
// Forward from the first page walks contiguous pages to the last syllable and then the
// empty page; Back from the last page shows pages in range that together hold every
// syllable.
void TestNotePages::everySyllableReachable() {
    // The fixed seed makes every round, and so every failure, repeat on the next run.
    QRandomGenerator random(20240611);
    const double densities[] = {0.0, 0.01, 0.03, 0.08, 0.2, 0.5, 1.0};
    for (int round = 0; round < 3000; ++round) {
        // Every tenth round draws up to 399 syllables; the others draw up to 129.
        const int count = random.bounded(round % 10 == 0 ? 400 : 130);
        // Densities run from 0, which gives no flags, to 1, which flags every syllable.
        const double density = densities[random.bounded(7)];
        std::vector<int> flags;
        for (int s = 1; s <= count; ++s)
            if (random.generateDouble() < density)
                flags.push_back(s);
        // Half the time syllable 1 is also flagged, so chants both with and without syllables
        // before the first verse are covered.
        if (random.bounded(2) == 0 && count > 0 && (flags.empty() || flags.front() != 1))
            flags.insert(flags.begin(), 1);
        Chant c = preparedChant(count, flags);
        if (round % 4 == 3) {  // edited after the table was built
            // The change is drawn from -30 to 30, and the new size is clamped at 0.
            const int change = static_cast<int>(random.bounded(61)) - 30;
            c.syllables.resize(static_cast<size_t>(std::max(0, count + change)));
        }
        const int n = c.syllableCount();
        const QByteArray what = describe(c).toUtf8();

        NotePageState state;
        firstPage(state, c);
        int expectedFirst = 1;
        // The bound of n+1 steps ends a walk that never reaches syllable n. With n = 0 the walk is
        // skipped.
        for (int step = 0; step <= n && n > 0; ++step) {
            QVERIFY2(isValidPage(state, n) && !state.isEmpty(), what);
            QVERIFY2(state.pageFirstSyllable == expectedFirst, what);
            if (state.pageLastSyllable == n)
                break;
            // The next page must begin right after this one, so no syllable is skipped or shown
            // twice.
            expectedFirst = state.pageLastSyllable + 1;
            turnNotePage(state, c, true);
        }
        QVERIFY2(state.pageLastSyllable == n, what);
        // Forward from the page that holds syllable n must give the empty page {n+1, n}.
        turnNotePage(state, c, true);
        QVERIFY2(state == (NotePageState{n + 1, n}), what);

        std::set<int> seen;
        lastPage(state, c);
        // Back pages may overlap, so coverage is checked with a set rather than by contiguity.
        for (int step = 0; step <= n + 1 && n > 0; ++step) {
            QVERIFY2(isValidPage(state, n) && !state.isEmpty(), what);
            for (int s = state.pageFirstSyllable; s <= state.pageLastSyllable; ++s)
                seen.insert(s);
            if (state.pageFirstSyllable == 1)
                break;
            const NotePageState before = state;
            turnNotePage(state, c, false);
            // Back shows the syllables just before the page, or the first page.
            QVERIFY2(state.pageLastSyllable == before.pageFirstSyllable - 1 ||
                         state.pageFirstSyllable == 1,
                     what);
        }
        // Every page is checked to lie in 1..n, so a set of size n means each syllable was shown.
        QVERIFY2(static_cast<int>(seen.size()) == n, what);
    }
}

// Whatever page window is left over (from another chant, say), every button gives a
// page in range or the empty page after the last.
void TestNotePages::anyButtonKeepsPageInRange() {
    QRandomGenerator random(77);
    for (int round = 0; round < 2000; ++round) {
        const int count = random.bounded(90);
        std::vector<int> flags;
        for (int s = 1; s <= count; ++s)
            if (random.bounded(10) == 0)
                flags.push_back(s);
        const Chant c = preparedChant(count, flags);
        // Both ends are drawn independently from -100 to 199, so the window is often inverted or
        // lies outside the chant.
        NotePageState state{static_cast<int>(random.bounded(300)) - 100,
                            static_cast<int>(random.bounded(300)) - 100};
        for (int press = 0; press < 12; ++press) {
            // Casts a number from 0 to 3 to a PageButton.
            const auto button = static_cast<PageButton>(random.bounded(4));
            pressPageButton(state, c, button);
            QVERIFY2(isValidPage(state, count), describe(c).toUtf8());
        }
    }
}

}  // namespace test_note_pages

QTEST_APPLESS_MAIN(test_note_pages::TestNotePages)
#include "test_note_pages.moc"

// Showing a place of the chants in the data-entry window's column windows: the chant made
// current, the syllable, neume and note selected with the element before each in view.
#include "entry/show_place.h"
#include "entry_fixtures.h"

#include <QtTest>

namespace test_show_place {

using namespace chant;
using namespace entrytest;

namespace {

// Two chants; chant 2 has 9 syllables, syllable 7 has 7 neumes, its neume 6 has 8 notes.
Editing twoChants() {
    // Chant 1 gets three syllables. With the second chant pushed below, there are exactly two
    // chants, so chant numbers 0, 3 and -1 name none.
    Editing e(chantOf(3));
    Chant second = chantOf(9);
    Syllable& seventh = second.syllable(7);
    for (int n = 1; n <= 7; ++n)
        seventh.neumes.push_back(neumeOf(Punctum, {"?"}));
    // assign replaces the notes the neume was built with, so neume 6 holds exactly eight notes and
    // the place 2, 7, 6, 9 asks for a note past its end.
    seventh.neume(6).notes.assign(8, Note{});
    e.store.chants.push_back(second);
    // Somewhere else at first: chant 1 with its second window moved.
    setWindow(e.columns.syllableAt, e.columns.syllableSlot, 2, 2);
    return e;
}

}  // namespace

class TestShowPlace : public QObject {
    Q_OBJECT
private slots:
    void windowsAndFocus_data();
    void windowsAndFocus();
    void noSuchChantChangesNothing();
};

void TestShowPlace::windowsAndFocus_data() {
    QTest::addColumn<QList<int>>("place");  // chant, syllable, neume, note
    QTest::addColumn<QList<int>>("syllables");
    QTest::addColumn<int>("syllableSlot");
    QTest::addColumn<QList<int>>("neumes");
    QTest::addColumn<int>("neumeSlot");
    QTest::addColumn<QList<int>>("notes");
    QTest::addColumn<int>("noteSlot");
    QTest::addColumn<FocusTarget>("focus");
    QTest::addColumn<int>("focusColumn");

    // start is the window of the first five elements with slot 1, expected both for element 1 and
    // for any column the place does not reach.
    const QList<int> start{1, 2, 3, 4, 5};
    // Each window begins one element before the chosen one and selects it in slot 2: syllable 7
    // gives 6 to 10, neume 6 gives 5 to 9, note 8 gives 7 to 11. Only a note that exists takes
    // focus to the note position, in column 2.
    QTest::newRow("deep note: each window one element back")
        << QList<int>{2, 7, 6, 8} << QList<int>{6, 7, 8, 9, 10} << 2 << QList<int>{5, 6, 7, 8, 9}
        << 2 << QList<int>{7, 8, 9, 10, 11} << 2 << FocusTarget::NotePosition << 2;
    QTest::newRow("first elements stay in column 1")
        << QList<int>{2, 1, 0, 0} << start << 1 << start << 1 << start << 1
        << FocusTarget::SyllableText << 1;
    QTest::newRow("second syllable, first neume and note")
        << QList<int>{2, 2, 0, 0} << start << 2 << start << 1 << start << 1
        << FocusTarget::SyllableText << 2;
    QTest::newRow("a syllable's neume, no note: the syllable text")
        << QList<int>{2, 7, 3, 0} << QList<int>{6, 7, 8, 9, 10} << 2 << QList<int>{2, 3, 4, 5, 6}
        << 2 << start << 1 << FocusTarget::SyllableText << 2;
    // Syllable 9 of nine gives 8 to 12, so a window keeps five entries even past the chant's last
    // syllable.
    QTest::newRow("last syllable: the window runs past the end")
        << QList<int>{2, 9, 0, 0} << QList<int>{8, 9, 10, 11, 12} << 2 << start << 1 << start
        << 1 << FocusTarget::SyllableText << 2;
    QTest::newRow("other chant, first note")
        << QList<int>{1, 3, 0, 0} << QList<int>{2, 3, 4, 5, 6} << 2 << start << 1 << start << 1
        << FocusTarget::SyllableText << 2;
    // Note 9 of an eight-note neume is dropped: the neume is still shown, the note window goes
    // back to start and focus goes to the syllable text.
    QTest::newRow("a note the neume does not have: the neume")
        << QList<int>{2, 7, 6, 9} << QList<int>{6, 7, 8, 9, 10} << 2 << QList<int>{5, 6, 7, 8, 9}
        << 2 << start << 1 << FocusTarget::SyllableText << 2;
    // Syllable 12 of nine drops the whole place back to the chant's start, leaving every window at
    // start with slot 1.
    QTest::newRow("a syllable the chant does not have: its start")
        << QList<int>{2, 12, 1, 1} << start << 1 << start << 1 << start << 1
        << FocusTarget::SyllableText << 1;
}

void TestShowPlace::windowsAndFocus() {
    QFETCH(QList<int>, place);
    QFETCH(QList<int>, syllables);
    QFETCH(int, syllableSlot);
    QFETCH(QList<int>, neumes);
    QFETCH(int, neumeSlot);
    QFETCH(QList<int>, notes);
    QFETCH(int, noteSlot);
    QFETCH(FocusTarget, focus);
    QFETCH(int, focusColumn);

    Editing e = twoChants();
    // Kept to show at the end that showing a place changes the view only and edits no chant.
    const ChantStore before = e.store;
    const CommandResult r = showPlace(e.ctx, place[0], place[1], place[2], place[3]);
    QCOMPARE(int(e.store.currentChant), place[0]);
    QCOMPARE(windowOf(e.columns.syllableAt), syllables);
    QCOMPARE(int(e.columns.syllableSlot), syllableSlot);
    QCOMPARE(windowOf(e.columns.neumeAt), neumes);
    QCOMPARE(int(e.columns.neumeSlot), neumeSlot);
    QCOMPARE(windowOf(e.columns.noteAt), notes);
    QCOMPARE(int(e.columns.noteSlot), noteSlot);
    QCOMPARE(r.refresh, Refresh::ShowChant);
    QCOMPARE(r.focus, focus);
    QCOMPARE(r.focusColumn, focusColumn);
    QVERIFY(!r.changed);
    QVERIFY(e.store.chants == before.chants);
}

// Chant numbers below 1 or past the two chants make showPlace return without a refresh, leaving
// the current chant at 1 and the moved window from twoChants as it was.
void TestShowPlace::noSuchChantChangesNothing() {
    for (int chant : {0, 3, -1}) {
        Editing e = twoChants();
        const ColumnState columns = e.columns;
        const CommandResult r = showPlace(e.ctx, chant, 1, 1, 1);
        QCOMPARE(r.refresh, Refresh::None);
        QCOMPARE(int(e.store.currentChant), 1);
        QVERIFY(e.columns == columns);
    }
}

}  // namespace test_show_place

QTEST_MAIN(test_show_place::TestShowPlace)
#include "test_show_place.moc"

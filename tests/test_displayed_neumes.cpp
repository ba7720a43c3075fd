// Selecting drawn neumes with the mouse (hit test, press and release) and copying them
// into the selected syllable.
#include "render/displayed_neumes.h"

#include "catalogue/neume_catalogue.h"
#include "entry/copy_neumes.h"
#include "render_fixtures.h"
#include "support/scripted_prompter.h"

#include <QtTest>

namespace test_displayed_neumes {

using namespace chant;
using namespace chanttest;

namespace {

struct Pos {
    float x;
    float y;
};

// Builds a table marked as filled with one entry per position. Types cycle 1, 2, 3, 1, and so on,
// and intervals holds the entry's 1-based position as text, giving each entry its own value.
DisplayedNeumeTable tableAt(std::initializer_list<Pos> positions) {
    DisplayedNeumeTable table;
    // Without filled, presses do nothing (see nothingBeforeTheTableIsFilled).
    table.filled = true;
    qint16 type = 1;
    for (const Pos& p : positions) {
        Neume n = neumeWithNotes(type, type);
        n.intervals = QString::number(table.count() + 1);
        table.entries.push_back(DisplayedNeume{n, p.x, p.y, false});
        // Steps the type 1 → 2 → 3 → 1.
        type = static_cast<qint16>(type % 3 + 1);
    }
    return table;
}

// Eight neumes in one row, 400 apart from x = 400, and one more in the row below at 5000.
DisplayedNeumeTable twoRows() {
    return tableAt({{400, 500}, {800, 500}, {1200, 500}, {1600, 500}, {2000, 500},
                    {2400, 500}, {2800, 500}, {3200, 500}, {5000, 1100}});
}

// A point a little right of and below entry p, nearer to it than to any neighbour. For example,
// entry 3 of twoRows at (1200, 500) gives (1230, 580).
Pos posOf(const DisplayedNeumeTable& t, int p) { return {t.at(p).x + 30, t.at(p).y + 80}; }

// Presses on entry p. The vector returned lists the entries the call toggled, in table order.
std::vector<int> press(DisplayedNeumeTable& t, int p) {
    const Pos at = posOf(t, p);
    return pressAt(t, at.x, at.y);
}
std::vector<int> release(DisplayedNeumeTable& t, int p) {
    const Pos at = posOf(t, p);
    return releaseAt(t, at.x, at.y);
}

// Lists the 1-based positions of the selected entries, in table order.
std::vector<int> selected(const DisplayedNeumeTable& t) {
    std::vector<int> out;
    for (int p = 1; p <= t.count(); ++p) {
        if (t.at(p).selected)
            out.push_back(p);
    }
    return out;
}

}  // namespace

class TestDisplayedNeumes : public QObject {
    Q_OBJECT
private slots:
    void hitTest_data();
    void hitTest();
    void markRectangle();
    void dragBothWays();
    void clickTogglesOnce();
    void secondDragDeselects();
    void releaseWithoutHit();
    void pressWithoutHitChangesNothing();
    void nothingBeforeTheTableIsFilled();
    void collectNothingSelected();
    void copyAppendsExactCopiesInTableOrder();
    void copyBeforeDisplay();
    void copyWithoutCurrentChant();
    void copyIntoAFullSyllableOverwritesNothing();
};

// As the rows show, the hit test takes the nearest column and the nearest row separately, with
// ties going to the first, and then returns the entry at both. If no entry sits there, the result
// is 0. For example, (1150, 520) gives column 1200 and row 500, which no entry has.
void TestDisplayedNeumes::hitTest_data() {
    QTest::addColumn<float>("X");
    QTest::addColumn<float>("Y");
    QTest::addColumn<int>("hit");
    // Positions: 1 (400,500)  2 (800,500)  3 (400,1100)  4 (1200,1700)
    QTest::newRow("upper row") << 420.f << 700.f << 1;
    QTest::newRow("same column, lower row") << 420.f << 1000.f << 3;
    QTest::newRow("other column of the upper row") << 700.f << 450.f << 2;
    QTest::newRow("column only another row has: no hit") << 1150.f << 520.f << 0;
    QTest::newRow("tie between columns: the first") << 600.f << 500.f << 1;
    QTest::newRow("tie between rows: the first") << 400.f << 800.f << 1;
    QTest::newRow("far away still finds the nearest") << -5000.f << 90000.f << 0;
    QTest::newRow("far right, lowest row") << 9000.f << 90000.f << 4;
}

void TestDisplayedNeumes::hitTest() {
    QFETCH(float, X);
    QFETCH(float, Y);
    QFETCH(int, hit);
    const DisplayedNeumeTable table =
        tableAt({{400, 500}, {800, 500}, {400, 1100}, {1200, 1700}});
    QCOMPARE(chant::hitTest(table, X, Y), hit);
}

void TestDisplayedNeumes::markRectangle() {
    // The best distance is kept in whole twips: 200.5 counts as 200 (halves to even), so
    // a column 200.25 away does not beat it.
    const DisplayedNeumeTable table = tableAt({{400, 500}, {800.75f, 500}});
    // The Y matches both entries exactly. At x 600.5, entry 1 is 200.5 away, kept as 200, and
    // entry 2 is 200.25 away, so entry 1 stays. At x 600.6, entry 1 is 200.6 away, kept as 201,
    // and entry 2 (200.15) wins.
    QCOMPARE(chant::hitTest(table, 600.5f, 500), 1);
    QCOMPARE(chant::hitTest(table, 600.6f, 500), 2);

    // The mark rectangle is 400 square, starting 50 left of and 100 above the entry, rounded half
    // to even. For example, 862.5 - 50 = 812.5 becomes 812, and 863.5 - 50 = 813.5 becomes 814. A
    // position past the table gives an empty rectangle.
    const DisplayedNeumeTable marks = tableAt({{862.5f, 750}, {863.5f, 1350.5f}});
    QCOMPARE(selectionMarkRect(marks, 1), QRectF(812, 650, 400, 400));
    QCOMPARE(selectionMarkRect(marks, 2), QRectF(814, 1250, 400, 400));
    QCOMPARE(selectionMarkRect(marks, 3), QRectF());
}

// A press toggles its entry and becomes the anchor. The release toggles every entry between the
// anchor and the release point in either direction, leaving out the anchor, which the press
// already toggled.
void TestDisplayedNeumes::dragBothWays() {
    {
        DisplayedNeumeTable t = twoRows();
        QCOMPARE(press(t, 3), (std::vector<int>{3}));
        QCOMPARE(t.selectionAnchor, 3);
        QCOMPARE(release(t, 7), (std::vector<int>{4, 5, 6, 7}));
        QCOMPARE(selected(t), (std::vector<int>{3, 4, 5, 6, 7}));
    }
    {
        DisplayedNeumeTable t = twoRows();
        QCOMPARE(press(t, 7), (std::vector<int>{7}));
        QCOMPARE(release(t, 3), (std::vector<int>{3, 4, 5, 6}));
        QCOMPARE(selected(t), (std::vector<int>{3, 4, 5, 6, 7}));
    }
}

// A release on the anchor itself toggles nothing more, so a click toggles its entry exactly once.
void TestDisplayedNeumes::clickTogglesOnce() {
    DisplayedNeumeTable t = twoRows();
    QCOMPARE(press(t, 5), (std::vector<int>{5}));
    QCOMPARE(release(t, 5), (std::vector<int>{}));
    QCOMPARE(selected(t), (std::vector<int>{5}));
    // A second click on it removes it again.
    press(t, 5);
    release(t, 5);
    QCOMPARE(selected(t), (std::vector<int>{}));
}

// After 3 to 7 and then 1 to 2 are selected, a drag from 7 back to 3 toggles 3 to 7 off again,
// leaving 1 and 2.
void TestDisplayedNeumes::secondDragDeselects() {
    DisplayedNeumeTable t = twoRows();
    press(t, 3);
    release(t, 7);
    press(t, 2);
    release(t, 1);
    press(t, 7);
    QCOMPARE(release(t, 3), (std::vector<int>{3, 4, 5, 6}));
    QCOMPARE(selected(t), (std::vector<int>{1, 2}));
}

void TestDisplayedNeumes::releaseWithoutHit() {
    DisplayedNeumeTable t = twoRows();
    press(t, 4);
    // Nearest column 5000 lies in the lower row only; nearest row is the upper one.
    QCOMPARE(releaseAt(t, 4900, 520), (std::vector<int>{}));
    QCOMPARE(selected(t), (std::vector<int>{4}));
}

// A press off every neume resets the anchor to 0.
void TestDisplayedNeumes::pressWithoutHitChangesNothing() {
    DisplayedNeumeTable t = twoRows();
    press(t, 2);
    release(t, 2);
    QCOMPARE(pressAt(t, 4900, 520), (std::vector<int>{}));
    QCOMPARE(t.selectionAnchor, 0);
    // The release after it does not reach back to the older anchor either.
    QCOMPARE(release(t, 6), (std::vector<int>{}));
    QCOMPARE(selected(t), (std::vector<int>{2}));
}

// A default table has no entries and is not filled.
void TestDisplayedNeumes::nothingBeforeTheTableIsFilled() {
    DisplayedNeumeTable empty;
    QCOMPARE(pressAt(empty, 400, 500), (std::vector<int>{}));
    QCOMPARE(releaseAt(empty, 400, 500), (std::vector<int>{}));
    QCOMPARE(empty.selectionAnchor, 0);

    // A table that holds positions but was never filled by a layout: presses do nothing.
    DisplayedNeumeTable unfilled = twoRows();
    unfilled.filled = false;
    QCOMPARE(press(unfilled, 3), (std::vector<int>{}));
    QCOMPARE(selected(unfilled), (std::vector<int>{}));
}

// With nothing selected, the prompter shows a message, the call returns false, and the output
// vector is emptied of what it held before.
void TestDisplayedNeumes::collectNothingSelected() {
    ScriptedPrompter prompter;
    std::vector<Neume> copied{neumeWithNotes(1, 1)};
    QVERIFY(!collectSelectedNeumes(twoRows(), prompter, copied));
    QCOMPARE(prompter.messages, QStringList{"No neumes highlighted"});
    QVERIFY(copied.empty());
}

namespace {

// The chant is filled as the single current chant, with syllable 2 selected. ctx is declared after
// the members it is built from, so they are constructed before it.
struct CopyFixture {
    NeumeCatalogue catalogue = renderCatalogue();
    ChantStore store;
    ColumnState columns;
    ScriptedPrompter prompter;
    EditContext ctx{store, columns, catalogue, prompter};

    CopyFixture() {
        store.chants.push_back(chantOf("Target", {syllable("a", {neumeWithNotes(1, 1)}, true),
                                                  syllable("b", {neumeWithNotes(3, 2)})}));
        store.currentChant = 1;
        columns.syllableSlot = 2;  // syllable 2 is selected
    }
};

}  // namespace

// Neumes 6, 2 and 5 are marked in that order but appended in table order after the syllable's
// existing neume. The rich neume sets every field, so the comparisons show that the copies are
// exact.
void TestDisplayedNeumes::copyAppendsExactCopiesInTableOrder() {
    CopyFixture f;
    DisplayedNeumeTable t = twoRows();
    Neume rich = neumeWithNotes(2, 0);
    rich.notes = {note(RelPos::Up, NoteLength::Long, 'a'),
                  note(RelPos::Down, NoteLength::Short, 'p'),
                  note(RelPos::NotInPattern, NoteLength::Normal)};
    rich.detailKind = DetailKind::NoteString;
    rich.details = TaggedValue::text("c13tel2");
    rich.intervals = "2-3";
    rich.liquescent = true;
    rich.quilisma = true;
    t.at(5).neume = rich;
    for (int p : {6, 2, 5})
        t.at(p).selected = true;

    std::vector<Neume> copied;
    const CommandResult r = copyNeumes(f.ctx, t, true, &copied);
    QCOMPARE(r.refresh, Refresh::ShowChant);
    QVERIFY(r.changed);
    QVERIFY(!f.ctx.deferRefresh);
    QVERIFY(f.prompter.log.isEmpty());
    const Syllable& s = f.store.chant(1).syllable(2);
    QCOMPARE(s.neumeCount(), 4);
    QCOMPARE(s.neume(1), neumeWithNotes(3, 2));
    QCOMPARE(s.neume(2), t.at(2).neume);
    QCOMPARE(s.neume(3), rich);
    QCOMPARE(s.neume(4), t.at(6).neume);
    QCOMPARE(copied.size(), size_t(3));
    // The selection stays, so the same neumes can be copied again elsewhere.
    QCOMPARE(selected(t), (std::vector<int>{2, 5, 6}));
    QCOMPARE(f.store.chant(1).syllable(1).neumeCount(), 1);
}

void TestDisplayedNeumes::copyBeforeDisplay() {
    CopyFixture f;
    DisplayedNeumeTable t = twoRows();
    t.at(1).selected = true;
    const ChantStore before = f.store;
    // With the third argument false, copying stops at the Display message and nothing changes.
    const CommandResult r = copyNeumes(f.ctx, t, false);
    QCOMPARE(f.prompter.messages,
             QStringList{"Use the Display button, then select the neumes"});
    QCOMPARE(r.refresh, Refresh::None);
    QVERIFY(f.store == before);

    CopyFixture g;
    const ChantStore gBefore = g.store;
    // With nothing selected, the store is unchanged and only the "No neumes highlighted" message
    // is shown.
    copyNeumes(g.ctx, twoRows(), true);
    QCOMPARE(g.prompter.messages, QStringList{"No neumes highlighted"});
    QVERIFY(g.store == gBefore);
}

void TestDisplayedNeumes::copyWithoutCurrentChant() {
    CopyFixture f;
    // currentChant 0 means no chant, so copyNeumes returns without a refresh and without any
    // message.
    f.store.currentChant = 0;
    DisplayedNeumeTable t = twoRows();
    t.at(1).selected = true;
    const ChantStore before = f.store;
    const CommandResult r = copyNeumes(f.ctx, t, true);
    QCOMPARE(r.refresh, Refresh::None);
    QVERIFY(f.prompter.log.isEmpty());
    QVERIFY(f.store == before);
}

// The target syllable already holds kMaxCount neumes. Copying adds none and leaves the first and
// last neumes as they were.
void TestDisplayedNeumes::copyIntoAFullSyllableOverwritesNothing() {
    CopyFixture f;
    Syllable& target = f.store.chant(1).syllable(2);
    target.neumes.assign(kMaxCount, neumeWithNotes(1, 1));
    DisplayedNeumeTable t = twoRows();
    t.at(2).selected = true;
    t.at(3).selected = true;
    copyNeumes(f.ctx, t, true);
    QCOMPARE(target.neumeCount(), kMaxCount);
    QCOMPARE(target.neume(1), neumeWithNotes(1, 1));
    QCOMPARE(target.neume(kMaxCount), neumeWithNotes(1, 1));
    QVERIFY(!f.ctx.deferRefresh);
}

}  // namespace test_displayed_neumes

QTEST_GUILESS_MAIN(test_displayed_neumes::TestDisplayedNeumes)
#include "test_displayed_neumes.moc"

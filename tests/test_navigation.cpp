// The moves of the column windows, the chant buttons and the column buttons.
#include "entry_fixtures.h"

#include <QtTest>

namespace test_navigation {

using namespace chant;
using namespace entrytest;

class TestNavigation : public QObject {
    Q_OBJECT
private slots:
    void moveWindowToEnd_data();
    void moveWindowToEnd();
    void keepSelectionInSequence_data();
    void keepSelectionInSequence();
    void lastThenForwardOnTwelveSyllables();
    void forwardMovesSelectionToNextSyllable();
    void forwardStopsAtTheAddColumn();
    void back();
    void fastBackward_data();
    void fastBackward();
    void fastForward_data();
    void fastForward();
    void chantButtons_data();
    void chantButtons();
    void neumeAndNoteWindows();
    void columnButtons();
    void addColumnButtons();
    void everythingIsSafeWithoutAChant();
};

// Each row gives the sequence length, the expected five-column window and the expected selected
// slot. For 12 elements the window is 8..12 with slot 5 on element 12. For 3 elements it stays at
// 1..5 with slot 3 on element 3. For 0 elements slot 1 is the Add column.
void TestNavigation::moveWindowToEnd_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("window");
    QTest::addColumn<int>("slot");
    QTest::newRow("empty: Add column 1") << 0 << QList<int>{1, 2, 3, 4, 5} << 1;
    QTest::newRow("3") << 3 << QList<int>{1, 2, 3, 4, 5} << 3;
    QTest::newRow("5") << 5 << QList<int>{1, 2, 3, 4, 5} << 5;
    QTest::newRow("6") << 6 << QList<int>{2, 3, 4, 5, 6} << 5;
    QTest::newRow("12") << 12 << QList<int>{8, 9, 10, 11, 12} << 5;
}

void TestNavigation::moveWindowToEnd() {
    QFETCH(int, count);
    QFETCH(QList<int>, window);
    QFETCH(int, slot);
    ColumnWindow at{7, 8, 9, 10, 11};
    qint16 selected = 2;
    chant::moveWindowToEnd(at, selected, count, 5);
    QCOMPARE(windowOf(at), window);
    QCOMPARE(int(selected), slot);
}

// Rows give the window start and slot before the call, the new sequence length, and the expected
// start and slot afterwards. For "window past the end", window 6..10 with slot 3 (element 8) and
// only 2 elements falls back to 1..5 with slot 2, so element 2, the last, is selected. For "last
// deleted in column 5", start 2 slot 5 (element 6) with 5 left gives slot 4, element 5.
void TestNavigation::keepSelectionInSequence_data() {
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("newFirst");
    QTest::addColumn<int>("newSlot");
    QTest::newRow("still inside") << 1 << 3 << 5 << 1 << 3;
    QTest::newRow("last deleted in column 5") << 2 << 5 << 5 << 2 << 4;
    QTest::newRow("column 1 past the end") << 10 << 1 << 9 << 9 << 1;
    QTest::newRow("window past the end") << 6 << 3 << 2 << 1 << 2;
    QTest::newRow("emptied, column 1") << 1 << 1 << 0 << 1 << 1;
    QTest::newRow("emptied, window past the end") << 4 << 2 << 0 << 1 << 1;
}

void TestNavigation::keepSelectionInSequence() {
    QFETCH(int, first);
    QFETCH(int, slot);
    QFETCH(int, count);
    QFETCH(int, newFirst);
    QFETCH(int, newSlot);
    ColumnWindow at;
    qint16 selected = 0;
    // Puts the window at first..first+4 and the selection at slot, so each row starts from a
    // consecutive window.
    setWindow(at, selected, first, slot);
    chant::keepSelectionInSequence(at, selected, count, 5);
    QCOMPARE(int(at[1]), newFirst);
    QCOMPARE(int(selected), newSlot);
    // The window stays consecutive and the selection names an element or the Add column
    // of an empty sequence.
    for (int k = 2; k <= 5; ++k)
        QCOMPARE(int(at[k]), newFirst + k - 1);
    // qMax lets an empty sequence (count 0) still select element 1, which is then the Add column.
    QVERIFY(at[selected] <= qMax(count, 1));
}

// With 12 syllables Last shows 8..12 and selects syllable 12 in column 5, asking for a ShowChant
// refresh and text focus in that column.
void TestNavigation::lastThenForwardOnTwelveSyllables() {
    Editing e(chantOf(12));
    CommandResult r = syllablesLast(e.ctx);
    QCOMPARE(windowOf(e.columns.syllableAt), (QList<int>{8, 9, 10, 11, 12}));
    QCOMPARE(int(e.columns.syllableSlot), 5);
    QCOMPARE(r.refresh, Refresh::ShowChant);
    QCOMPARE(r.focus, FocusTarget::SyllableText);
    QCOMPARE(r.focusColumn, 5);

    // Forward: syllable 12 stays selected in column 4 and keeps its neume window.
    setWindow(e.columns.neumeAt, e.columns.neumeSlot, 3, 2);
    // From 8..12 slot 5, Forward shifts the window to 9..13 and lowers the slot to 4, so syllable
    // 12 stays selected and its neume window (start 3, slot 2) is kept; column 5 now shows 13, one
    // past the end.
    r = syllablesForward(e.ctx);
    QCOMPARE(windowOf(e.columns.syllableAt), (QList<int>{9, 10, 11, 12, 13}));
    QCOMPARE(int(e.columns.syllableSlot), 4);
    QCOMPARE(int(e.columns.selectedSyllable()), 12);
    QCOMPARE(int(e.columns.neumeAt[1]), 3);
    QCOMPARE(int(e.columns.neumeSlot), 2);
    QCOMPARE(r.focus, FocusTarget::SyllableText);
    QCOMPARE(r.focusColumn, 5);  // the Add column, ready for typing
}

// Window 8..12 with slot 2 selects syllable 9. Forward shifts the window to 9..13 with the slot
// kept, so syllable 10 becomes selected. A different syllable resets the neume window to start 1
// and slot 1, and focus is left unchanged.
void TestNavigation::forwardMovesSelectionToNextSyllable() {
    Editing e(chantOf(12));
    setWindow(e.columns.syllableAt, e.columns.syllableSlot, 8, 2);
    setWindow(e.columns.neumeAt, e.columns.neumeSlot, 3, 2);
    const CommandResult r = syllablesForward(e.ctx);
    QCOMPARE(windowOf(e.columns.syllableAt), (QList<int>{9, 10, 11, 12, 13}));
    QCOMPARE(int(e.columns.selectedSyllable()), 10);
    QCOMPARE(int(e.columns.neumeAt[1]), 1);  // neume window reset
    QCOMPARE(int(e.columns.neumeSlot), 1);
    QCOMPARE(r.refresh, Refresh::ShowChant);
    QCOMPARE(r.focus, FocusTarget::Unchanged);
}

void TestNavigation::forwardStopsAtTheAddColumn() {
    // After Fast forward landed on the last syllable in column 1, the window shows the
    // Add column; a Forward there would leave no column selected.
    Editing e(chantOf(10));
    // Window 10..14 with slot 1 selects syllable 10, the last, so columns 2..5 lie past the end.
    setWindow(e.columns.syllableAt, e.columns.syllableSlot, 10, 1);
    // A copy of the whole column state, so the comparisons afterwards catch a change to any window
    // or slot.
    const ColumnState before = e.columns;
    syllablesForward(e.ctx);
    QCOMPARE(e.columns, before);

    // The same for the neume and note windows of a syllable without neumes.
    neumesForward(e.ctx);
    notesForward(e.ctx);
    QCOMPARE(e.columns, before);
}

// Window 3..7 with slot 4 selects syllable 6. Back shifts the window to 2..6 with the slot kept,
// so syllable 5 is selected, the neume window is reset, and text focus goes to column 4.
void TestNavigation::back() {
    Editing e(chantOf(12));
    setWindow(e.columns.syllableAt, e.columns.syllableSlot, 3, 4);
    setWindow(e.columns.neumeAt, e.columns.neumeSlot, 2, 2);
    CommandResult r = syllablesBack(e.ctx);
    QCOMPARE(windowOf(e.columns.syllableAt), (QList<int>{2, 3, 4, 5, 6}));
    QCOMPARE(int(e.columns.selectedSyllable()), 5);
    QCOMPARE(int(e.columns.neumeAt[1]), 1);
    QCOMPARE(r.focus, FocusTarget::SyllableText);
    QCOMPARE(r.focusColumn, 4);

    // At the start the window stays, but the neume window is still reset.
    setWindow(e.columns.syllableAt, e.columns.syllableSlot, 1, 3);
    setWindow(e.columns.neumeAt, e.columns.neumeSlot, 2, 2);
    syllablesBack(e.ctx);
    QCOMPARE(int(e.columns.syllableAt[1]), 1);
    QCOMPARE(int(e.columns.syllableSlot), 3);
    QCOMPARE(int(e.columns.neumeAt[1]), 1);
}

// Syllables 1 and 6 carry verse flags. "from 9 to 6" starts at window 8..12 slot 2 (syllable 9)
// and expects 6 in column 1. "from 7 to 6" is window 5..9 slot 3. "from 6 to 1" shows that a
// flagged current syllable jumps on to the earlier flag instead of staying. Syllable 1 stays where
// it is.
void TestNavigation::fastBackward_data() {
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("newFirst");
    QTest::addColumn<int>("newSlot");
    // Verse flags on syllables 1 and 6 of 12.
    QTest::newRow("from 9 to 6") << 8 << 2 << 6 << 1;
    QTest::newRow("from 6 to 1") << 6 << 1 << 1 << 1;
    QTest::newRow("from 7 to 6") << 5 << 3 << 6 << 1;
    QTest::newRow("syllable 1 itself") << 1 << 1 << 1 << 1;
}

void TestNavigation::fastBackward() {
    QFETCH(int, first);
    QFETCH(int, slot);
    QFETCH(int, newFirst);
    QFETCH(int, newSlot);
    Editing e(chantOf(12, {1, 6}));
    setWindow(e.columns.syllableAt, e.columns.syllableSlot, first, slot);
    setWindow(e.columns.neumeAt, e.columns.neumeSlot, 4, 3);
    const CommandResult r = chant::fastBackward(e.ctx);
    QCOMPARE(windowOf(e.columns.syllableAt),
             (QList<int>{newFirst, newFirst + 1, newFirst + 2, newFirst + 3, newFirst + 4}));
    QCOMPARE(int(e.columns.syllableSlot), newSlot);
    QCOMPARE(int(e.columns.neumeAt[1]), 1);
    QCOMPARE(r.refresh, Refresh::ShowChant);
    QCOMPARE(r.focus, FocusTarget::Unchanged);
}

// The verses list names the flagged syllables. "to the next verse" goes from syllable 2 (window
// 1..5, slot 2) to 6 in column 1. With no later flag, nothing moves. In the last row syllable 12,
// flagged and selected in slot 5, ends in column 1 of window 12..16.
void TestNavigation::fastForward_data() {
    QTest::addColumn<QList<int>>("verses");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("newFirst");
    QTest::addColumn<int>("newSlot");
    QTest::newRow("to the next verse") << QList<int>{1, 6} << 1 << 2 << 6 << 1;
    QTest::newRow("no verse after: nothing moves") << QList<int>{1, 6} << 6 << 1 << 6 << 1;
    QTest::newRow("no verse after, window kept") << QList<int>{1} << 3 << 4 << 3 << 4;
    QTest::newRow("last syllable with its flag") << QList<int>{1, 12} << 8 << 5 << 12 << 1;
}

void TestNavigation::fastForward() {
    QFETCH(QList<int>, verses);
    QFETCH(int, first);
    QFETCH(int, slot);
    QFETCH(int, newFirst);
    QFETCH(int, newSlot);
    // The chant is built without flags and the verse flags are set per row through the fixture's
    // syllable accessor.
    Editing e(chantOf(12));
    for (int s : verses)
        e.syllable(s).verse = true;
    setWindow(e.columns.syllableAt, e.columns.syllableSlot, first, slot);
    const CommandResult r = chant::fastForward(e.ctx);
    QCOMPARE(windowOf(e.columns.syllableAt),
             (QList<int>{newFirst, newFirst + 1, newFirst + 2, newFirst + 3, newFirst + 4}));
    QCOMPARE(int(e.columns.syllableSlot), newSlot);
    QCOMPARE(r.refresh, Refresh::ShowChant);  // refreshed even when nothing moved
}

// Four chants are numbered 1..4. "previous on the first" and "next on the last" leave the current
// chant as it is and ask for no refresh.
void TestNavigation::chantButtons_data() {
    QTest::addColumn<int>("button");  // 0 first, 1 previous, 2 next, 3 last
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("refreshed");
    QTest::newRow("first") << 0 << 3 << 1 << true;
    QTest::newRow("previous") << 1 << 3 << 2 << true;
    QTest::newRow("previous on the first") << 1 << 1 << 1 << false;
    QTest::newRow("next") << 2 << 2 << 3 << true;
    QTest::newRow("next on the last") << 2 << 4 << 4 << false;
    QTest::newRow("last") << 3 << 1 << 4 << true;
}

void TestNavigation::chantButtons() {
    QFETCH(int, button);
    QFETCH(int, current);
    QFETCH(int, expected);
    QFETCH(bool, refreshed);
    Editing e;
    for (int c = 0; c < 4; ++c)
        e.store.chants.push_back(chantOf(8));
    e.store.currentChant = static_cast<qint16>(current);
    // A non-default window, so a chant change is seen resetting the columns to ColumnState{} and a
    // refused move is seen leaving them as they were.
    setWindow(e.columns.syllableAt, e.columns.syllableSlot, 3, 2);
    const ColumnState before = e.columns;
    // Function pointers ordered to match the button codes 0..3 of the data rows.
    CommandResult (*const commands[])(EditContext&) = {firstChant, previousChant, nextChant,
                                                       lastChant};
    const CommandResult r = commands[button](e.ctx);
    QCOMPARE(int(e.store.currentChant), expected);
    QCOMPARE(r.refresh, refreshed ? Refresh::ShowChant : Refresh::None);
    QCOMPARE(r.focus, FocusTarget::Unchanged);
    if (refreshed)
        QCOMPARE(e.columns, ColumnState{});  // windows reset
    else
        QCOMPARE(e.columns, before);
}

// One syllable with seven pes neumes of six notes each, so both the neume and the note windows can
// shift.
void TestNavigation::neumeAndNoteWindows() {
    Chant c = chantOf(1);
    for (int n = 0; n < 7; ++n)
        c.syllable(1).neumes.push_back(neumeOf(Pes, {"?", "+", "-", "=", "+", "-"}));
    Editing e(c);

    // Neume window at 3..7 with neume 7 selected: Forward keeps neume 7 selected, and the
    // note window is reset all the same.
    setWindow(e.columns.neumeAt, e.columns.neumeSlot, 3, 5);
    setWindow(e.columns.noteAt, e.columns.noteSlot, 2, 3);
    CommandResult r = neumesForward(e.ctx);
    QCOMPARE(windowOf(e.columns.neumeAt), (QList<int>{4, 5, 6, 7, 8}));
    QCOMPARE(int(e.columns.selectedNeume()), 7);
    QCOMPARE(int(e.columns.noteAt[1]), 1);
    QCOMPARE(r.focus, FocusTarget::NeumeTypeList);
    QCOMPARE(r.focusColumn, 4);

    // Back returns to 3..7 but keeps slot 4, so neume 6 becomes selected rather than 7.
    r = neumesBack(e.ctx);
    QCOMPARE(windowOf(e.columns.neumeAt), (QList<int>{3, 4, 5, 6, 7}));
    QCOMPARE(int(e.columns.selectedNeume()), 6);
    QCOMPARE(r.focus, FocusTarget::NeumeTypeList);

    // Notes: six notes, window 2..6 with note 6 selected.
    setWindow(e.columns.noteAt, e.columns.noteSlot, 2, 5);
    r = notesForward(e.ctx);
    QCOMPARE(windowOf(e.columns.noteAt), (QList<int>{3, 4, 5, 6, 7}));
    QCOMPARE(int(e.columns.noteSlot), 4);
    QCOMPARE(r.focus, FocusTarget::NotePosition);
    QCOMPARE(r.focusColumn, 4);
    r = notesBack(e.ctx);
    QCOMPARE(windowOf(e.columns.noteAt), (QList<int>{2, 3, 4, 5, 6}));
    QCOMPARE(int(e.columns.noteSlot), 4);
}

// Six syllables, with syllable 2 holding a two-note pes and a punctum. The neume window is set
// away from 1 so resets can be seen.
void TestNavigation::columnButtons() {
    Chant c = chantOf(6);
    c.syllable(2).neumes = {neumeOf(Pes, {"?", "+"}), neumeOf(Punctum, {"?"})};
    Editing e(c);
    setWindow(e.columns.neumeAt, e.columns.neumeSlot, 2, 3);

    // Clicking the selected syllable column again still resets the neume window.
    CommandResult r = selectSyllableColumn(e.ctx, 1);
    QCOMPARE(int(e.columns.neumeAt[1]), 1);
    QCOMPARE(r.focus, FocusTarget::SyllableText);
    QCOMPARE(r.focusColumn, 1);

    // Selecting syllable column 2 makes syllable 2 current, so the neume and note clicks below act
    // on its neumes.
    r = selectSyllableColumn(e.ctx, 2);
    QCOMPARE(int(e.columns.selectedSyllable()), 2);
    setWindow(e.columns.noteAt, e.columns.noteSlot, 1, 2);
    r = selectNeumeColumn(e.ctx, 2);
    QCOMPARE(int(e.columns.selectedNeume()), 2);
    QCOMPARE(int(e.columns.noteSlot), 1);  // note window reset
    QCOMPARE(r.focus, FocusTarget::NeumeTypeList);
    QCOMPARE(r.focusColumn, 2);

    // Neume 1 is the pes, whose two notes make note column 2 an existing column.
    selectNeumeColumn(e.ctx, 1);
    r = selectNoteColumn(e.ctx, 2);
    QCOMPARE(int(e.columns.selectedNote()), 2);
    QCOMPARE(r.focus, FocusTarget::NotePosition);
    QCOMPARE(r.focusColumn, 2);
    QCOMPARE(e.chant(), c);  // no click on an existing column changes the chant
}

// Three syllables, with only syllable 1 holding neumes (one pes). Each click below lands one past
// the last element of its window and so adds an element.
void TestNavigation::addColumnButtons() {
    Chant c = chantOf(3);
    c.syllable(1).neumes = {neumeOf(Pes, {"?", "+"})};
    Editing e(c);

    // The Add column of the neume window: a blank neume, selected, focus in its list.
    CommandResult r = selectNeumeColumn(e.ctx, 2);
    QCOMPARE(int(e.syllable(1).neumeCount()), 2);
    QCOMPARE(e.syllable(1).neume(2), blankNeume());
    QCOMPARE(int(e.columns.selectedNeume()), 2);
    QCOMPARE(r.refresh, Refresh::ShowChant);
    QCOMPARE(r.focus, FocusTarget::NeumeTypeList);
    QCOMPARE(r.focusColumn, 2);

    // The Add column of the note window of the new neume.
    r = selectNoteColumn(e.ctx, 1);
    QCOMPARE(int(e.syllable(1).neume(2).noteCount()), 1);
    QCOMPARE(r.focus, FocusTarget::NotePosition);
    QCOMPARE(r.focusColumn, 1);

    // The syllable window's Add column (column 4 of a chant of 3).
    r = selectSyllableColumn(e.ctx, 4);
    QCOMPARE(int(e.chant().syllableCount()), 4);
    QCOMPARE(int(e.columns.syllableSlot), 4);
    QCOMPARE(r.focus, FocusTarget::SyllableText);
    QCOMPARE(r.focusColumn, 4);
}

// currentChant 0 with one chant stored stands for no current chant. Every navigation command and
// every column click from 0 to 6 must ask for no refresh, and the store must compare equal
// afterwards.
void TestNavigation::everythingIsSafeWithoutAChant() {
    Editing e;
    e.store.chants.push_back(chantOf(2));
    e.store.currentChant = 0;  // as after a failed Find
    const ChantStore before = e.store;
    CommandResult (*const commands[])(EditContext&) = {
        syllablesFirst, syllablesLast, syllablesBack, syllablesForward, chant::fastBackward,
        chant::fastForward, neumesBack, neumesForward, notesBack, notesForward};
    for (auto command : commands) {
        const CommandResult r = command(e.ctx);
        QCOMPARE(r.refresh, Refresh::None);
    }
    for (int k = 0; k <= 6; ++k) {
        QCOMPARE(selectSyllableColumn(e.ctx, k).refresh, Refresh::None);
        QCOMPARE(selectNeumeColumn(e.ctx, k).refresh, Refresh::None);
        QCOMPARE(selectNoteColumn(e.ctx, k).refresh, Refresh::None);
    }
    QCOMPARE(e.store, before);
}

}  // namespace test_navigation

QTEST_GUILESS_MAIN(test_navigation::TestNavigation)
#include "test_navigation.moc"

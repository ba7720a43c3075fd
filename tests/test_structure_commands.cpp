// Syllable, Neume and Note > Add, Insert before and Delete.
#include "entry_fixtures.h"

#include <QtTest>

namespace test_structure_commands {

using namespace chant;
using namespace entrytest;

class TestStructureCommands : public QObject {
    Q_OBJECT
private slots:
    void addSyllable_data();
    void addSyllable();
    void addSyllableDeferred();
    void insertSyllableBefore();
    void deleteSyllable_data();
    void deleteSyllable();
    void deleteOnlySyllable();
    void addNeumeDeferredChangesOnlyTheColumns();
    void insertNeumeOnEmptySyllableIsAdd();
    void deleteNeume_data();
    void deleteNeume();
    void addNote();
    void deleteNote_data();
    void deleteNote();
    void noteCommandsWithoutNeume();
    void insertNoteBefore();
    void addBeyondTheLimitBeeps_data();
    void addBeyondTheLimitBeeps();
    void nothingWithoutAChant();
};

// Collects the syllable texts in order so that a whole chant can be compared as one list.
static QStringList texts(const Chant& c) {
    QStringList result;
    for (const Syllable& y : c.syllables)
        result << y.text;
    return result;
}

// The window column holds the five syllable numbers shown after Add, and slot is the selected
// column. With 3 syllables the new 4th fits the first window at column 4. With 7 syllables the
// window scrolls to 4..8 so that the new 8th sits in column 5.
void TestStructureCommands::addSyllable_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("window");
    QTest::addColumn<int>("slot");
    QTest::newRow("3 syllables") << 3 << QList<int>{1, 2, 3, 4, 5} << 4;
    QTest::newRow("7 syllables") << 7 << QList<int>{4, 5, 6, 7, 8} << 5;
}

void TestStructureCommands::addSyllable() {
    QFETCH(int, count);
    QFETCH(QList<int>, window);
    QFETCH(int, slot);
    Editing e(chantOf(count));
    // The neume window starts at neume 2 in column 2 so that the check below can see Add reset it
    // to neume 1.
    setWindow(e.columns.neumeAt, e.columns.neumeSlot, 2, 2);
    const CommandResult r = chant::addSyllable(e.ctx);
    QCOMPARE(int(e.chant().syllableCount()), count + 1);
    QCOMPARE(e.chant().syllables.back(), blankSyllable());
    QCOMPARE(windowOf(e.columns.syllableAt), window);
    QCOMPARE(int(e.columns.syllableSlot), slot);
    QCOMPARE(int(e.columns.neumeAt[1]), 1);
    // Without deferRefresh the result asks for a full redraw and puts focus on the new syllable's
    // text in its column.
    QCOMPARE(r.refresh, Refresh::ShowChant);
    QCOMPARE(r.focus, FocusTarget::SyllableText);
    QCOMPARE(r.focusColumn, slot);
    QVERIFY(r.changed);
}

void TestStructureCommands::addSyllableDeferred() {
    Editing e(chantOf(3));
    // With deferRefresh set, the chant and the selected column change as they do in the plain
    // case. The result asks for no redraw and leaves focus where it is, yet still reports a
    // change.
    e.ctx.deferRefresh = true;
    const CommandResult r = chant::addSyllable(e.ctx);
    QCOMPARE(int(e.chant().syllableCount()), 4);
    QCOMPARE(int(e.columns.syllableSlot), 4);
    QCOMPARE(r.refresh, Refresh::None);
    QCOMPARE(r.focus, FocusTarget::Unchanged);
    QVERIFY(r.changed);
}

void TestStructureCommands::insertSyllableBefore() {
    Chant c = chantOf(3);
    c.syllable(1).text = "a";
    c.syllable(2).text = "b";
    c.syllable(3).text = "c";
    Editing e(c);
    // The default window shows syllables 1..5, so column 2 is "b". The blank syllable goes before
    // it and stays selected in column 2.
    e.columns.syllableSlot = 2;
    const CommandResult r = chant::insertSyllableBefore(e.ctx);
    QCOMPARE(texts(e.chant()), (QStringList{"a", "", "b", "c"}));
    QCOMPARE(e.syllable(2), blankSyllable());
    QCOMPARE(int(e.columns.syllableSlot), 2);
    QCOMPARE(windowOf(e.columns.syllableAt), (QList<int>{1, 2, 3, 4, 5}));
    QCOMPARE(r.focus, FocusTarget::SyllableText);
    QCOMPARE(r.focusColumn, 2);
}

void TestStructureCommands::deleteSyllable_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QStringList>("remaining");
    QTest::addColumn<int>("newFirst");
    QTest::addColumn<int>("newSlot");
    // Syllables are named s1..sN. In "middle" the window starts at 1 and column 2 is s2, which
    // goes while the selection stays in column 2. In the second row the window starts at 2 and
    // column 5 is s6. After s6 is deleted, column 5 would be past the end, so the selection moves
    // to column 4 (s5) and the window stays put.
    QTest::newRow("middle") << 4 << 1 << 2 << QStringList{"s1", "s3", "s4"} << 1 << 2;
    QTest::newRow("last of 6 in column 5")
        << 6 << 2 << 5 << QStringList{"s1", "s2", "s3", "s4", "s5"} << 2 << 4;
    // The last syllable shown in column 1 (as after Fast forward): the selection comes
    // back to the new last syllable instead of column 0.
    QTest::newRow("last, shown in column 1")
        << 4 << 4 << 1 << QStringList{"s1", "s2", "s3"} << 3 << 1;
}

void TestStructureCommands::deleteSyllable() {
    QFETCH(int, count);
    QFETCH(int, first);
    QFETCH(int, slot);
    QFETCH(QStringList, remaining);
    QFETCH(int, newFirst);
    QFETCH(int, newSlot);
    Editing e(chantOf(count));
    setWindow(e.columns.syllableAt, e.columns.syllableSlot, first, slot);
    // The neume window is moved off its start so that the check below proves it resets to neume 1.
    setWindow(e.columns.neumeAt, e.columns.neumeSlot, 2, 2);
    const CommandResult r = chant::deleteSyllable(e.ctx);
    QCOMPARE(texts(e.chant()), remaining);
    QCOMPARE(int(e.columns.syllableAt[1]), newFirst);
    QCOMPARE(int(e.columns.syllableSlot), newSlot);
    QCOMPARE(int(e.columns.neumeAt[1]), 1);
    QCOMPARE(r.refresh, Refresh::ShowChant);
    // Delete leaves focus unchanged, unlike Add and Insert before.
    QCOMPARE(r.focus, FocusTarget::Unchanged);
}

// Deleting the only syllable still leaves one syllable, but its flags and neumes are cleared to a
// blank syllable.
void TestStructureCommands::deleteOnlySyllable() {
    Chant c = chantOf(1);
    c.syllable(1).verse = c.syllable(1).phrase = true;
    c.syllable(1).neumes = {neumeOf(Pes, {"?", "+"})};
    Editing e(c);
    chant::deleteSyllable(e.ctx);
    QCOMPARE(int(e.chant().syllableCount()), 1);
    QCOMPARE(e.syllable(1), blankSyllable());
}

void TestStructureCommands::addNeumeDeferredChangesOnlyTheColumns() {
    // Six neumes make the Add below the seventh. The neume window scrolls to 3..7 with the new
    // neume in column 5, the note selection returns to column 1, and syllable 1 stays selected.
    Chant c = chantOf(2);
    for (int n = 0; n < 6; ++n)
        c.syllable(1).neumes.push_back(neumeOf(Punctum, {"?"}));
    Editing e(c);
    setWindow(e.columns.noteAt, e.columns.noteSlot, 2, 3);
    e.ctx.deferRefresh = true;
    CommandResult r = addNeume(e.ctx);
    QCOMPARE(r.refresh, Refresh::None);
    QCOMPARE(r.focus, FocusTarget::Unchanged);
    QCOMPARE(int(e.syllable(1).neumeCount()), 7);
    QCOMPARE(windowOf(e.columns.neumeAt), (QList<int>{3, 4, 5, 6, 7}));
    QCOMPARE(int(e.columns.neumeSlot), 5);
    QCOMPARE(int(e.columns.noteSlot), 1);
    QCOMPARE(int(e.columns.selectedSyllable()), 1);

    // The second Add, not deferred, makes the eighth neume, which again lands in column 5 and
    // takes focus on its type list.
    e.ctx.deferRefresh = false;
    r = addNeume(e.ctx);
    QCOMPARE(r.refresh, Refresh::ShowChant);
    QCOMPARE(r.focus, FocusTarget::NeumeTypeList);
    QCOMPARE(r.focusColumn, 5);
}

// The syllable has no neumes, so Insert before behaves as Add: one blank neume, focused in column
// 1.
void TestStructureCommands::insertNeumeOnEmptySyllableIsAdd() {
    Editing e(chantOf(1));
    const CommandResult r = insertNeumeBefore(e.ctx);
    QCOMPARE(int(e.syllable(1).neumeCount()), 1);
    QCOMPARE(e.syllable(1).neume(1), blankNeume());
    QCOMPARE(r.focus, FocusTarget::NeumeTypeList);
    QCOMPARE(r.focusColumn, 1);
}

void TestStructureCommands::deleteNeume_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QList<int>>("remainingTypes");
    QTest::addColumn<int>("newFirst");
    QTest::addColumn<int>("newSlot");
    // Neume n has type n (cycled through the catalogue).
    QTest::newRow("only neume, column 1") << 1 << 1 << 1 << QList<int>{} << 1 << 1;
    // Column 3 is selected though only one neume exists. That neume is still deleted and the
    // selection returns to column 1.
    QTest::newRow("only neume, column 3") << 1 << 1 << 3 << QList<int>{} << 1 << 1;
    QTest::newRow("middle") << 3 << 1 << 2 << QList<int>{1, 3} << 1 << 2;
    // Three neumes with column 3 selected: neume 3 goes and the selection moves back to column 2,
    // the new last neume.
    QTest::newRow("last in column 3") << 3 << 1 << 3 << QList<int>{1, 2} << 1 << 2;
    // The window starts at neume 6, shown in column 1. After neume 6 is deleted the window moves
    // to start at 5, so column 1 still shows an existing neume.
    QTest::newRow("last shown in column 1") << 6 << 6 << 1 << QList<int>{1, 2, 3, 4, 5} << 5 << 1;
}

void TestStructureCommands::deleteNeume() {
    QFETCH(int, count);
    QFETCH(int, first);
    QFETCH(int, slot);
    QFETCH(QList<int>, remainingTypes);
    QFETCH(int, newFirst);
    QFETCH(int, newSlot);
    Chant c = chantOf(1);
    for (int n = 1; n <= count; ++n)
        c.syllable(1).neumes.push_back(neumeOf((n - 1) % TypeCount + 1, {"?"}));
    Editing e(c);
    setWindow(e.columns.neumeAt, e.columns.neumeSlot, first, slot);
    // The note window is moved off its start so that the check below proves deletion resets it to
    // note 1.
    setWindow(e.columns.noteAt, e.columns.noteSlot, 2, 2);
    const CommandResult r = chant::deleteNeume(e.ctx);
    QList<int> types;
    for (const Neume& n : e.syllable(1).neumes)
        types << n.typeIndex;
    QCOMPARE(types, remainingTypes);
    QCOMPARE(int(e.columns.neumeAt[1]), newFirst);
    QCOMPARE(int(e.columns.neumeSlot), newSlot);
    QCOMPARE(int(e.columns.noteAt[1]), 1);
    QCOMPARE(r.refresh, Refresh::ShowChant);
}

void TestStructureCommands::addNote() {
    Chant c = chantOf(1);
    // The pes has five notes, so the sixth from Add scrolls the note window to 2..6 and sits in
    // column 5.
    c.syllable(1).neumes = {neumeOf(Pes, {"+", "+", "+", "+", "+"})};
    Editing e(c);
    const CommandResult r = chant::addNote(e.ctx);
    QCOMPARE(int(e.syllable(1).neume(1).noteCount()), 6);
    QCOMPARE(e.syllable(1).neume(1).note(6), blankNote());
    QCOMPARE(windowOf(e.columns.noteAt), (QList<int>{2, 3, 4, 5, 6}));
    QCOMPARE(int(e.columns.noteSlot), 5);
    QCOMPARE(r.focus, FocusTarget::NotePosition);
    QCOMPARE(r.focusColumn, 5);

    // Note > Add does not consult deferRefresh.
    e.ctx.deferRefresh = true;
    QCOMPARE(chant::addNote(e.ctx).refresh, Refresh::ShowChant);
}

void TestStructureCommands::deleteNote_data() {
    QTest::addColumn<QString>("symbols");  // the neume's notes, one symbol per character
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("remaining");
    QTest::addColumn<int>("newFirst");
    QTest::addColumn<int>("newSlot");
    // '?' 0, '+' 1, '=' 3, '-' 5 stand for their symbols.
    QTest::newRow("middle of 5") << "?+=-+" << 1 << 3 << "?+-+" << 1 << 3;
    // The last of five notes goes from column 5, so the selection moves back to column 4, the new
    // last note.
    QTest::newRow("last of 5 in column 5") << "?+=-+" << 1 << 5 << "?+=-" << 1 << 4;
    QTest::newRow("only note, any column") << "=" << 1 << 3 << "" << 1 << 1;
    // A note window left past the end (as after a type change): the last note goes, as
    // the window shows it, and the selection comes back to an existing note.
    QTest::newRow("window past the end, column 1") << "?+=" << 6 << 1 << "?+" << 2 << 1;
    // The window starts at note 6, so column 3 would be note 8. The last note goes, the window
    // returns to 1, and column 2, the new last note, is selected.
    QTest::newRow("window past the end, column 3") << "?+=" << 6 << 3 << "?+" << 1 << 2;
}

void TestStructureCommands::deleteNote() {
    QFETCH(QString, symbols);
    QFETCH(int, first);
    QFETCH(int, slot);
    QFETCH(QString, remaining);
    QFETCH(int, newFirst);
    QFETCH(int, newSlot);
    Neume neume = neumeOf(Pes, {});
    for (QChar ch : symbols)
        neume.notes.push_back(Note{rel(QString(ch).toLatin1().constData()), NoteLength::Normal, 0});
    Chant c = chantOf(1);
    c.syllable(1).neumes = {neume};
    Editing e(c);
    setWindow(e.columns.noteAt, e.columns.noteSlot, first, slot);
    const CommandResult r = chant::deleteNote(e.ctx);
    QString left;
    for (const Note& note : e.syllable(1).neume(1).notes)
        left += relPosSymbol(note.relPos);
    QCOMPARE(left, remaining);
    QCOMPARE(int(e.columns.noteAt[1]), newFirst);
    QCOMPARE(int(e.columns.noteSlot), newSlot);
    QCOMPARE(r.refresh, Refresh::ShowChant);
}

void TestStructureCommands::noteCommandsWithoutNeume() {
    // Syllables from chantOf have no neumes, so the note commands have no neume to work on.
    Editing e(chantOf(2));
    const Chant before = e.chant();
    QCOMPARE(chant::addNote(e.ctx).refresh, Refresh::None);
    QCOMPARE(chant::insertNoteBefore(e.ctx).refresh, Refresh::None);
    const CommandResult r = chant::deleteNote(e.ctx);
    // Delete asks for a redraw even when it changes nothing; Add and Insert before do not.
    QCOMPARE(r.refresh, Refresh::ShowChant);  // Delete still refreshes
    QVERIFY(!r.changed);
    QCOMPARE(e.chant(), before);
}

void TestStructureCommands::insertNoteBefore() {
    Chant c = chantOf(1);
    c.syllable(1).neumes = {neumeOf(Pes, {"+", "-"})};
    Editing e(c);
    // With notes "+-" and column 2 selected, the blank note goes between the Up note and the Down
    // note.
    e.columns.noteSlot = 2;
    CommandResult r = chant::insertNoteBefore(e.ctx);
    QCOMPARE(int(e.syllable(1).neume(1).noteCount()), 3);
    QCOMPARE(e.syllable(1).neume(1).note(1).relPos, RelPos::Up);
    QCOMPARE(e.syllable(1).neume(1).note(2), blankNote());
    QCOMPARE(e.syllable(1).neume(1).note(3).relPos, RelPos::Down);
    QCOMPARE(r.focus, FocusTarget::NotePosition);
    QCOMPARE(r.focusColumn, 2);

    // A selected column two past the last note inserts nothing.
    e.columns.noteSlot = 5;
    r = chant::insertNoteBefore(e.ctx);
    QCOMPARE(int(e.syllable(1).neume(1).noteCount()), 3);
    QVERIFY(!r.changed);
}

void TestStructureCommands::addBeyondTheLimitBeeps_data() {
    QTest::addColumn<int>("which");  // 0 syllable, 1 neume, 2 note, 3 insert note
    QTest::newRow("syllable") << 0;
    QTest::newRow("neume") << 1;
    QTest::newRow("note") << 2;
    QTest::newRow("insert note") << 3;
}

void TestStructureCommands::addBeyondTheLimitBeeps() {
    QFETCH(int, which);
    Chant c = chantOf(1);
    c.syllable(1).neumes = {neumeOf(Pes, {})};
    // Row 0 fills the chant with syllables, row 1 fills the syllable with neumes, and rows 2 and 3
    // fill the neume with notes. Each count is kMaxCount, so the command under test has no room
    // left.
    if (which == 0)
        c.syllables.resize(kMaxCount);
    else if (which == 1)
        c.syllable(1).neumes.resize(kMaxCount);
    else
        c.syllable(1).neume(1).notes.resize(kMaxCount);
    Editing e(c);
    const ColumnState columns = e.columns;
    // The table is indexed by the row's which value: Add syllable, Add neume, Add note, then
    // Insert note before.
    CommandResult (*const commands[])(EditContext&) = {chant::addSyllable, addNeume,
                                                       chant::addNote, chant::insertNoteBefore};
    const CommandResult r = commands[which](e.ctx);
    QVERIFY(!r.changed);
    QCOMPARE(r.refresh, Refresh::None);
    // At the limit each command beeps exactly once. It changes nothing and leaves the columns
    // untouched.
    QCOMPARE(e.prompter.beeps, 1);
    QCOMPARE(int(e.chant().syllableCount()), which == 0 ? kMaxCount : 1);
    QCOMPARE(e.columns, columns);
    QVERIFY(e.chant().syllable(1).neumeCount() <= kMaxCount);
    if (which >= 2)
        QCOMPARE(int(e.syllable(1).neume(1).noteCount()), kMaxCount);
}

void TestStructureCommands::nothingWithoutAChant() {
    // A default Editing has no chant in its store.
    Editing e;
    CommandResult (*const commands[])(EditContext&) = {
        chant::addSyllable, chant::insertSyllableBefore, chant::deleteSyllable,
        addNeume,           insertNeumeBefore,           chant::deleteNeume,
        chant::addNote,     chant::insertNoteBefore,     chant::deleteNote};
    // Every structure command must do nothing here: no redraw and no change reported.
    for (auto command : commands) {
        const CommandResult r = command(e.ctx);
        QCOMPARE(r.refresh, Refresh::None);
        QVERIFY(!r.changed);
    }
    // No command may create a chant, and the columns must keep their default state.
    QCOMPARE(e.store.chantCount(), qint16(0));
    QCOMPARE(e.columns, ColumnState{});
}

}  // namespace test_structure_commands

QTEST_GUILESS_MAIN(test_structure_commands::TestStructureCommands)
#include "test_structure_commands.moc"

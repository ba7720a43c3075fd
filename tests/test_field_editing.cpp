// What the edit controls store when they lose the focus.
#include "entry/typed_choice.h"
#include "entry_fixtures.h"

#include <QtTest>

namespace test_field_editing {

using namespace chant;
using namespace entrytest;

// Qt test class for the functions that store an edit control's value into the current chant; each
// slot ending in _data fills the table of rows that QtTest runs through the slot of the same name.
class TestFieldEditing : public QObject {
    Q_OBJECT
private slots:
    void syllableTextRule_data();
    void syllableTextRule();
    void typingIntoTheAddColumn_data();
    void typingIntoTheAddColumn();
    void emptyAddColumnAddsNothing();
    void quilisma_data();
    void quilisma();
    void liquescentNote_data();
    void liquescentNote();
    void typedChoiceOfABox_data();
    void typedChoiceOfABox();
    void relPosAndLength_data();
    void relPosAndLength();
    void flagsAndNames();
    void nothingStoredOutsideTheChant();
};

// Each row gives the syllable number, its text before, the text typed and whether verse and phrase
// should both become set. Flags come only from a change: a capital from A to Z on a later
// syllable, or any non-empty change on syllable 1; clearing the text or leaving it unchanged sets
// nothing.
void TestFieldEditing::syllableTextRule_data() {
    QTest::addColumn<int>("syllable");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("flagsSet");
    QTest::newRow("capital on syllable 7") << 7 << "ri" << "Kyrie" << true;
    QTest::newRow("lower case on syllable 7") << 7 << "ri" << "kyrie" << false;
    QTest::newRow("syllable 1, any change") << 1 << "ky" << "e" << true;
    QTest::newRow("unchanged capital") << 7 << "Kyrie" << "Kyrie" << false;
    QTest::newRow("unchanged syllable 1") << 1 << "ky" << "ky" << false;
    QTest::newRow("cleared") << 7 << "Ri" << "" << false;
    QTest::newRow("cleared syllable 1") << 1 << "Ky" << "" << false;
    // The row name marks this as a capital outside A to Z, so it counts as no capital and sets no
    // flags.
    QTest::newRow("capital outside A to Z") << 7 << "ri" << QString::fromUtf8("\xc3\x89t") << false;
    QTest::newRow("digit") << 7 << "ri" << "7x" << false;
}

void TestFieldEditing::syllableTextRule() {
    QFETCH(int, syllable);
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(bool, flagsSet);
    Editing e(chantOf(8));
    e.syllable(syllable).text = stored;
    // Syllable `syllable` shown in column 3.
    setWindow(e.columns.syllableAt, e.columns.syllableSlot, syllable - 2 >= 1 ? syllable - 2 : 1,
              1);
    // Converts the syllable number into the column it is shown in: with the window starting at
    // syllable 5, syllableAt[1] is 5 and syllable 7 gives k = 7 - 5 + 1 = 3; for syllable 1 the
    // window starts at 1 and k is 1.
    const int k = syllable - e.columns.syllableAt[1] + 1;
    const CommandResult r = storeSyllableText(e.ctx, k, typed);
    QCOMPARE(e.syllable(syllable).text, typed);
    QCOMPARE(e.syllable(syllable).verse, flagsSet);
    QCOMPARE(e.syllable(syllable).phrase, flagsSet);
    // The result names the column whose verse and phrase boxes must be shown again, and 0 when the
    // flags did not move.
    QCOMPARE(r.verseAndPhraseColumn, flagsSet ? k : 0);
    QCOMPARE(r.refresh, Refresh::None);
    // A text change alone counts as a change even when no flag is set, as in the lower-case and
    // cleared rows.
    QCOMPARE(r.changed, flagsSet || typed != stored);
}

// Rows give the syllable count, the first syllable in the window, the Add column typed into and
// where the focus must end. With 12 syllables and a window from 9, syllable 12 sits in column 4,
// so the Add column is 5.
void TestFieldEditing::typingIntoTheAddColumn_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("column");  // the Add column
    QTest::addColumn<int>("focusColumn");
    QTest::newRow("3 syllables, column 4") << 3 << 1 << 4 << 4;
    QTest::newRow("12 syllables, column 5") << 12 << 9 << 5 << 5;
    // A window reaching two columns past the end (after Fast forward): the new syllable
    // is shown in column 5 once the window moves, and the focus goes there with it.
    QTest::newRow("10 syllables, column 3 of 9..13") << 10 << 9 << 3 << 5;
}

// Typing into the Add column appends a syllable after the last one, selects it, moves the windows
// so it is shown, and asks for a full refresh with the focus on its text box.
void TestFieldEditing::typingIntoTheAddColumn() {
    QFETCH(int, count);
    QFETCH(int, first);
    QFETCH(int, column);
    QFETCH(int, focusColumn);
    Editing e(chantOf(count));
    setWindow(e.columns.syllableAt, e.columns.syllableSlot, first, 1);
    // The neume window starts at 2 so the check below can see it go back to 1 once the new
    // syllable is selected.
    setWindow(e.columns.neumeAt, e.columns.neumeSlot, 2, 2);
    const CommandResult r = storeSyllableText(e.ctx, column, "Gloria");
    QCOMPARE(int(e.chant().syllableCount()), count + 1);
    const Syllable& added = e.syllable(count + 1);
    QCOMPARE(added.text, QString("Gloria"));
    QVERIFY(!added.verse);  // a new syllable never gets its flags from the capital
    QVERIFY(!added.phrase);
    QCOMPARE(int(e.columns.selectedSyllable()), count + 1);
    QCOMPARE(int(e.columns.syllableSlot), focusColumn);
    QCOMPARE(int(e.columns.neumeAt[1]), 1);
    QCOMPARE(r.refresh, Refresh::ShowChant);
    QCOMPARE(r.focus, FocusTarget::SyllableText);
    QCOMPARE(r.focusColumn, focusColumn);
    QCOMPARE(r.verseAndPhraseColumn, 0);
    // The refresh is returned in the result rather than left pending in the context.
    QVERIFY(!e.ctx.deferRefresh);
}

// With 3 syllables column 4 is the Add column; an empty text there must neither add a syllable nor
// report a change.
void TestFieldEditing::emptyAddColumnAddsNothing() {
    Editing e(chantOf(3));
    const CommandResult r = storeSyllableText(e.ctx, 4, QString());
    QCOMPARE(int(e.chant().syllableCount()), 3);
    QCOMPARE(r.refresh, Refresh::None);
    QVERIFY(!r.changed);
}

// Rows give the quilisma flag before, the box state, how many notes the neume has and the symbol
// expected on note 1 afterwards.
void TestFieldEditing::quilisma_data() {
    QTest::addColumn<bool>("before");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<int>("notes");
    QTest::addColumn<QString>("firstNote");
    QTest::newRow("false to true raises note 1") << false << true << 3 << "+";
    QTest::newRow("already set: note 1 left alone") << true << true << 3 << "-";
    QTest::newRow("unchecked") << true << false << 3 << "-";
    QTest::newRow("no notes: only the flag") << false << true << 0 << "";
}

// The test neume is a torculus whose notes all start at "-"; only a false-to-true change on a
// neume with notes raises note 1 to "+".
void TestFieldEditing::quilisma() {
    QFETCH(bool, before);
    QFETCH(bool, checked);
    QFETCH(int, notes);
    QFETCH(QString, firstNote);
    Neume n = neumeOf(Torculus, {});
    for (int m = 0; m < notes; ++m)
        n.notes.push_back(Note{rel("-"), NoteLength::Normal, 0});
    n.quilisma = before;
    Chant c = chantOf(1);
    // A punctum comes first so the neume being edited is neume 2, checking that the column picks
    // the neume by its index.
    c.syllable(1).neumes = {neumeOf(Punctum, {"?"}), n};
    Editing e(c);
    const CommandResult result = storeQuilisma(e.ctx, 2, checked);
    const Neume& after = e.syllable(1).neume(2);
    QCOMPARE(after.quilisma, checked);
    // A risen first note is shown at once: the window is refreshed exactly then.
    const bool rose = checked && !before && notes > 0;
    QCOMPARE(result.refresh == Refresh::ShowChant, rose);
    QCOMPARE(int(after.noteCount()), notes);
    if (notes > 0) {
        QCOMPARE(relPosSymbol(after.note(1).relPos), firstNote);
        // Note 2 keeps "-", so only the first note is touched.
        QCOMPARE(relPosSymbol(after.note(2).relPos), QString("-"));
    }
}

// Rows give the neume type, the liquescent flag before, the box state, the relative positions of
// its notes, a mark on the last note and the positions expected after.
void TestFieldEditing::liquescentNote_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("before");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QStringList>("notes");   // relative positions before
    QTest::addColumn<char>("lastMark");        // of the last note before
    QTest::addColumn<QStringList>("after");
    const QStringList three{"?", "+", "-"};
    QTest::newRow("ticked: the note of the form added")
        << int(Torculus) << false << true << three << char(0) << QStringList{"?", "+", "-", "?"};
    QTest::newRow("unticked: taken away again")
        << int(Torculus) << true << false << QStringList{"?", "+", "-", "="} << char(0) << three;
    QTest::newRow("unticked, the note has a letter: kept")
        << int(Torculus) << true << false << QStringList{"?", "+", "-", "="} << 'g'
        << QStringList{"?", "+", "-", "="};
    QTest::newRow("ticked on a neume that has the note already")
        << int(Torculus) << false << true << QStringList{"?", "+", "-", "-"} << char(0)
        << QStringList{"?", "+", "-", "-"};
    QTest::newRow("ticked on a neume with a note less")
        << int(Torculus) << false << true << QStringList{"?", "+"} << char(0)
        << QStringList{"?", "+"};
    QTest::newRow("already ticked: nothing added")
        << int(Torculus) << true << true << three << char(0) << three;
    // The pes is not among the type names passed to storeLiquescent, so ticking only sets the
    // flag.
    QTest::newRow("a type whose form adds none") << int(Pes) << false << true
                                                 << QStringList{"?", "+"} << char(0)
                                                 << QStringList{"?", "+"};
}

namespace {
// Turns a row's symbol into its RelPos; every symbol used in the rows is one the vocabulary knows.
RelPos relPosIndex(const QString& symbol) { return relPosOfSymbol(symbol).value(); }
}  // namespace

// Only the types named as having a liquescent note (here the torculus) get one.
void TestFieldEditing::liquescentNote() {
    // Builds one neume of the row's type in syllable 1 and ticks or unticks its liquescent box,
    // passing the torculus as the only type that has a liquescent note.
    QFETCH(int, type);
    QFETCH(bool, before);
    QFETCH(bool, checked);
    QFETCH(QStringList, notes);
    QFETCH(char, lastMark);
    QFETCH(QStringList, after);
    Neume n = neumeOf(type, {});
    for (const QString& symbol : notes)
        n.notes.push_back(Note{relPosIndex(symbol), NoteLength::Normal, 0});
    // A non-zero mark on the last note stands for a letter; the rows expect such a note to survive
    // unticking.
    n.notes.back().mark = lastMark;
    n.liquescent = before;
    Chant c = chantOf(1);
    c.syllable(1).neumes = {n};
    Editing e(c);
    const CommandResult result =
        storeLiquescent(e.ctx, 1, checked, {QStringLiteral("torculus")});
    const Neume& stored = e.syllable(1).neume(1);
    QCOMPARE(stored.liquescent, checked);
    QStringList symbols;
    for (const Note& note : stored.notes)
        symbols << relPosSymbol(note.relPos);
    QCOMPARE(symbols, after);
    // The note columns are shown again exactly when a note came or went.
    QCOMPARE(result.refresh == Refresh::ShowChant, after.size() != notes.size());
    // The change flag follows the box alone, even when no note is added or removed.
    QCOMPARE(result.changed, before != checked);
}

// Rows give the box items, what was typed so far, the key pressed, the row expected to be chosen
// and the typed text after. A key that extends the typed text to some item's start keeps it;
// otherwise matching begins again from the key alone, and a key no item starts with returns -1 and
// leaves the typed text as it was.
void TestFieldEditing::typedChoiceOfABox_data() {
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("typedBefore");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typedAfter");
    const QStringList positions = relPosNames();
    const QStringList lengths = lengthNames();
    QTest::newRow("+ is +, not the next item beginning with +")
        << positions << "" << "+" << 1 << "+";
    QTest::newRow("+ after + is ++") << positions << "+" << "+" << 6 << "++";
    QTest::newRow("? is ?") << positions << "" << "?" << 0 << "?";
    QTest::newRow(". begins .5+") << positions << "" << "." << 8 << ".";
    QTest::newRow(".5 then -") << positions << ".5" << "-" << 9 << ".5-";
    QTest::newRow("- after ++ begins anew") << positions << "++" << "-" << 5 << "-";
    QTest::newRow("a key no item has") << positions << "+" << "x" << -1 << "+";
    QTest::newRow("l is Long") << lengths << "" << "l" << 1 << "l";
    // "lS" starts no item, so matching begins anew with "S" and lands on Short.
    QTest::newRow("S after Long is Short") << lengths << "l" << "S" << 2 << "S";
    // "N" then "o" gives "No", which still starts Normal at row 0.
    QTest::newRow("no after N is Normal") << lengths << "N" << "o" << 0 << "No";
}

// typedChoice updates the typed text in place and returns the row to select.
void TestFieldEditing::typedChoiceOfABox() {
    QFETCH(QStringList, items);
    QFETCH(QString, typedBefore);
    QFETCH(QString, key);
    QFETCH(int, row);
    QFETCH(QString, typedAfter);
    QString typed = typedBefore;
    QCOMPARE(typedChoice(items, typed, key), row);
    QCOMPARE(typed, typedAfter);
}

// Rows give the note column, the position and length items chosen, whether the chant should
// change, and the position and length expected on that note.
void TestFieldEditing::relPosAndLength_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("relPosItem");
    QTest::addColumn<QString>("lengthItem");
    QTest::addColumn<bool>("stored");  // false: the chant stays as it was
    QTest::addColumn<RelPos>("relPos");  // expected on note `column`
    QTest::addColumn<NoteLength>("length");
    QTest::newRow("? and Short")
        << 2 << "?" << "Short" << true << RelPos::Unknown << NoteLength::Short;
    QTest::newRow(".5- and Long")
        << 1 << ".5-" << "Long" << true << RelPos::HalfDown << NoteLength::Long;
    // Neither "x" nor the lower-case "short" is accepted: the whole chant must still equal the
    // copy taken before.
    QTest::newRow("not in the vocabulary")
        << 1 << "x" << "short" << false << RelPos::Same << NoteLength::Normal;
    // The pes has two notes, so column 3 names no note and nothing is stored.
    QTest::newRow("column without a note")
        << 3 << "+" << "Long" << false << RelPos::Same << NoteLength::Normal;
}

// One pes with two "=" notes in syllable 1; both store functions run on the same column before the
// chant is checked.
void TestFieldEditing::relPosAndLength() {
    QFETCH(int, column);
    QFETCH(QString, relPosItem);
    QFETCH(QString, lengthItem);
    QFETCH(bool, stored);
    QFETCH(RelPos, relPos);
    QFETCH(NoteLength, length);
    Chant c = chantOf(1);
    c.syllable(1).neumes = {neumeOf(Pes, {"=", "="})};
    // Every length is set to Normal so that the unchanged rows have a known length to compare
    // with.
    for (Note& note : c.syllable(1).neume(1).notes)
        note.length = NoteLength::Normal;
    Editing e(c);
    // A copy of the chant for the rows that must leave it as it was.
    const Chant before = e.chant();
    storeNotePosition(e.ctx, column, relPosItem);
    storeLength(e.ctx, column, lengthItem);
    if (!stored) {
        QCOMPARE(e.chant(), before);
        return;
    }
    const Note& note = e.syllable(1).neume(1).note(column);
    QCOMPARE(note.relPos, relPos);
    QCOMPARE(note.length, length);
}

void TestFieldEditing::flagsAndNames() {
    Chant c = chantOf(6);
    c.syllable(1).neumes = {neumeOf(Pes, {"?", "+"})};
    Editing e(c);
    // The window starts at syllable 2, so column 2 shows syllable 3 and column 3 shows syllable 4.
    setWindow(e.columns.syllableAt, e.columns.syllableSlot, 2, 4);  // syllable 5 selected
    storeVerse(e.ctx, 2, true);  // syllable 3
    storePhrase(e.ctx, 3, true);  // syllable 4
    QVERIFY(e.syllable(3).verse && !e.syllable(3).phrase);
    QVERIFY(e.syllable(4).phrase && !e.syllable(4).verse);
    // Unticking clears only the verse flag of syllable 3.
    storeVerse(e.ctx, 2, false);
    QVERIFY(!e.syllable(3).verse);

    // Liquescent acts on the selected syllable's neumes.
    e.columns.resetSyllableWindow();
    // After the reset syllable 1, the one with a neume, is selected; this call uses
    // storeLiquescent without the list of type names.
    storeLiquescent(e.ctx, 1, true);
    QVERIFY(e.syllable(1).neume(1).liquescent);

    // Name fields need no refresh of the window.
    QCOMPARE(storeFullName(e.ctx, "Kyrie eleison").refresh, Refresh::None);
    QVERIFY(storeShortName(e.ctx, "Ky").changed);
    // Storing the same short name again reports no change.
    QVERIFY(!storeShortName(e.ctx, "Ky").changed);
    QCOMPARE(e.chant().fullName, QString("Kyrie eleison"));
    QCOMPARE(e.chant().shortName, QString("Ky"));
}

// Each store call here aims at something that does not exist, and the whole store must compare
// equal to a copy taken before.
void TestFieldEditing::nothingStoredOutsideTheChant() {
    // Columns past the end, columns outside 1..5, and no current chant: nothing stored.
    Editing e(chantOf(2));
    const ChantStore before = e.store;
    // With 2 syllables column 3 is the Add column and column 4 holds no syllable.
    storeVerse(e.ctx, 4, true);
    storePhrase(e.ctx, 0, true);
    storeLiquescent(e.ctx, 1, true);  // syllable 1 has no neumes
    // Column 6 lies outside the five columns.
    storeQuilisma(e.ctx, 6, true);
    // Syllable 1 has no neumes, so there is no note 1 to place.
    storeNotePosition(e.ctx, 1, "+");
    storeSyllableText(e.ctx, 5, "X");  // column 3 is the Add column, 5 lies past it
    storeSyllableText(e.ctx, 7, "X");
    QCOMPARE(e.store, before);

    // currentChant 0 means there is no current chant, so every call after this must find nothing
    // to store into.
    e.store.currentChant = 0;
    storeFullName(e.ctx, "x");
    storeShortName(e.ctx, "x");
    storeSyllableText(e.ctx, 1, "X");
    storeVerse(e.ctx, 1, true);
    // Only the chants are compared, since currentChant was itself changed above.
    QCOMPARE(e.store.chants, before.chants);
}

}  // namespace test_field_editing

// Runs the tests with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(test_field_editing::TestFieldEditing)
#include "test_field_editing.moc"

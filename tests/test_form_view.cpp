// The refresh rules of the data-entry window, computed without widgets: captions, texts,
// enabled states, check marks, list selections and column marking.
#include "catalogue/neume_catalogue.h"
#include "entry/form_view.h"
#include "model/vocabularies.h"

#include <QtTest>

namespace test_form_view {

using namespace chant;

namespace {

// Types 1 "punctum", 2 "virga", 3 "clivis" (named details "sharp" and "soft"),
// 4 "virga" again.
NeumeCatalogue smallCatalogue() {
    // Types are numbered from 1 here. The loop sets each template's typeIndex to its own number.
    // Type 4 reuses the name "virga" so that list rows can be tested against a name that appears
    // twice.
    NeumeCatalogue c;
    c.reset(4);
    c.neumeNames[1] = QStringLiteral("punctum");
    c.neumeNames[2] = QStringLiteral("virga");
    c.neumeNames[3] = QStringLiteral("clivis");
    c.neumeNames[4] = QStringLiteral("virga");
    c.detailCounts[3] = 2;
    c.detailNames[3][1] = QStringLiteral("sharp");
    c.detailNames[3][2] = QStringLiteral("soft");
    for (int t = 1; t <= 4; ++t)
        c.neumeTemplates[static_cast<size_t>(t)].typeIndex = static_cast<qint16>(t);
    return c;
}

// Note m (from 0) takes entry m of each vocabulary, wrapping at that vocabulary's size. With three
// notes, the first three position and length entries come out in order, which neumeAndNoteColumns
// relies on. Type 0 with no notes gives a neume without a type.
Neume neumeOf(int type, int notes) {
    Neume n = blankNeume();
    n.typeIndex = static_cast<qint16>(type);
    for (int m = 0; m < notes; ++m)
        n.notes.push_back(Note{relPosAt(m % kRelPosCount), noteLengthAt(m % kNoteLengthCount), 0});
    return n;
}

// A chant of `count` syllables "s1", "s2", ...; syllable 1 has the verse flag.
Chant chantOf(int count) {
    // Besides the verse flag on syllable 1, syllable 2 gets the phrase flag, so each flag can be
    // checked against a different column.
    Chant c;
    c.fullName = QStringLiteral("Full");
    c.shortName = QStringLiteral("Short");
    for (int s = 1; s <= count; ++s) {
        Syllable y = blankSyllable();
        y.text = QStringLiteral("s%1").arg(s);
        y.verse = s == 1;
        y.phrase = s == 2;
        c.syllables.push_back(y);
    }
    return c;
}

// currentChant counts from 1; 0 is the "none current" case used by chantButtons and
// chantZeroShowsTheBlankChant.
ChantStore storeOf(std::vector<Chant> chants, int current) {
    ChantStore store;
    store.chants = std::move(chants);
    store.currentChant = static_cast<qint16>(current);
    return store;
}

// Column k shows item first + k - 1. For example, first = 4 maps columns 1 to 5 onto items 4 to 8
// when there are five columns, as these tests assume.
void shiftWindow(ColumnWindow& at, int first) {
    for (int k = 1; k <= chant::kColumnCount; ++k)
        at[k] = static_cast<qint16>(first + k - 1);
}

}  // namespace

class TestFormView : public QObject {
    Q_OBJECT
private slots:
    void threeSyllablesShowAddColumnAndEmptyColumn();
    void forwardFollowsTheLastColumn_data();
    void forwardFollowsTheLastColumn();
    void syllableWithoutNeumesDisablesTheNoteArea();
    void neumeAndNoteColumns();
    void noteWindowPastTheEnd();
    void neumeListSelectsTheFirstEntryOfTheTypesName();
    void detailsText_data();
    void detailsText();
    void chantButtons_data();
    void chantButtons();
    void chantZeroShowsTheBlankChant();
    void valuesOutsideTheVocabularySelectNothing();
    void slotOutsideTheColumnsMarksNothing();
};

// With the default window, three syllables fill columns 1 to 3, column 4 (count + 1) is the Add
// column and column 5 lies beyond it. The Add column takes text for a new syllable but has no
// flags, and syllableSlot 2 marks only column 2 as Selected.
void TestFormView::threeSyllablesShowAddColumnAndEmptyColumn() {
    const NeumeCatalogue cat = smallCatalogue();
    const ChantStore store = storeOf({chantOf(3)}, 1);
    ColumnState columns;
    columns.syllableSlot = 2;
    // The second argument is the chant to draw; the store's currentChant is given separately, and
    // chantButtons shows the two can differ.
    const FormView v = computeFormView(store, 1, columns, cat);

    QCOMPARE(v.fullName, QStringLiteral("Full"));
    QCOMPARE(v.shortName, QStringLiteral("Short"));
    for (int k = 1; k <= 3; ++k) {
        const SyllableColumnView& col = v.syllables[k];
        QCOMPARE(col.button.caption, QString::number(k));
        QVERIFY(col.button.enabled);
        QCOMPARE(col.text, QStringLiteral("s%1").arg(k));
        QVERIFY(col.textEnabled);
        QVERIFY(col.flagsEnabled);
        QCOMPARE(col.verse, k == 1);
        QCOMPARE(col.phrase, k == 2);
        QCOMPARE(col.button.mark, k == 2 ? ColumnMark::Selected : ColumnMark::Face);
    }
    const SyllableColumnView& add = v.syllables[4];
    QCOMPARE(add.button.caption, QStringLiteral("Add"));
    QVERIFY(add.button.enabled);
    QVERIFY(add.textEnabled);
    QCOMPARE(add.text, QString());
    QVERIFY(!add.flagsEnabled);
    QVERIFY(!add.verse && !add.phrase);

    const SyllableColumnView& empty = v.syllables[5];
    QCOMPARE(empty.button.caption, QStringLiteral("5"));
    QVERIFY(!empty.button.enabled);
    QVERIFY(!empty.textEnabled);
    QVERIFY(!empty.flagsEnabled);

    QVERIFY(!v.syllablesForward);  // 3 < 5
    QVERIFY(!v.syllablesBack);
}

// Forward is expected exactly when the last column still shows a real item (first + 4 <=
// syllables), and back when first > 1. Example: 4 syllables at 4..8 puts syllable 4 in column 1
// and Add (item 5) in column 2, and leaves columns 3 to 5 disabled.
void TestFormView::forwardFollowsTheLastColumn_data() {
    QTest::addColumn<int>("syllables");
    QTest::addColumn<int>("first");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<bool>("back");
    QTest::addColumn<int>("addColumn");  // 0: none shown
    QTest::newRow("5 syllables at 1..5") << 5 << 1 << true << false << 0;
    QTest::newRow("5 syllables at 2..6") << 5 << 2 << false << true << 5;
    QTest::newRow("12 syllables at 8..12") << 12 << 8 << true << true << 0;
    QTest::newRow("12 syllables at 9..13") << 12 << 9 << false << true << 5;
    QTest::newRow("4 syllables at 4..8") << 4 << 4 << false << true << 2;
}

void TestFormView::forwardFollowsTheLastColumn() {
    QFETCH(int, syllables);
    QFETCH(int, first);
    QFETCH(bool, forward);
    QFETCH(bool, back);
    QFETCH(int, addColumn);
    const ChantStore store = storeOf({chantOf(syllables)}, 1);
    ColumnState columns;
    shiftWindow(columns.syllableAt, first);
    const FormView v = computeFormView(store, 1, columns, smallCatalogue());
    QCOMPARE(v.syllablesForward, forward);
    QCOMPARE(v.syllablesBack, back);
    for (int k = 1; k <= chant::kColumnCount; ++k) {
        // j is the item a column shows; a column is usable only for real syllables and the one Add
        // position (syllables + 1).
        const int j = first + k - 1;
        QCOMPARE(v.syllables[k].button.caption == QStringLiteral("Add"), k == addColumn);
        QCOMPARE(v.syllables[k].button.enabled, j <= syllables + 1);
        QCOMPARE(v.syllables[k].textEnabled, j <= syllables + 1);
    }
}

// A syllable without neumes leaves neume column 1 as Add with nothing selected (listRow -1). Every
// note column is disabled, yet each still points at the vocabulary rows named "?" and "Normal".
void TestFormView::syllableWithoutNeumesDisablesTheNoteArea() {
    const ChantStore store = storeOf({chantOf(2)}, 1);
    ColumnState columns;
    const FormView v = computeFormView(store, 1, columns, smallCatalogue());

    const NeumeColumnView& add = v.neumes[1];
    QCOMPARE(add.button.caption, QStringLiteral("Add"));
    QVERIFY(add.button.enabled);
    QVERIFY(add.listEnabled);
    QCOMPARE(add.listRow, -1);
    QCOMPARE(add.button.mark, ColumnMark::Face);
    for (int k = 1; k <= chant::kColumnCount; ++k) {
        const NeumeColumnView& n = v.neumes[k];
        QVERIFY(!n.detailEnabled);
        QVERIFY(!n.flagsEnabled);
        QVERIFY(!n.liquescent && !n.quilisma);
        QCOMPARE(n.detailsText, QString());
        if (k > 1) {
            QCOMPARE(n.button.caption, QString::number(k));
            QVERIFY(!n.button.enabled);
            QVERIFY(!n.listEnabled);
        }
        const NoteColumnView& note = v.notes[k];
        QCOMPARE(note.button.caption, QString::number(k));
        QVERIFY(!note.button.enabled);
        QVERIFY(!note.fieldsEnabled);
        // relPosRow and lengthRow index straight into the name lists, so a disabled column still
        // has to hold a valid default row.
        QCOMPARE(relPosNames().at(note.relPosRow), QStringLiteral("?"));
        QCOMPARE(lengthNames().at(note.lengthRow), QStringLiteral("Normal"));
        QCOMPARE(note.button.mark, ColumnMark::Face);
    }
    QVERIFY(!v.notesBack);
    QVERIFY(!v.notesForward);
    QVERIFY(!v.neumesForward);  // 0 < 5
    QVERIFY(!v.neumesBack);
}

// Neume n gets type n % 3 + 1, so neumes 1 to 6 have types 2, 3, 1, 2, 3, 1. Types 1 to 3 have
// distinct names, so the list row is type - 1. For example, neume 2 has type 3 "clivis", which is
// row 2 = 2 % 3.
void TestFormView::neumeAndNoteColumns() {
    Chant chant = chantOf(2);
    Syllable& y = chant.syllable(2);
    for (int n = 1; n <= 6; ++n)
        y.neumes.push_back(neumeOf(n % 3 + 1, 3));
    y.neume(3).liquescent = true;
    y.neume(4).quilisma = true;
    const ChantStore store = storeOf({chant}, 1);
    ColumnState columns;
    columns.syllableSlot = 2;
    shiftWindow(columns.neumeAt, 2);  // neumes 2..6
    columns.neumeSlot = 2;            // neume 3
    // The note columns show the notes of the neume in the selected neume column (neume 3), and
    // noteSlot marks note column 3.
    columns.noteSlot = 3;
    const FormView v = computeFormView(store, 1, columns, smallCatalogue());

    QVERIFY(v.neumesBack);
    QVERIFY(v.neumesForward);  // 6 >= 6
    for (int k = 1; k <= chant::kColumnCount; ++k) {
        const NeumeColumnView& n = v.neumes[k];
        const int j = k + 1;
        QCOMPARE(n.button.caption, QString::number(j));
        QVERIFY(n.button.enabled);
        QVERIFY(n.listEnabled);
        QCOMPARE(n.listRow, j % 3);  // type j % 3 + 1
        QVERIFY(n.flagsEnabled);
        QCOMPARE(n.liquescent, j == 3);
        QCOMPARE(n.quilisma, j == 4);
        // Only the selected neume column allows editing its details; the type list and flags stay
        // enabled in every filled column.
        QCOMPARE(n.detailEnabled, k == 2);
        QCOMPARE(n.button.mark, k == 2 ? ColumnMark::Selected : ColumnMark::Face);
    }
    // Neume 3 has three notes: columns 1..3 show them, column 4 adds, column 5 is empty.
    for (int k = 1; k <= 3; ++k) {
        const NoteColumnView& note = v.notes[k];
        QVERIFY(note.button.enabled);
        QVERIFY(note.fieldsEnabled);
        // neumeOf gives note m the entries at index m, so for k <= 3 both rows equal k - 1.
        QCOMPARE(note.relPosRow, k - 1);
        QCOMPARE(note.lengthRow, (k - 1) % 3);
        QCOMPARE(note.button.mark, k == 3 ? ColumnMark::Selected : ColumnMark::Face);
    }
    QCOMPARE(v.notes[4].button.caption, QStringLiteral("Add"));
    QVERIFY(v.notes[4].button.enabled);
    QVERIFY(!v.notes[4].fieldsEnabled);
    QCOMPARE(v.notes[5].button.caption, QStringLiteral("5"));
    QVERIFY(!v.notes[5].button.enabled);
    QVERIFY(!v.notesForward);  // 3 < 5
    QVERIFY(!v.notesBack);
}

// Two notes seen through window 4..8 leave no column to enable, not even Add, since item 3 is
// outside the window. Captions still follow the window (k + 3), and back is set because the window
// starts past 1.
void TestFormView::noteWindowPastTheEnd() {
    // A neume of two notes seen through the note window 4..8 (left over from a longer
    // neume): nothing to show; the selected column keeps its marking.
    Chant chant = chantOf(1);
    chant.syllable(1).neumes.push_back(neumeOf(1, 2));
    const ChantStore store = storeOf({chant}, 1);
    ColumnState columns;
    shiftWindow(columns.noteAt, 4);
    columns.noteSlot = 2;
    const FormView v = computeFormView(store, 1, columns, smallCatalogue());
    for (int k = 1; k <= chant::kColumnCount; ++k) {
        QVERIFY(!v.notes[k].button.enabled);
        QVERIFY(!v.notes[k].fieldsEnabled);
        QCOMPARE(v.notes[k].button.mark, k == 2 ? ColumnMark::Selected : ColumnMark::Face);
        QCOMPARE(v.notes[k].button.caption, QString::number(k + 3));
    }
    QVERIFY(v.notesBack);
    QVERIFY(!v.notesForward);
    // With the default ColumnState, neume column 1 is the selected one, so its details stay
    // editable even though its notes lie outside the note window.
    QVERIFY(v.neumes[1].detailEnabled);
}

// The list row is the first row whose name matches the neume type's name. Type 4 "virga" therefore
// selects row 1, the row of type 2, while type 3 gives row 2 and a neume without a type gives -1.
void TestFormView::neumeListSelectsTheFirstEntryOfTheTypesName() {
    Chant chant = chantOf(1);
    chant.syllable(1).neumes = {neumeOf(4, 1), neumeOf(0, 0), neumeOf(3, 1)};
    const ChantStore store = storeOf({chant}, 1);
    const FormView v = computeFormView(store, 1, ColumnState{}, smallCatalogue());
    QCOMPARE(v.neumes[1].listRow, 1);  // type 4 is named "virga", like type 2
    QCOMPARE(v.neumes[2].listRow, -1);  // no type
    QCOMPARE(v.neumes[3].listRow, 2);
    QCOMPARE(v.neumes[4].listRow, -1);  // the Add column
    QCOMPARE(v.neumes[4].button.caption, QStringLiteral("Add"));
}

// For codes, the shown text is the detail's label, a space, then the intervals. Codes 1 to 4 give
// c, t, ep and long, and 5 and 6 give the type's named details 1 and 2. Codes 0, 40 (past the
// type's two details) and negative codes give an empty label, so "40" with "x" shows " x". Note
// strings and free text are shown as given.
void TestFormView::detailsText_data() {
    QTest::addColumn<DetailKind>("kind");
    QTest::addColumn<QString>("details");  // an integer for a detail code
    QTest::addColumn<QString>("intervals");
    QTest::addColumn<QString>("shown");
    QTest::newRow("nothing") << DetailKind::Code << "0" << "" << " ";
    QTest::newRow("c") << DetailKind::Code << "1" << "" << "c ";
    QTest::newRow("t with intervals") << DetailKind::Code << "2" << "2 3" << "t 2 3";
    QTest::newRow("ep") << DetailKind::Code << "3" << "" << "ep ";
    QTest::newRow("long") << DetailKind::Code << "4" << "" << "long ";
    QTest::newRow("named detail 1") << DetailKind::Code << "5" << "4" << "sharp 4";
    QTest::newRow("named detail 2") << DetailKind::Code << "6" << "" << "soft ";
    QTest::newRow("named detail beyond the type's") << DetailKind::Code << "40" << "x" << " x";
    QTest::newRow("negative code") << DetailKind::Code << "-3" << "" << " ";
    QTest::newRow("per-note string") << DetailKind::NoteString << "c-t-" << "" << "c-t- ";
    QTest::newRow("free text") << DetailKind::FreeText << "very long" << "up" << "very long up";
}

void TestFormView::detailsText() {
    QFETCH(DetailKind, kind);
    QFETCH(QString, details);
    QFETCH(QString, intervals);
    QFETCH(QString, shown);
    // The neume is given type 3 so that the named details "sharp" and "soft" exist. The same neume
    // is then checked through neumeDetailsText and through the drawn column.
    Neume n = neumeOf(3, 2);
    n.detailKind = kind;
    n.details = kind == DetailKind::Code ? TaggedValue::integer(static_cast<qint16>(details.toInt()))
                          : TaggedValue::text(details);
    n.intervals = intervals;
    QCOMPARE(neumeDetailsText(n, smallCatalogue()), shown);

    Chant chant = chantOf(1);
    chant.syllable(1).neumes.push_back(n);
    const FormView v = computeFormView(storeOf({chant}, 1), 1, ColumnState{}, smallCatalogue());
    QCOMPARE(v.neumes[1].detailsText, shown);
}

// Back is expected when current > 1 and forward when current < count. With none current (0) and
// three chants loaded, only forward is expected.
void TestFormView::chantButtons_data() {
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("back");
    QTest::addColumn<bool>("forward");
    QTest::newRow("first of three") << 1 << 3 << false << true;
    QTest::newRow("middle of three") << 2 << 3 << true << true;
    QTest::newRow("last of three") << 3 << 3 << true << false;
    QTest::newRow("only chant") << 1 << 1 << false << false;
    QTest::newRow("none current, chants loaded") << 0 << 3 << false << true;
}

void TestFormView::chantButtons() {
    QFETCH(int, current);
    QFETCH(int, count);
    QFETCH(bool, back);
    QFETCH(bool, forward);
    const ChantStore store = storeOf(std::vector<Chant>(static_cast<size_t>(count), chantOf(2)),
                                     current);
    // The chant buttons follow the current chant whichever chant is drawn.
    const FormView v = computeFormView(store, 0, ColumnState{}, smallCatalogue());
    QCOMPARE(v.chantsBack, back);
    QCOMPARE(v.chantsForward, forward);
}

// Drawing chant 0 ignores the store's four-syllable chant: names are empty and there is one blank
// syllable with both flags set, so column 2 is already Add.
void TestFormView::chantZeroShowsTheBlankChant() {
    const ChantStore store = storeOf({chantOf(4)}, 0);
    const FormView v = computeFormView(store, 0, ColumnState{}, smallCatalogue());
    QCOMPARE(v.fullName, QString());
    QCOMPARE(v.shortName, QString());
    QCOMPARE(v.syllables[1].text, QString());
    QVERIFY(v.syllables[1].verse);
    QVERIFY(v.syllables[1].phrase);
    QCOMPARE(v.syllables[2].button.caption, QStringLiteral("Add"));
    QCOMPARE(v.syllables[1].button.mark, ColumnMark::Selected);
    QCOMPARE(v.neumes[1].button.caption, QStringLiteral("Add"));
    QVERIFY(!v.notes[1].fieldsEnabled);
}

// A relative position outside the vocabulary (NotInPattern) and a stored length of 7 each select
// row -1. The fields stay enabled so the value can be replaced, and the other note's rows come
// from neumeOf as usual.
void TestFormView::valuesOutsideTheVocabularySelectNothing() {
    Chant chant = chantOf(1);
    Neume n = neumeOf(1, 2);
    n.notes[0].relPos = RelPos::NotInPattern;  // from a catalogue pattern character outside the map
    n.notes[1].length = noteLengthFromStored(7);
    chant.syllable(1).neumes.push_back(n);
    const FormView v = computeFormView(storeOf({chant}, 1), 1, ColumnState{}, smallCatalogue());
    QCOMPARE(v.notes[1].relPosRow, -1);
    QCOMPARE(v.notes[1].lengthRow, 0);
    QCOMPARE(v.notes[2].relPosRow, 1);
    QCOMPARE(v.notes[2].lengthRow, -1);
    QVERIFY(v.notes[1].fieldsEnabled);
}

// Slot 0 matches no column, so nothing is marked Selected and no neume column allows details.
void TestFormView::slotOutsideTheColumnsMarksNothing() {
    Chant chant = chantOf(3);
    chant.syllable(1).neumes.push_back(neumeOf(1, 2));
    ColumnState columns;
    columns.syllableSlot = 0;
    columns.neumeSlot = 0;
    columns.noteSlot = 0;
    const FormView v = computeFormView(storeOf({chant}, 1), 1, columns, smallCatalogue());
    for (int k = 1; k <= chant::kColumnCount; ++k) {
        QCOMPARE(v.syllables[k].button.mark, ColumnMark::Face);
        QCOMPARE(v.neumes[k].button.mark, ColumnMark::Face);
        QCOMPARE(v.notes[k].button.mark, ColumnMark::Face);
        QVERIFY(!v.neumes[k].detailEnabled);
    }
    // No syllable is selected, so the neume window shows an empty syllable.
    QCOMPARE(v.neumes[1].button.caption, QStringLiteral("Add"));
}

}  // namespace test_form_view

// The test builds no widgets, so it runs without an application object.
QTEST_APPLESS_MAIN(test_form_view::TestFormView)
#include "test_form_view.moc"

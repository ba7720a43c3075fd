// The note-entry window in the started program: Enter Notes, the paging buttons, and the
// letter boxes as a user types into them with the keyboard and the mouse.
#include "support/quiet_messages.h"
#include "entry/ui/data_entry_window.h"
#include "files/chant_file.h"
#include "noteentry/ui/note_entry.h"
#include "noteentry/ui/note_entry_window.h"
#include "program_fixture.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

namespace test_ui_note_entry_window {

using namespace chant;

namespace {

// "Test chant": `count` syllables "1", "2", ..., the first starting a verse, each with one
// neume of type 2 of two notes.
Chant twoNoteChant(int count) {
    Chant c;
    c.fullName = QStringLiteral("Test chant");
    c.shortName = QStringLiteral("test");
    for (int i = 1; i <= count; ++i) {
        Syllable s;
        s.text = QString::number(i);
        Neume n;
        n.typeIndex = 2;
        n.notes.resize(2);
        s.neumes.push_back(n);
        c.syllables.push_back(s);
    }
    c.syllable(1).verse = true;
    return c;
}

struct NoteEntryProgram : chanttest::Started {
    explicit NoteEntryProgram(std::vector<Chant> chants) : Started(std::move(chants)) {}

    NoteEntry& entry() const { return *program->noteEntry(); }
    NoteEntryWindow* window() const { return entry().window(); }
    LetterBox* box(int i) const { return window()->letterBoxes().at(static_cast<size_t>(i)); }
    const Note& note(int s, int n, int m) const {
        return chants().chant(1).syllable(s).neume(n).note(m);
    }
    // Enter Notes, clicked; true when the page came up.
    bool enterNotes() const {
        auto* button = form()->findChild<QPushButton*>(QStringLiteral("EnterNotes"));
        QTest::mouseClick(button, Qt::LeftButton);
        return window() != nullptr && window()->isVisible();
    }
    void clickBox(int i) const { QTest::mouseClick(box(i), Qt::LeftButton); }
    void page(PageButton which) const {
        QTest::mouseClick(window()->button(which), Qt::LeftButton);
    }
};

}  // namespace

class TestUiNoteEntryWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { chanttest::installQuietMessageHandler(); }
    void windowAndButtons();
    void typedLettersStoredByPagingClick();
    void enteringABoxChangesNothing_data();
    void enteringABoxChangesNothing();
    void arrowsStepFromTheLetterShown();
    void rejectedKeysBeepAndKeepTheLetter();
    void pagingFromTheKeyboardStoresToo();
    void splitNeumeBoxWritesItsOwnNote();
    void emptyPageAfterTheLast();
    void tallPageScrolls();
    void currentLetterOutlivesWindow();
};

void TestUiNoteEntryWindow::windowAndButtons() {
    NoteEntryProgram p({twoNoteChant(40)});
    QVERIFY(p.enterNotes());
    NoteEntryWindow* w = p.window();
    QCOMPARE(w->windowTitle(), QStringLiteral("Test chant (note entry)"));
    QCOMPARE(p.entry().page(), (NotePageState{1, 30}));
    auto* child = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    QVERIFY(child);
    QCOMPARE(p.frame()->mdiArea()->activeSubWindow(), child);
    QCOMPARE(child->pos(), QPoint(4, 24));  // (60, 360) twips
    QCOMPARE(w->size(), QSize(596, 646));   // 8940 x 9690 twips
    QVERIFY(child->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(child->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(child->windowFlags() & Qt::WindowMinimizeButtonHint));
    const struct { PageButton which; const char* name; const char* caption; int left; } buttons[] = {
        {PageButton::First, "First", "<<", 24}, {PageButton::Back, "Back", "<", 80},
        {PageButton::Forward, "Forward", ">", 392}, {PageButton::Last, "Last", ">>", 464}};
    for (const auto& expected : buttons) {
        QPushButton* b = w->button(expected.which);
        QCOMPARE(b->objectName(), QString::fromLatin1(expected.name));
        QCOMPARE(b->text(), QString::fromLatin1(expected.caption));
        QCOMPARE(b->geometry(), QRect(expected.left, 16, 41, 25));  // twips / 15 at 96 dpi
        QVERIFY(b->isEnabled());
    }
    QCOMPARE(w->letterBoxes().size(), size_t(60));
    QLineEdit* first = w->letterBoxes().front();
    QCOMPARE(first->objectName(), QStringLiteral("Text1(1)"));
    // Placed at (400, 1800) twips, 250 x 420.
    QCOMPARE(first->geometry(), QRect(27, 120, 17, 28));
    QCOMPARE(w->findChild<QLineEdit*>(QStringLiteral("Text1(60)")), w->letterBoxes().back());
}

// Letters typed into two boxes reach their notes when ">" is clicked, before the page
// changes, and go into the chant file.
void TestUiNoteEntryWindow::typedLettersStoredByPagingClick() {
    NoteEntryProgram p({twoNoteChant(40)});
    QVERIFY(p.enterNotes());
    p.clickBox(0);
    chanttest::press(Qt::Key_C);
    QCOMPARE(p.box(0)->text(), QStringLiteral("c"));
    QCOMPARE(p.entry().currentLetter(), int('c'));

    chanttest::press(Qt::Key_Tab);  // into the next box, which stays empty
    QVERIFY(p.box(1)->hasFocus());
    QCOMPARE(p.box(1)->text(), QString());
    QCOMPARE(p.note(1, 1, 1).mark, qint16('c'));  // stored when the box was left
    chanttest::press(Qt::Key_Up);  // from the current letter, as the box shows none
    QCOMPARE(p.box(1)->text(), QStringLiteral("d"));
    QCOMPARE(p.prompter.beeps, 0);

    p.page(PageButton::Forward);
    QCOMPARE(p.entry().page(), (NotePageState{31, 40}));
    QCOMPARE(p.window()->letterBoxes().size(), size_t(20));
    QCOMPARE(p.note(1, 1, 2).mark, qint16('d'));

    const QByteArray file = serializeChants(p.chants().chants, p.program->catalogue);
    QCOMPARE(file.count("\"Normal c\""), 1);
    QCOMPARE(file.count("\"Normal d\""), 1);

    // Back on the first page the boxes show the stored letters; each a step of its own.
    p.page(PageButton::First);
    QCOMPARE(p.box(0)->text(), QStringLiteral("c"));
    QCOMPARE(p.box(1)->text(), QStringLiteral("d"));
    QCOMPARE(p.box(2)->text(), QString());
    QCOMPARE(p.form()->document().history().undoName(), QStringLiteral("Letter"));
}

void TestUiNoteEntryWindow::enteringABoxChangesNothing_data() {
    QTest::addColumn<bool>("byTab");
    QTest::newRow("a click") << false;
    QTest::newRow("Tab") << true;
}

// A box shows its note's letter whatever the current letter is; entering and leaving it
// without a key stores nothing.
void TestUiNoteEntryWindow::enteringABoxChangesNothing() {
    QFETCH(bool, byTab);
    Chant c = twoNoteChant(5);
    c.syllable(2).neume(1).note(1).mark = 'f';
    NoteEntryProgram p({c});
    QVERIFY(p.enterNotes());
    p.clickBox(0);
    chanttest::press(Qt::Key_C);  // the current letter is c now
    const Chant before = [&] {
        p.clickBox(1);  // stores the c, and nothing else changes from here on
        return p.chants().chant(1);
    }();
    if (byTab) {
        chanttest::press(Qt::Key_Tab);
        QVERIFY(p.box(2)->hasFocus());
    } else {
        p.clickBox(2);
    }
    QCOMPARE(p.box(2)->text(), QStringLiteral("f"));
    QCOMPARE(p.box(1)->text(), QString());
    p.clickBox(3);  // leaves the f box
    QCOMPARE(p.box(3)->text(), QString());
    chanttest::press(Qt::Key_Tab);
    QCOMPARE(p.chants().chant(1), before);
    QCOMPARE(p.note(2, 1, 1).mark, qint16('f'));
    QCOMPARE(p.note(1, 1, 1).mark, qint16('c'));
    QCOMPARE(p.note(1, 1, 2).mark, qint16(0));
}

void TestUiNoteEntryWindow::arrowsStepFromTheLetterShown() {
    Chant c = twoNoteChant(5);
    c.syllable(1).neume(1).note(2).mark = 'i';
    NoteEntryProgram p({c});
    QVERIFY(p.enterNotes());
    p.clickBox(0);
    chanttest::press(Qt::Key_B);
    p.clickBox(1);  // shows i
    chanttest::press(Qt::Key_Up);
    QCOMPARE(p.box(1)->text(), QStringLiteral("k"));  // j is left out
    chanttest::press(Qt::Key_Down);
    chanttest::press(Qt::Key_Down);
    QCOMPARE(p.box(1)->text(), QStringLiteral("h"));
    p.clickBox(2);
    QCOMPARE(p.note(1, 1, 2).mark, qint16('h'));
    chanttest::press(Qt::Key_Up);  // empty: from the current letter, h
    QCOMPARE(p.box(2)->text(), QStringLiteral("i"));
}

void TestUiNoteEntryWindow::rejectedKeysBeepAndKeepTheLetter() {
    Chant c = twoNoteChant(5);
    c.syllable(1).neume(1).note(2).mark = 'e';
    NoteEntryProgram p({c});
    QVERIFY(p.enterNotes());
    p.clickBox(0);
    chanttest::press(Qt::Key_Down);  // no letter yet
    QCOMPARE(p.prompter.beeps, 1);
    QCOMPARE(p.box(0)->text(), QString());
    QCOMPARE(p.entry().currentLetter(), 0);

    chanttest::press(Qt::Key_P);
    chanttest::press(Qt::Key_Z);  // not a letter a note may have
    QCOMPARE(p.prompter.beeps, 2);
    QCOMPARE(p.box(0)->text(), QStringLiteral("p"));
    chanttest::press(Qt::Key_Up);  // nothing above p
    QCOMPARE(p.prompter.beeps, 3);
    QCOMPARE(p.entry().currentLetter(), int('p'));

    p.clickBox(1);  // shows e
    chanttest::press(Qt::Key_Backspace);
    chanttest::press(Qt::Key_7);
    QCOMPARE(p.prompter.beeps, 5);
    QCOMPARE(p.box(1)->text(), QStringLiteral("e"));
    p.clickBox(2);
    QCOMPARE(p.note(1, 1, 2).mark, qint16('e'));
    QCOMPARE(p.note(1, 1, 1).mark, qint16('p'));
}

// A button pressed without taking the focus (from the keyboard) still stores the
// focused box's letter.
void TestUiNoteEntryWindow::pagingFromTheKeyboardStoresToo() {
    NoteEntryProgram p({twoNoteChant(40)});
    QVERIFY(p.enterNotes());
    p.clickBox(5);  // syllable 3, note 2
    chanttest::press(Qt::Key_E);
    p.window()->button(PageButton::Last)->animateClick();
    QTRY_COMPARE(p.entry().page(), (NotePageState{11, 40}));
    QCOMPARE(p.note(3, 1, 2).mark, qint16('e'));
}

// Neume 9 of the row starts at 7850: its notes 3 and 4 and their boxes go to the next row.
void TestUiNoteEntryWindow::splitNeumeBoxWritesItsOwnNote() {
    Chant c;
    c.fullName = QStringLiteral("Split");
    Syllable s;
    s.verse = true;
    for (int notes : {2, 2, 2, 2, 2, 3, 3, 1, 4, 1}) {
        Neume n;
        n.typeIndex = 1;
        n.notes.resize(static_cast<size_t>(notes));
        s.neumes.push_back(n);
    }
    c.syllables.push_back(s);
    NoteEntryProgram p({c});
    QVERIFY(p.enterNotes());
    int moved = -1;
    for (size_t i = 0; i < p.window()->letterBoxes().size(); ++i) {
        const PageLetterBox& place = p.window()->letterBoxes()[i]->place();
        if (place.neume == 9 && place.note == 3)
            moved = static_cast<int>(i);
    }
    QVERIFY(moved >= 0);
    QCOMPARE(p.box(moved)->geometry().left(), 27);  // x = 400 twips, the next row
    p.clickBox(moved);
    chanttest::press(Qt::Key_B);
    p.clickBox(0);
    QCOMPARE(p.note(1, 9, 3).mark, qint16('b'));
    QCOMPARE(p.note(1, 10, 1).mark, qint16(0));
}

void TestUiNoteEntryWindow::emptyPageAfterTheLast() {
    NoteEntryProgram p({twoNoteChant(20)});
    QVERIFY(p.enterNotes());
    QCOMPARE(p.entry().page(), (NotePageState{1, 20}));
    p.page(PageButton::Forward);
    QCOMPARE(p.prompter.messages, QStringList{"No neumes to enter notes for"});
    QVERIFY(p.window()->letterBoxes().empty());
    QCOMPARE(p.window()->windowTitle(), QStringLiteral("Test chant (note entry)"));
    p.page(PageButton::First);
    QCOMPARE(p.entry().page(), (NotePageState{1, 20}));
    QCOMPARE(p.window()->letterBoxes().size(), size_t(40));
}

void TestUiNoteEntryWindow::tallPageScrolls() {
    Chant c = twoNoteChant(30);
    for (Syllable& s : c.syllables)
        s.verse = true;  // a row each: 30 rows of 1600 twips
    NoteEntryProgram p({c});
    QVERIFY(p.enterNotes());
    const Chant before = p.chants().chant(1);
    auto* scroll = p.window()->findChild<QScrollArea*>();
    QVERIFY(scroll);
    QVERIFY(scroll->verticalScrollBar()->maximum() > 0);
    // Tab through the boxes to the last: the page scrolls along.
    p.clickBox(0);
    for (size_t i = 1; i < p.window()->letterBoxes().size(); ++i)
        chanttest::press(Qt::Key_Tab);
    QVERIFY(p.window()->letterBoxes().back()->hasFocus());
    QVERIFY(scroll->verticalScrollBar()->value() > 0);
    QCOMPARE(p.chants().chant(1), before);  // passing through stores nothing
}

// The current letter belongs to the program: it survives the window being closed.
void TestUiNoteEntryWindow::currentLetterOutlivesWindow() {
    NoteEntryProgram p({twoNoteChant(10)});
    QVERIFY(p.enterNotes());
    QPointer<NoteEntryWindow> w = p.window();
    p.clickBox(0);
    chanttest::press(Qt::Key_H);
    chanttest::press(Qt::Key_F4, Qt::ControlModifier);  // closes it; the letter is kept
    QTRY_VERIFY(!w);
    QCOMPARE(p.note(1, 1, 1).mark, qint16('h'));

    QVERIFY(p.enterNotes());
    p.clickBox(3);
    QCOMPARE(p.box(3)->text(), QString());
    chanttest::press(Qt::Key_Up);
    QCOMPARE(p.box(3)->text(), QStringLiteral("i"));
}

}  // namespace test_ui_note_entry_window

QTEST_MAIN(test_ui_note_entry_window::TestUiNoteEntryWindow)
#include "test_ui_note_entry_window.moc"

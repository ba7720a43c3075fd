#include "files/chant_file.h"
#include "noteentry/ui/note_entry.h"
#include "noteentry/ui/note_entry_window.h"

#include "note_entry_fixtures.h"
#include "support/scripted_prompter.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

using namespace chant;

namespace {

// A chant of `count` syllables, each with one two-note neume of type 2 ("pes").
Chant twoNoteChant(int count) {
    Chant c = chanttest::chantWithVerses(count, {1}, 1, 2);
    for (Syllable& s : c.syllables)
        s.neumes.front().typeIndex = 2;
    return c;
}

struct Fixture {
    ChantStore store;
    NeumeCatalogue catalogue = chanttest::smallCatalogue();
    chanttest::ScriptedPrompter prompter;
    NoteEntry entry{store, catalogue, prompter};

    explicit Fixture(Chant chant) {
        store.chants.push_back(std::move(chant));
        store.currentChant = 1;
    }
    const Note& note(int s, int n, int m) const {
        return store.chant(1).syllable(s).neume(n).note(m);
    }
};

// Opens the first page and waits until its window is active.
bool openFirstPage(Fixture& f) {
    f.entry.enterNotes();
    NoteEntryWindow* w = f.entry.window();
    if (!w)
        return false;
    w->activateWindow();
    return QTest::qWaitForWindowActive(w);
}

}  // namespace

class TestUiNoteEntryWindow : public QObject {
    Q_OBJECT
private slots:
    void windowAndButtons();
    void typedLettersStoredByPagingClick();
    void pagingFromTheKeyboardStoresToo();
    void rejectedKeysBeep();
    void leavingWithoutLetterKeepsMark();
    void splitNeumeBoxWritesItsOwnNote();
    void emptyPageAfterTheLast();
    void noChant();
    void tallPageScrolls();
    void currentLetterOutlivesWindow();
};

void TestUiNoteEntryWindow::windowAndButtons() {
    Fixture f(twoNoteChant(40));
    QVERIFY(openFirstPage(f));
    NoteEntryWindow* w = f.entry.window();
    QCOMPARE(w->windowTitle(), QStringLiteral("Test chant"));
    QCOMPARE(f.entry.page(), (NotePageState{1, 30}));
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
    Fixture f(twoNoteChant(40));
    QVector<QString> stores;
    f.entry.setStoreMark([&](int c, int s, int n, int m, qint16 mark) {
        stores << QStringLiteral("%1/%2/%3/%4=%5 on page %6")
                      .arg(c).arg(s).arg(n).arg(m).arg(QChar(mark))
                      .arg(f.entry.page().pageFirstSyllable);
        f.store.chant(c).syllable(s).neume(n).note(m).mark = mark;
    });
    QVERIFY(openFirstPage(f));
    NoteEntryWindow* w = f.entry.window();
    LetterBox* box1 = w->letterBoxes()[0];
    LetterBox* box2 = w->letterBoxes()[1];

    box1->setFocus();
    QVERIFY(box1->hasFocus());
    QTest::keyClick(box1, Qt::Key_C);
    QCOMPARE(box1->text(), QStringLiteral("c"));
    QCOMPARE(f.entry.currentLetter(), int('c'));

    QTest::keyClick(box1, Qt::Key_Tab);  // into the next box, which takes the letter
    QVERIFY(box2->hasFocus());
    QCOMPARE(box2->text(), QStringLiteral("c"));
    QTest::keyClick(box2, Qt::Key_Up);
    QCOMPARE(box2->text(), QStringLiteral("d"));
    QCOMPARE(f.prompter.beeps, 0);

    QTest::mouseClick(w->button(PageButton::Forward), Qt::LeftButton);
    QVERIFY(w->button(PageButton::Forward)->hasFocus());
    QCOMPARE(f.entry.page(), (NotePageState{31, 40}));
    QCOMPARE(w->letterBoxes().size(), size_t(20));
    QCOMPARE(stores, (QVector<QString>{"1/1/1/1=c on page 1", "1/1/1/2=d on page 1"}));
    QCOMPARE(f.note(1, 1, 1).mark, qint16('c'));
    QCOMPARE(f.note(1, 1, 2).mark, qint16('d'));

    const QByteArray file = serializeChants(f.store.chants, f.catalogue);
    QCOMPARE(file.count("\"Normal c\""), 1);
    QCOMPARE(file.count("\"Normal d\""), 1);

    // Back on the first page the boxes show the stored letters.
    QTest::mouseClick(w->button(PageButton::First), Qt::LeftButton);
    QCOMPARE(w->letterBoxes()[0]->text(), QStringLiteral("c"));
    QCOMPARE(w->letterBoxes()[1]->text(), QStringLiteral("d"));
    QCOMPARE(w->letterBoxes()[2]->text(), QString());
}

// A button pressed without taking the focus still stores the focused box's letter.
void TestUiNoteEntryWindow::pagingFromTheKeyboardStoresToo() {
    Fixture f(twoNoteChant(40));
    QVERIFY(openFirstPage(f));
    NoteEntryWindow* w = f.entry.window();
    LetterBox* box = w->letterBoxes()[5];  // syllable 3, note 2
    box->setFocus();
    QTest::keyClick(box, Qt::Key_E);
    w->button(PageButton::Last)->click();
    QVERIFY(!w->button(PageButton::Last)->hasFocus());
    QCOMPARE(f.note(3, 1, 2).mark, qint16('e'));
    QCOMPARE(f.entry.page(), (NotePageState{11, 40}));
}

void TestUiNoteEntryWindow::rejectedKeysBeep() {
    Fixture f(twoNoteChant(5));
    QVERIFY(openFirstPage(f));
    LetterBox* box = f.entry.window()->letterBoxes()[0];
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Down);  // no letter yet
    QCOMPARE(f.prompter.beeps, 1);
    QCOMPARE(box->text(), QString());
    QCOMPARE(f.entry.currentLetter(), 0);

    QTest::keyClick(box, Qt::Key_P);
    QTest::keyClick(box, Qt::Key_Z);  // typed over the p, and put back
    QCOMPARE(f.prompter.beeps, 2);
    QCOMPARE(box->text(), QStringLiteral("p"));
    QTest::keyClick(box, Qt::Key_Up);  // nothing above p
    QCOMPARE(f.prompter.beeps, 3);
    QCOMPARE(f.entry.currentLetter(), int('p'));
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(f.prompter.beeps, 4);
    QCOMPARE(box->text(), QStringLiteral("p"));
}

// Before any letter was chosen, visiting a box leaves its note's letter alone; once one
// was chosen, a box entered and left stores it, whatever the box showed.
void TestUiNoteEntryWindow::leavingWithoutLetterKeepsMark() {
    Chant c = twoNoteChant(5);
    c.syllable(1).neume(1).note(1).mark = 'k';
    c.syllable(2).neume(1).note(1).mark = 'b';
    Fixture f(c);
    QVERIFY(openFirstPage(f));
    NoteEntryWindow* w = f.entry.window();
    QCOMPARE(w->letterBoxes()[0]->text(), QStringLiteral("k"));
    w->letterBoxes()[0]->setFocus();
    w->letterBoxes()[1]->setFocus();
    QCOMPARE(f.note(1, 1, 1).mark, qint16('k'));
    QCOMPARE(w->letterBoxes()[1]->text(), QString());

    QTest::keyClick(w->letterBoxes()[1], Qt::Key_G);
    w->letterBoxes()[2]->setFocus();  // showed "b"
    QCOMPARE(w->letterBoxes()[2]->text(), QStringLiteral("b"));
    w->letterBoxes()[3]->setFocus();
    QCOMPARE(f.note(1, 1, 2).mark, qint16('g'));
    QCOMPARE(f.note(2, 1, 1).mark, qint16('g'));
    QCOMPARE(w->letterBoxes()[3]->text(), QStringLiteral("g"));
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
    Fixture f(c);
    QVERIFY(openFirstPage(f));
    NoteEntryWindow* w = f.entry.window();
    LetterBox* moved = nullptr;
    for (LetterBox* box : w->letterBoxes())
        if (box->place().neume == 9 && box->place().note == 3)
            moved = box;
    QVERIFY(moved);
    QCOMPARE(moved->geometry().left(), 27);  // x = 400 twips, the next row
    moved->setFocus();
    QTest::keyClick(moved, Qt::Key_B);
    w->letterBoxes().front()->setFocus();
    QCOMPARE(f.note(1, 9, 3).mark, qint16('b'));
    QCOMPARE(f.note(1, 10, 1).mark, qint16(0));
}

void TestUiNoteEntryWindow::emptyPageAfterTheLast() {
    Fixture f(twoNoteChant(20));
    QVERIFY(openFirstPage(f));
    NoteEntryWindow* w = f.entry.window();
    QCOMPARE(f.entry.page(), (NotePageState{1, 20}));
    QTest::mouseClick(w->button(PageButton::Forward), Qt::LeftButton);
    QCOMPARE(f.prompter.messages, QStringList{"No neumes to enter notes for"});
    QVERIFY(w->letterBoxes().empty());
    QCOMPARE(w->windowTitle(), QStringLiteral("Test chant"));
    QTest::mouseClick(w->button(PageButton::First), Qt::LeftButton);
    QCOMPARE(f.entry.page(), (NotePageState{1, 20}));
    QCOMPARE(w->letterBoxes().size(), size_t(40));
}

void TestUiNoteEntryWindow::noChant() {
    Fixture f(twoNoteChant(3));
    f.store.currentChant = 0;
    f.entry.enterNotes();
    QCOMPARE(f.prompter.messages, QStringList{"No chant to display"});
    QVERIFY(!f.entry.window());
}

void TestUiNoteEntryWindow::tallPageScrolls() {
    Chant c = twoNoteChant(30);
    for (Syllable& s : c.syllables)
        s.verse = true;  // a row each: 30 rows of 1600 twips
    Fixture f(c);
    QVERIFY(openFirstPage(f));
    auto* scroll = f.entry.window()->findChild<QScrollArea*>();
    QVERIFY(scroll);
    QVERIFY(scroll->verticalScrollBar()->maximum() > 0);
    LetterBox* last = f.entry.window()->letterBoxes().back();
    scroll->ensureWidgetVisible(last);
    QVERIFY(scroll->verticalScrollBar()->value() > 0);
}

// The current letter belongs to the program: it survives the window being closed.
void TestUiNoteEntryWindow::currentLetterOutlivesWindow() {
    QMainWindow frame;
    auto* area = new QMdiArea;
    frame.setCentralWidget(area);
    frame.resize(900, 900);
    frame.show();
    frame.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&frame));

    ChantStore store;
    store.chants.push_back(twoNoteChant(10));
    store.currentChant = 1;
    const NeumeCatalogue catalogue = chanttest::smallCatalogue();
    chanttest::ScriptedPrompter prompter;
    NoteEntry entry(store, catalogue, prompter, area);
    entry.enterNotes();
    QPointer<NoteEntryWindow> w = entry.window();
    QVERIFY(w);
    auto* child = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    QVERIFY(child);
    QCOMPARE(area->activeSubWindow(), child);
    QVERIFY(!(child->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(child->windowFlags() & Qt::WindowMinimizeButtonHint));

    LetterBox* box = w->letterBoxes()[0];
    box->setFocus();
    QTest::keyClick(box, Qt::Key_H);
    child->close();
    QTRY_VERIFY(!w);
    QCOMPARE(store.chant(1).syllable(1).neume(1).note(1).mark, qint16('h'));

    entry.enterNotes();
    QVERIFY(entry.window());
    LetterBox* again = entry.window()->letterBoxes()[3];
    again->setFocus();
    QCOMPARE(again->text(), QStringLiteral("h"));
}

QTEST_MAIN(TestUiNoteEntryWindow)
#include "test_ui_note_entry_window.moc"

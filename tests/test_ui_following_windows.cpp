// Open windows follow the chants. Each case here corrupted data before: a note-entry page
// drawn before a change stored its letters into whatever note then stood at the old place
// (another note, or another chant), and a display window kept showing a chant that had
// changed or was gone.
#include "support/quiet_messages.h"
#include "entry/ui/data_entry_window.h"
#include "noteentry/ui/note_entry.h"
#include "noteentry/ui/note_entry_window.h"
#include "program_fixture.h"
#include "render/ui/chant_output.h"

#include <QPushButton>
#include <QScrollArea>
#include <QtTest>

namespace test_ui_following_windows {

using namespace chant;
using namespace chanttest;

namespace {

// Syllables "s1", "s2", "s3", each with a clivis (two notes).
Chant threeClives(const QString& shortName) {
    Chant c = chantWithTypes(shortName, {{3}, {3}, {3}});
    c.fullName = QStringLiteral("Chant ") + shortName;
    return c;
}

struct FollowProgram : Started {
    explicit FollowProgram(std::vector<Chant> chants) : Started(std::move(chants)) {}

    void click(const char* button) const {
        auto* b = form()->findChild<QPushButton*>(QLatin1String(button));
        QVERIFY(b);
        QTest::mouseClick(b, Qt::LeftButton);
    }
    NoteEntryWindow* noteWindow() const { return program->noteEntry()->window(); }
    // A click into the data-entry window, which brings it and its menus to the front.
    void backToDataEntry() const { click("Syllable(1)"); }
    // The letter box of note `note` of the first neume drawn under the syllable text
    // `text`, as the page shows it now.
    LetterBox* boxUnder(const QString& text, int note) const {
        const Chant& chant = chants().chant(chants().indexOf(pageKey()));
        for (LetterBox* box : noteWindow()->letterBoxes()) {
            const PageLetterBox& place = box->place();
            if (chant.syllable(place.syllable).text == text && place.neume == 1 &&
                place.note == note)
                return box;
        }
        return nullptr;
    }
    ChantKey pageKey() const { return chants().chant(1).key; }
    // Types `letter` into `box` and leaves it for another box of the page.
    void typeLetter(LetterBox* box, Qt::Key letter) const {
        QTest::mouseClick(box, Qt::LeftButton);
        press(letter);
        const auto& boxes = noteWindow()->letterBoxes();
        QTest::mouseClick(box == boxes.front() ? boxes.back() : boxes.front(), Qt::LeftButton);
    }
    qint16 mark(int chant, const QString& text, int note) const {
        for (const Syllable& s : chants().chant(chant).syllables)
            if (s.text == text)
                return s.neume(1).note(note).mark;
        return -1;
    }
};

}  // namespace

class TestUiFollowingWindows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { installQuietMessageHandler(); }
    void noteEntryAfterAStructureEdit();
    void noteEntryAfterUndoAndRedo();
    void noteEntryKeepsToItsChant();
    void deletingTheChantClosesItsWindows();
    void openingAnotherFileClosesTheWindows();
    void displayFollowsTheChant();
};

// Syllable > Insert before on the first syllable: the page is drawn again, and a letter
// typed under "s2" goes to the note under "s2".
void TestUiFollowingWindows::noteEntryAfterAStructureEdit() {
    FollowProgram p({threeClives("A")});
    p.click("EnterNotes");
    QVERIFY(p.noteWindow());
    p.backToDataEntry();
    QVERIFY(chooseWithMouse(p.frame(), QStringLiteral("Syllable"), QStringLiteral("Insert before")));
    QTRY_COMPARE(int(p.chants().chant(1).syllableCount()), 4);
    LetterBox* box = p.boxUnder(QStringLiteral("s2"), 1);
    QVERIFY(box);
    QCOMPARE(box->place().syllable, 3);
    p.typeLetter(box, Qt::Key_C);
    QCOMPARE(p.mark(1, "s2", 1), qint16('c'));
    QCOMPARE(p.mark(1, "s1", 1), qint16(0));
    QCOMPARE(p.mark(1, "s3", 1), qint16(0));
}

void TestUiFollowingWindows::noteEntryAfterUndoAndRedo() {
    FollowProgram p({threeClives("A")});
    p.click("EnterNotes");
    p.backToDataEntry();
    QVERIFY(chooseWithMouse(p.frame(), QStringLiteral("Syllable"), QStringLiteral("Delete")));
    QTRY_COMPARE(int(p.chants().chant(1).syllableCount()), 2);
    QVERIFY(!p.boxUnder(QStringLiteral("s1"), 1));  // drawn again without it

    QVERIFY(chooseWithMouse(p.frame(), QStringLiteral("Edit"), QStringLiteral("Undo")));
    QTRY_COMPARE(int(p.chants().chant(1).syllableCount()), 3);
    p.typeLetter(p.boxUnder(QStringLiteral("s2"), 2), Qt::Key_D);
    QCOMPARE(p.mark(1, "s2", 2), qint16('d'));
    QCOMPARE(p.mark(1, "s3", 2), qint16(0));

    // The letter taken back and done again: the page shows it each time.
    QVERIFY(chooseWithMouse(p.frame(), QStringLiteral("Edit"), QStringLiteral("Undo")));
    QTRY_COMPARE(p.boxUnder(QStringLiteral("s2"), 2)->text(), QString());
    QVERIFY(chooseWithMouse(p.frame(), QStringLiteral("Edit"), QStringLiteral("Redo")));
    QTRY_COMPARE(p.boxUnder(QStringLiteral("s2"), 2)->text(), QStringLiteral("d"));

    // The deletion done again by Redo: the page follows once more.
    p.backToDataEntry();
    QVERIFY(chooseWithMouse(p.frame(), QStringLiteral("Syllable"), QStringLiteral("Delete")));
    QVERIFY(chooseWithMouse(p.frame(), QStringLiteral("Edit"), QStringLiteral("Undo")));
    QVERIFY(chooseWithMouse(p.frame(), QStringLiteral("Edit"), QStringLiteral("Redo")));
    QTRY_COMPARE(int(p.chants().chant(1).syllableCount()), 2);
    p.typeLetter(p.boxUnder(QStringLiteral("s3"), 1), Qt::Key_E);
    QCOMPARE(p.mark(1, "s3", 1), qint16('e'));
    QCOMPARE(p.mark(1, "s2", 1), qint16(0));
    QCOMPARE(p.mark(1, "s2", 2), qint16('d'));
}

// The page belongs to the chant it was opened on: after ">" in the data-entry window its
// letters still go to that chant, and its paging buttons page through it.
void TestUiFollowingWindows::noteEntryKeepsToItsChant() {
    FollowProgram p({threeClives("A"), threeClives("B")});
    p.click("EnterNotes");
    p.click("SHForward");
    QCOMPARE(int(p.chants().currentChant), 2);
    p.typeLetter(p.noteWindow()->letterBoxes().front(), Qt::Key_F);
    QCOMPARE(p.mark(1, "s1", 1), qint16('f'));
    QCOMPARE(p.mark(2, "s1", 1), qint16(0));
    QCOMPARE(p.noteWindow()->windowTitle(), QStringLiteral("Chant A (note entry)"));
    QTest::mouseClick(p.noteWindow()->button(PageButton::Forward), Qt::LeftButton);
    QTest::mouseClick(p.noteWindow()->button(PageButton::First), Qt::LeftButton);
    QCOMPARE(p.noteWindow()->windowTitle(), QStringLiteral("Chant A (note entry)"));
    QCOMPARE(p.noteWindow()->letterBoxes().front()->text(), QStringLiteral("f"));
}

void TestUiFollowingWindows::deletingTheChantClosesItsWindows() {
    FollowProgram p({threeClives("A"), threeClives("B")});
    p.click("displayy");
    p.click("DispNotes");
    p.click("EnterNotes");
    QPointer<NoteEntryWindow> entry = p.noteWindow();
    QPointer<ChantDisplayWindow> neumes = p.program->output()->neumeWindow();
    QPointer<ChantDisplayWindow> notes = p.program->output()->notesWindow();
    QTest::mouseClick(entry->letterBoxes().front(), Qt::LeftButton);
    press(Qt::Key_G);  // typed, not yet stored: stored before the chant goes
    p.prompter.answers << Answer::Yes;  // "Are you sure?"
    p.backToDataEntry();
    QVERIFY(chooseWithMouse(p.frame(), QStringLiteral("Chant"), QStringLiteral("Delete")));
    QTRY_VERIFY(!entry && !neumes && !notes);
    QCOMPARE(p.chants().chantCount(), 1);
    QCOMPARE(p.chants().chant(1).shortName, QStringLiteral("B"));
    QCOMPARE(p.mark(1, "s1", 1), qint16(0));  // nothing reached chant B

    // Undone, the chant comes back with the letter typed before it went.
    QVERIFY(chooseWithMouse(p.frame(), QStringLiteral("Edit"), QStringLiteral("Undo")));
    QTRY_COMPARE(p.chants().chantCount(), 2);
    QCOMPARE(p.mark(1, "s1", 1), qint16('g'));
}

void TestUiFollowingWindows::openingAnotherFileClosesTheWindows() {
    FollowProgram p({threeClives("A")});
    const QString other = p.chantFile(QStringLiteral("other.cht"), {threeClives("O")});
    p.click("displayy");
    p.click("EnterNotes");
    // Keeping the chants: the windows stay.
    p.prompter.answers << Answer::Yes;
    p.prompter.openPaths.enqueue(other);
    QVERIFY(chooseWithKeys(p.frame(), 'F', 'O'));
    QTRY_COMPARE(p.chants().chantCount(), 2);
    QVERIFY(p.noteWindow() && p.program->output()->neumeWindow());
    // Giving them up: the windows of the chants given up close.
    p.prompter.answers << Answer::No << Answer::No;  // no saving, no keeping
    p.prompter.openPaths.enqueue(other);
    QVERIFY(chooseWithKeys(p.frame(), 'F', 'O'));
    QTRY_COMPARE(p.chants().chantCount(), 1);
    QTRY_VERIFY(!p.noteWindow() && !p.program->output()->neumeWindow());
}

// The neume display is drawn again when its chant changes, with its title, and the neumes
// selected on it stay selected for Copy neumes.
void TestUiFollowingWindows::displayFollowsTheChant() {
    FollowProgram p({threeClives("A")});
    p.click("displayy");
    ChantDisplayWindow* report = p.program->output()->neumeWindow();
    const DisplayedNeumeTable& table = p.program->output()->table();
    QWidget* picture = report->findChild<QScrollArea*>()->widget();
    const QPoint second(qRound(report->surface().toPixelsX(table.at(2).x)),
                        qRound(report->surface().toPixelsY(table.at(2).y)));
    QTest::mouseClick(picture, Qt::LeftButton, {}, second);
    QVERIFY(table.at(2).selected);

    typeInto(p.form()->fullNameField(), QStringLiteral("Renamed"));
    QTest::mouseClick(p.form()->paletteButton(1), Qt::LeftButton);  // a punctum to s1
    QCOMPARE(report->windowTitle(), QStringLiteral("Renamed (neumes)"));
    QCOMPARE(table.count(), 4);
    QVERIFY(!table.at(2).selected && table.at(3).selected);  // the same neume, s2's clivis
    QCOMPARE(int(table.at(2).neume.typeIndex), 1);           // the new punctum

    p.click("Syllable(3)");
    p.click("NeumeCopy");
    QCOMPARE(int(p.chants().chant(1).syllable(3).neumeCount()), 2);
    QCOMPARE(p.chants().chant(1).syllable(3).neume(2), p.chants().chant(1).syllable(2).neume(1));
}

}  // namespace test_ui_following_windows

QTEST_MAIN(test_ui_following_windows::TestUiFollowingWindows)
#include "test_ui_following_windows.moc"

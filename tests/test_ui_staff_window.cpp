// Chant > Display Staff in the started program: the staff window opened from the menu
// bar and with its shortcut, a click on a square note selecting that note in the
// data-entry window (a double click bringing that window forward), and the staff
// following an edit of its chant.
#include "app/staff_windows.h"
#include "entry/ui/button_marking.h"
#include "entry/ui/data_entry_window.h"
#include "program_fixture.h"
#include "staff/ui/staff_display.h"
#include "staff/ui/staff_window.h"
#include "support/quiet_messages.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QtTest>

namespace test_ui_staff_window {

using namespace chant;
using namespace chanttest;

namespace {

// Syllables "s1", "s2", "s3", each with a clivis; the notes of s1 and s2 lettered, s3's not.
Chant lettered() {
    Chant c = chantWithTypes(QStringLiteral("A"), {{3}, {3}, {3}});
    c.fullName = QStringLiteral("Chant A");
    const char letters[] = {'h', 'g', 'k', 'h'};
    for (int i = 0; i < 4; ++i)
        c.syllable(i / 2 + 1).neume(1).note(i % 2 + 1).mark = letters[i];
    return c;
}

// The selected syllable, neume and note as the data-entry window shows them: the captions
// of the magenta column buttons.
QString shownPlace(Started& s) {
    QStringList place;
    for (const char* row : {"Syllable", "Neume", "Note1"}) {
        QString caption = QStringLiteral("-");
        for (int k = 1; k <= 5; ++k) {
            auto* b = s.form()->findChild<QPushButton*>(QStringLiteral("%1(%2)").arg(row).arg(k));
            if (b && marking::background(b) == marking::magenta())
                caption = b->text();
        }
        place << caption;
    }
    return place.join(' ');
}

StaffWindow* staffWindow(Started& s) { return s.program->staffWindows()->display()->window(); }

const StaffNote* noteOf(const StaffLayout& layout, int syllable, int neume, int note) {
    for (const StaffSystem& system : layout.systems)
        for (const StaffSyllable& sy : system.syllables)
            for (const StaffNeume& n : sy.neumes)
                for (const StaffNote& m : n.notes)
                    if (m.syllable == syllable && m.neume == neume && m.number == note)
                        return &m;
    return nullptr;
}

}  // namespace

class TestUiStaffWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { installQuietMessageHandler(); }
    void clickingANoteSelectsIt();
    void shortcutAndFollowingEdits();
};

void TestUiStaffWindow::clickingANoteSelectsIt() {
    Started s({lettered()});
    QVERIFY(chooseWithMouse(s.frame(), QStringLiteral("Chant"), QStringLiteral("Display Staff")));
    QTRY_VERIFY(staffWindow(s) && staffWindow(s)->isVisible());
    StaffWindow* window = staffWindow(s);
    QCOMPARE(window->windowTitle(), QStringLiteral("Chant A (staff)"));
    QCOMPARE(s.frame()->mdiArea()->activeSubWindow(),
             qobject_cast<QMdiSubWindow*>(window->parentWidget()));
    const StaffLayout& layout = window->layout();
    QCOMPARE(layout.noteCount(), 6);
    QCOMPARE(noteOf(layout, 3, 1, 1)->state, LetterState::Unlettered);
    QCOMPARE(noteOf(layout, 2, 1, 1)->position, layout.systems.front().clef.positionOf(9));

    // A click on s2's second note selects it in the data-entry window; the staff stays in
    // front, the data-entry window behind it.
    const StaffNote* note = noteOf(layout, 2, 1, 2);
    QVERIFY(note);
    QTest::mouseClick(window->picture(), Qt::LeftButton, {}, window->pixelOfNote(*note));
    QTRY_COMPARE(shownPlace(s), QStringLiteral("2 1 2"));
    const QList<QMdiSubWindow*> stack =
        s.frame()->mdiArea()->subWindowList(QMdiArea::StackingOrder);
    QCOMPARE(stack.back(), qobject_cast<QMdiSubWindow*>(window->parentWidget()));
    // A click beside the notes selects nothing else.
    QTest::mouseClick(window->picture(), Qt::LeftButton, {}, QPoint(2, 2));
    QCOMPARE(shownPlace(s), QStringLiteral("2 1 2"));
    // A double click on s1's first note brings the data-entry window forward with it.
    const QPoint first = window->pixelOfNote(*noteOf(layout, 1, 1, 1));
    QTest::mousePress(window->picture(), Qt::LeftButton, {}, first);
    QTest::mouseRelease(window->picture(), Qt::LeftButton, {}, first);
    QTest::mouseDClick(window->picture(), Qt::LeftButton, {}, first);
    QTRY_COMPARE(shownPlace(s), QStringLiteral("1 1 1"));
    QTRY_COMPARE(s.frame()->mdiArea()->activeSubWindow(),
                 qobject_cast<QMdiSubWindow*>(s.form()->parentWidget()));
}

void TestUiStaffWindow::shortcutAndFollowingEdits() {
    Started s({lettered()});
    QTest::mouseClick(s.form()->findChild<QPushButton*>(QStringLiteral("Syllable(2)")),
                      Qt::LeftButton);
    press(Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_VERIFY(staffWindow(s) && staffWindow(s)->isVisible());
    StaffWindow* window = staffWindow(s);
    QCOMPARE(window->layout().noteCount(), 6);

    // An edit in the data-entry window: the staff follows, its title too.
    QTest::mouseClick(s.form()->findChild<QPushButton*>(QStringLiteral("Syllable(2)")),
                      Qt::LeftButton);
    typeInto(s.form()->fullNameField(), QStringLiteral("Renamed"));
    QTest::mouseClick(s.form()->paletteButton(1), Qt::LeftButton);  // a punctum to s2
    QTRY_COMPARE(window->windowTitle(), QStringLiteral("Renamed (staff)"));
    QCOMPARE(window->layout().noteCount(), 7);
    const StaffNote* added = noteOf(window->layout(), 2, 2, 1);
    QVERIFY(added);
    QCOMPARE(added->state, LetterState::Unlettered);

    // Closed with its window, it opens again with the shortcut.
    QPointer<StaffWindow> closed = window;
    qobject_cast<QMdiSubWindow*>(window->parentWidget())->close();
    QTRY_VERIFY(!closed);
    QTest::mouseClick(s.form()->findChild<QPushButton*>(QStringLiteral("Syllable(1)")),
                      Qt::LeftButton);
    press(Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_VERIFY(staffWindow(s) && staffWindow(s)->isVisible());
    QCOMPARE(staffWindow(s)->windowTitle(), QStringLiteral("Renamed (staff)"));
}

}  // namespace test_ui_staff_window

QTEST_MAIN(test_ui_staff_window::TestUiStaffWindow)
#include "test_ui_staff_window.moc"

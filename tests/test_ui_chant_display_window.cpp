// The display windows as the user meets them in the started program: Display Neumes and
// Display Notes open them at their places, neumes are selected with the mouse, a closed
// window opens again at its initial size, and each window keeps its own table of the
// neumes it shows.
#include "support/quiet_messages.h"
#include "entry/ui/data_entry_window.h"
#include "program_fixture.h"
#include "render/ui/chant_output.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollArea>
#include <QtTest>

namespace test_ui_chant_display_window {

using namespace chant;
using namespace chanttest;

namespace {

QWidget* pictureOf(ChantDisplayWindow* window) {
    return window->findChild<QScrollArea*>()->widget();
}

QPoint pixelsOf(ChantDisplayWindow* window, float x, float y) {
    return QPoint(qRound(window->surface().toPixelsX(x)), qRound(window->surface().toPixelsY(y)));
}

void click(Started& s, const char* button) {
    auto* b = s.form()->findChild<QPushButton*>(QLatin1String(button));
    QVERIFY(b && b->isEnabled());
    QTest::mouseClick(b, Qt::LeftButton);
}

// "Puer natus": syllable 1 with a punctum and a virga, syllable 2 with a clivis.
Chant puer() {
    Chant c = chantWithTypes(QStringLiteral("Pu"), {{1, 2}, {3}});
    c.fullName = QStringLiteral("Puer natus");
    c.syllable(1).verse = true;
    return c;
}

}  // namespace

class TestUiChantDisplayWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { installQuietMessageHandler(); }
    void noChantToDisplay();
    void displayNeumesOpensReport();
    void selectingWithTheMouse();
    void closedWindowReopensAtItsInitialSize();
    void eachWindowKeepsItsOwnTable();
};

void TestUiChantDisplayWindow::noChantToDisplay() {
    Started s;
    // Without a chant the display buttons are off; the print commands say so.
    QVERIFY(!s.form()->findChild<QPushButton*>(QStringLiteral("displayy"))->isEnabled());
    QVERIFY(chooseWithMouse(s.frame(), QStringLiteral("File"), QStringLiteral("PrintNeumes")));
    QTRY_COMPARE(s.prompter.log, QStringList{"message:No chant to display"});
    QVERIFY(!s.program->output()->neumeWindow());
}

void TestUiChantDisplayWindow::displayNeumesOpensReport() {
    Started s({puer()});
    click(s, "displayy");
    ChantDisplayWindow* window = s.program->output()->neumeWindow();
    QVERIFY(window);
    QCOMPARE(window->objectName(), QStringLiteral("report"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Puer natus (neumes)"));
    QCOMPARE(window->size(), QSize(662, 1310));  // 9930 x 19650 twips at 96 dpi
    auto* child = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    QVERIFY(child);
    QVERIFY(child->isVisible());
    QCOMPARE(s.frame()->mdiArea()->activeSubWindow(), child);
    QCOMPARE(child->pos(), QPoint(3, 22));  // (45, 330) twips
    QVERIFY(!(child->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(child->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(child->windowFlags() & Qt::WindowCloseButtonHint);
    QCOMPARE(s.program->output()->table().count(), 3);
    QVERIFY(s.form()->neumeCopyButton()->isEnabled());

    // A second display draws in the same window.
    QMdiArea* area = s.frame()->mdiArea();
    area->setActiveSubWindow(area->subWindowList().first());
    click(s, "displayy");
    QCOMPARE(s.program->output()->neumeWindow(), window);
    QCOMPARE(area->subWindowList().size(), 2);
}

void TestUiChantDisplayWindow::selectingWithTheMouse() {
    Started s({puer()});
    click(s, "displayy");
    ChantDisplayWindow* window = s.program->output()->neumeWindow();
    QWidget* picture = pictureOf(window);
    const QImage before = window->surface().image();

    // Press on neume 1, release on neume 3: all three are selected and marked.
    const DisplayedNeumeTable& table = s.program->output()->table();
    QTest::mousePress(picture, Qt::LeftButton, {}, pixelsOf(window, table.at(1).x + 50, table.at(1).y + 100));
    QVERIFY(table.at(1).selected);
    QTest::mouseRelease(picture, Qt::LeftButton, {}, pixelsOf(window, table.at(3).x + 50, table.at(3).y + 100));
    QVERIFY(table.at(2).selected && table.at(3).selected);
    const QImage marked = window->surface().image();
    QVERIFY(marked != before);
    // The mark of neume 1 covers (x - 50, y - 100) to (x + 350, y + 300): inverted there.
    const QPoint inside = pixelsOf(window, table.at(1).x + 300, table.at(1).y + 250);
    QCOMPARE(qGray(marked.pixel(inside)), 255 - qGray(before.pixel(inside)));

    // Dragging over them again takes the selection and the marks away.
    QTest::mousePress(picture, Qt::LeftButton, {}, pixelsOf(window, table.at(3).x, table.at(3).y));
    QTest::mouseRelease(picture, Qt::LeftButton, {}, pixelsOf(window, table.at(1).x, table.at(1).y));
    QVERIFY(!table.at(1).selected && !table.at(2).selected && !table.at(3).selected);
    QCOMPARE(window->surface().image(), before);
}

void TestUiChantDisplayWindow::closedWindowReopensAtItsInitialSize() {
    // A chant long enough to grow the window.
    Chant chant = puer();
    for (int i = 0; i < 40; ++i) {
        Syllable la = chant.syllable(2);
        la.verse = true;
        chant.syllables.push_back(la);
    }
    Started s({chant, puer()});
    click(s, "displayy");
    QPointer<ChantDisplayWindow> window = s.program->output()->neumeWindow();
    QVERIFY(window->surface().height() > 19650);
    auto* scroll = window->findChild<QScrollArea*>();
    QVERIFY(scroll->widget()->height() > window->height());  // the picture scrolls

    press(Qt::Key_W, Qt::ControlModifier);
    QTRY_VERIFY(!window);
    QVERIFY(!s.program->output()->neumeWindow());

    click(s, "SHForward");  // the short chant
    click(s, "displayy");
    QVERIFY(s.program->output()->neumeWindow());
    QCOMPARE(s.program->output()->neumeWindow()->surface().height(), 19650.0f);
    auto* child = qobject_cast<QMdiSubWindow*>(s.program->output()->neumeWindow()->parentWidget());
    QCOMPARE(child->pos(), QPoint(3, 22));
}

// After Display Notes, a press on the neume display still selects by the neume display's
// own layout: Copy neumes copies the neume that was clicked.
void TestUiChantDisplayWindow::eachWindowKeepsItsOwnTable() {
    Started s({puer()});
    click(s, "displayy");
    const DisplayedNeume clivis = s.program->output()->table().at(3);
    QCOMPARE(int(clivis.neume.typeIndex), 3);
    QMdiArea* area = s.frame()->mdiArea();
    area->setActiveSubWindow(area->subWindowList().first());
    click(s, "DispNotes");
    ChantDisplayWindow* notes = s.program->output()->notesWindow();
    QVERIFY(notes);
    QCOMPARE(notes->objectName(), QStringLiteral("report1"));
    QCOMPARE(notes->windowTitle(), QStringLiteral("Puer natus (notes)"));
    QCOMPARE(notes->size(), QSize(662, 642));
    QCOMPARE(notes->parentWidget()->pos(), QPoint(2, 20));  // (30, 300) twips
    // The notes display takes no selection.
    QTest::mousePress(pictureOf(notes), Qt::LeftButton, {}, pixelsOf(notes, clivis.x, clivis.y));
    QVERIFY(!s.program->output()->table().at(3).selected);

    ChantDisplayWindow* report = s.program->output()->neumeWindow();
    area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(report->parentWidget()));
    QTest::mouseClick(pictureOf(report), Qt::LeftButton, {}, pixelsOf(report, clivis.x, clivis.y));
    QVERIFY(s.program->output()->table().at(3).selected);
    area->setActiveSubWindow(area->subWindowList().first());
    click(s, "NeumeCopy");  // into syllable 1, the selected one
    const Syllable& first = s.chants().chant(1).syllable(1);
    QCOMPARE(int(first.neumeCount()), 3);
    QCOMPARE(int(first.neume(3).typeIndex), 3);
}

}  // namespace test_ui_chant_display_window

QTEST_MAIN(test_ui_chant_display_window::TestUiChantDisplayWindow)
#include "test_ui_chant_display_window.moc"

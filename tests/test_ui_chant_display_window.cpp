// The display windows as the user meets them: Display Neumes and Display Notes in the
// frame's area, selecting drawn neumes with the mouse, closing and reopening a window,
// printing, and the message without a chant.
#include "render/ui/chant_output.h"

#include "render_fixtures.h"
#include "support/scripted_prompter.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPdfWriter>
#include <QScrollArea>
#include <QtTest>

using namespace chant;
using namespace chanttest;

namespace {

struct Fixture {
    NeumeCatalogue catalogue = renderCatalogue();
    ChantStore store;
    ScriptedPrompter prompter;
    QMdiArea area;
    ChantOutput output{store, catalogue, prompter, &area};
    int commits = 0;

    Fixture() {
        store.chants.push_back(
            chantOf("Puer natus", {syllable("Pu", {neumeWithNotes(1, 1), neumeWithNotes(2, 2)}, true),
                                   syllable("er", {neumeWithNotes(3, 2)})}));
        store.currentChant = 1;
        output.setCommitEdits([this] { ++commits; });
        area.resize(1200, 1000);
        area.show();
    }
};

QWidget* pictureOf(ChantDisplayWindow* window) {
    return window->findChild<QScrollArea*>()->widget();
}

QPoint pixelsOf(ChantDisplayWindow* window, float x, float y) {
    return QPoint(qRound(window->surface().toPixelsX(x)), qRound(window->surface().toPixelsY(y)));
}

}  // namespace

class TestUiChantDisplayWindow : public QObject {
    Q_OBJECT
private slots:
    void noChantToDisplay();
    void displayNeumesOpensReport();
    void selectingWithTheMouse();
    void closedWindowReopensAtItsInitialSize();
    void displayNotesRefillsTheTable();
    void printingWritesADocument();
};

void TestUiChantDisplayWindow::noChantToDisplay() {
    Fixture f;
    f.store.currentChant = 0;
    QVERIFY(!f.output.displayNeumes());
    QVERIFY(!f.output.displayNotes());
    QCOMPARE(f.prompter.messages, (QStringList{"No chant to display", "No chant to display"}));
    QCOMPARE(f.commits, 0);  // the displays check before they store the edits
    QVERIFY(!f.output.neumeWindow());
    QTemporaryDir dir;
    QPdfWriter writer(dir.filePath("x.pdf"));
    QVERIFY(!f.output.printNeumes(writer));
    QCOMPARE(f.commits, 1);  // printing stores the edits first
    QCOMPARE(f.prompter.messages.size(), 3);
}

void TestUiChantDisplayWindow::displayNeumesOpensReport() {
    Fixture f;
    QVERIFY(f.output.displayNeumes());
    QCOMPARE(f.commits, 1);
    ChantDisplayWindow* window = f.output.neumeWindow();
    QVERIFY(window);
    QCOMPARE(window->objectName(), QStringLiteral("report"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Puer natus"));
    QCOMPARE(window->size(), QSize(662, 1310));
    auto* child = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    QVERIFY(child);
    QVERIFY(child->isVisible());
    QCOMPARE(f.area.activeSubWindow(), child);
    QVERIFY(!(child->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(child->windowFlags() & Qt::WindowMinimizeButtonHint));
    QCOMPARE(f.output.table().count(), 3);

    // A second display draws in the same window.
    QVERIFY(f.output.displayNeumes());
    QCOMPARE(f.output.neumeWindow(), window);
    QCOMPARE(f.area.subWindowList().size(), 1);
}

void TestUiChantDisplayWindow::selectingWithTheMouse() {
    Fixture f;
    QVERIFY(f.output.displayNeumes());
    ChantDisplayWindow* window = f.output.neumeWindow();
    QWidget* picture = pictureOf(window);
    const QImage before = window->surface().image();

    // Press on neume 1, release on neume 3: all three are selected and marked.
    const DisplayedNeumeTable& table = f.output.table();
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
    Fixture f;
    // A chant long enough to grow the window.
    Chant& chant = f.store.chant(1);
    for (int i = 0; i < 40; ++i)
        chant.syllables.push_back(syllable("la", {neumeWithNotes(1, 1)}, true));
    QVERIFY(f.output.displayNeumes());
    QPointer<ChantDisplayWindow> window = f.output.neumeWindow();
    QVERIFY(window->surface().height() > 19650);
    auto* scroll = window->findChild<QScrollArea*>();
    QVERIFY(scroll->widget()->height() > window->height());  // the picture scrolls

    qobject_cast<QMdiSubWindow*>(window->parentWidget())->close();
    QTRY_VERIFY(!window);
    QVERIFY(!f.output.neumeWindow());

    f.store.chant(1).syllables.resize(2);
    QVERIFY(f.output.displayNeumes());
    QVERIFY(f.output.neumeWindow());
    QCOMPARE(f.output.neumeWindow()->surface().height(), 19650.0f);
}

void TestUiChantDisplayWindow::displayNotesRefillsTheTable() {
    Fixture f;
    QVERIFY(f.output.displayNeumes());
    const float neumeX = f.output.table().at(3).x;
    QVERIFY(f.output.displayNotes());
    ChantDisplayWindow* notes = f.output.notesWindow();
    QVERIFY(notes);
    QCOMPARE(notes->objectName(), QStringLiteral("report1"));
    QCOMPARE(notes->size(), QSize(662, 642));
    // The table now holds the notes layout's positions (wider: 250 a note).
    QVERIFY(f.output.table().at(3).x > neumeX);
    // The notes display takes no selection.
    ChantDisplayWindow* report = f.output.neumeWindow();
    const DisplayedNeumeTable& table = f.output.table();
    QTest::mousePress(pictureOf(notes), Qt::LeftButton, {},
                      pixelsOf(notes, table.at(1).x, table.at(1).y));
    QVERIFY(!table.at(1).selected);
    // Presses on report use those positions.
    QTest::mousePress(pictureOf(report), Qt::LeftButton, {},
                      pixelsOf(report, table.at(3).x, table.at(3).y));
    QVERIFY(table.at(3).selected);
}

void TestUiChantDisplayWindow::printingWritesADocument() {
    Fixture f;
    QTemporaryDir dir;
    const QString path = dir.filePath("neumes.pdf");
    {
        QPdfWriter writer(path);
        QVERIFY(f.output.printNotes(writer));
    }
    QVERIFY(QFileInfo(path).size() > 0);
    QCOMPARE(f.output.table().count(), 0);  // printing leaves the table alone
    QVERIFY(!f.output.neumeWindow());

    QPdfWriter bad(dir.filePath("no/such/folder/x.pdf"));
    QVERIFY(!f.output.printNeumes(bad));
    QCOMPARE(f.prompter.messages,
             QStringList{"The printer could not be started; nothing was printed."});
}

QTEST_MAIN(TestUiChantDisplayWindow)
#include "test_ui_chant_display_window.moc"

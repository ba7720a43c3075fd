// The frame and the program's start: the start-up sequence and its failure, the menus
// that follow the active child window, Cascade, the window list, Help, the scroll bars and
// the ways out.
#include "support/quiet_messages.h"
#include "app/main_frame.h"
#include "app/help_window.h"
#include "app/startup.h"
#include "entry/file_commands.h"
#include "program_fixture.h"
#include "ui_fixtures.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBrowser>
#include <QtTest>

using namespace chant;
using chanttest::Started;
using chanttest::WindowState;

namespace {

QStringList menuBarCaptions(QMainWindow* frame) {
    QStringList out;
    for (QAction* a : frame->menuBar()->actions())
        out << a->text();
    return out;
}

}  // namespace

class TestUiFrame : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void startUpShowsTheFrameAndTheDataEntryWindow();
    void startUpWithoutACatalogueEndsCleanly();
    void menusFollowTheActiveChild();
    void cascadeKeepsTheActiveWindowOnTop();
    void windowListActivatesAWindow();
    void helpOpensTheBundledPage();
    void exitAsksOnceAndEnds();
    void exitStaysWhenSavingFails();
    void closingTheDataEntryWindowClosesTheFrame();
};

void TestUiFrame::initTestCase() { chanttest::installQuietMessageHandler(); }

void TestUiFrame::startUpShowsTheFrameAndTheDataEntryWindow() {
    Started s;
    QVERIFY(s.program);
    QCOMPARE(s.frame()->windowTitle(), QStringLiteral("Chant data entry[*]"));
    QVERIFY(!s.frame()->isWindowModified());
    QVERIFY(s.frame()->isVisible());
    QVERIFY(s.form()->isVisible());
    QCOMPARE(QDir::currentPath(), QDir(s.paths.appPath).canonicalPath());
    QCOMPARE(s.program->catalogue.neumeTypeCount, 3);
    QCOMPARE(s.store.chantCount(), 0);
    QCOMPARE(s.program->store.currentChant, 0);

    // The lists and the palette come from the catalogue; every tagged control is off.
    QCOMPARE(s.form()->neumeTypeList(3)->count(), 3);
    QCOMPARE(s.form()->notePosition(5)->count(), 10);
    QCOMPARE(s.form()->noteLength(5)->count(), 3);
    QCOMPARE(s.form()->palette().buttonCount(), 9);
    QVERIFY(!s.form()->fullNameField()->isEnabled());
    QVERIFY(!s.form()->paletteButton(1)->isEnabled());

    // The data-entry window is a fixed-size child without minimise and maximise buttons.
    QMdiSubWindow* child = s.frame()->mdiArea()->subWindowList().value(0);
    QVERIFY(child);
    QCOMPARE(child->widget(), s.form());
    QVERIFY(!(child->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(child->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(child->minimumSize(), child->maximumSize());
    QVERIFY(child->width() >= s.form()->width());
    QCOMPARE(child->pos(), QPoint(0, 0));
    // A window larger than the frame makes the area scroll.
    QCOMPARE(s.frame()->mdiArea()->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);

    // The first log line holds the application folder.
    QFile log(s.paths.logPath());
    QVERIFY(log.open(QIODevice::ReadOnly));
    QCOMPARE(log.readLine(), (s.paths.appPath + QStringLiteral("\r\n")).toUtf8());
}

void TestUiFrame::startUpWithoutACatalogueEndsCleanly() {
    Started s(chanttest::Catalogue::None);  // no neumes.dat; the fallback dialog is cancelled
    QVERIFY(!s.program);
    QCOMPARE(s.prompter.log.first(), QStringLiteral("open"));
    QCOMPARE(s.prompter.messages.size(), 1);
    QVERIFY(s.prompter.messages.first().startsWith(noCatalogueMessage(QString())));
    QVERIFY(s.prompter.messages.first().contains(QStringLiteral("neumes.dat")));
    QCOMPARE(s.prompter.dialog().filter, kNeumeFileFilter);
}

void TestUiFrame::menusFollowTheActiveChild() {
    Started s;
    QMdiArea* area = s.frame()->mdiArea();
    QTRY_COMPARE(area->activeSubWindow(), area->subWindowList().first());
    QCOMPARE(menuBarCaptions(s.frame()),
             (QStringList{"&File", "&Edit", "&Chant", "&Syllable", "&Neume", "&Note", "&Window", "&Help"}));

    // A child window without menus: File, Edit, Window and Help of the data-entry window
    // stay.
    auto* plain = new QWidget;
    plain->setWindowTitle(QStringLiteral("report"));
    QMdiSubWindow* other = s.frame()->addChild(plain, false);
    other->show();
    area->setActiveSubWindow(other);
    QCOMPARE(menuBarCaptions(s.frame()), (QStringList{"&File", "&Edit", "&Window", "&Help"}));
    QCOMPARE(s.frame()->menuBar()->actions().first(), s.form()->menuBarActions().first());

    area->setActiveSubWindow(area->subWindowList().first());
    QCOMPARE(menuBarCaptions(s.frame()).first(), QStringLiteral("&File"));
    QCOMPARE(s.frame()->menuBar()->actions().first(), s.form()->menuBarActions().first());
}

void TestUiFrame::cascadeKeepsTheActiveWindowOnTop() {
    Started s;
    QMdiArea* area = s.frame()->mdiArea();
    auto* plain = new QWidget;
    plain->setWindowTitle(QStringLiteral("report"));
    QMdiSubWindow* other = s.frame()->addChild(plain, false);
    other->show();
    QMdiSubWindow* formWindow = area->subWindowList().first();
    area->setActiveSubWindow(formWindow);

    s.form()->cascadeAction()->trigger();
    QCOMPARE(area->activeSubWindow(), formWindow);
    QCOMPARE(area->subWindowList(QMdiArea::StackingOrder).last(), formWindow);
    QVERIFY(formWindow->pos() != other->pos());  // arranged, offset from each other
}

void TestUiFrame::windowListActivatesAWindow() {
    Started s;
    auto* plain = new QWidget;
    plain->setWindowTitle(QStringLiteral("report"));
    QMdiSubWindow* other = s.frame()->addChild(plain, false);
    other->show();
    QMdiArea* area = s.frame()->mdiArea();
    area->setActiveSubWindow(area->subWindowList().first());

    QMenu* list = s.form()->windowMenu();
    emit list->aboutToShow();
    QStringList entries;
    QAction* reportEntry = nullptr;
    for (QAction* a : list->actions()) {
        if (a->isSeparator() || a == s.form()->cascadeAction() ||
            a == s.form()->closeWindowAction())
            continue;
        entries << a->text();
        if (a->text().endsWith(QLatin1String("report")))
            reportEntry = a;
    }
    QCOMPARE(entries, (QStringList{"&1 Data entry", "&2 report"}));
    QVERIFY(reportEntry);
    reportEntry->trigger();
    QCOMPARE(area->activeSubWindow(), other);

    emit list->aboutToShow();  // rebuilt, not appended
    int count = 0;
    for (QAction* a : list->actions())
        count += a->isSeparator() || a == s.form()->cascadeAction() ||
                         a == s.form()->closeWindowAction()
                     ? 0
                     : 1;
    QCOMPARE(count, 2);
}

void TestUiFrame::helpOpensTheBundledPage() {
    Started s;
    s.form()->helpAction()->trigger();
    HelpWindow* help = s.frame()->helpWindow();
    QVERIFY(help);
    QVERIFY(help->isVisible());
    const QString page = help->browser()->toPlainText();
    QVERIFY(page.contains(QStringLiteral("Chant data entry")));
    QVERIFY(page.contains(QStringLiteral(".cht")));
    QVERIFY(page.contains(QStringLiteral("Keys")));
}

void TestUiFrame::exitAsksOnceAndEnds() {
    Started s({chanttest::chantOf(2)});
    chanttest::typeInto(s.form()->shortNameField(), QStringLiteral("changed"));
    QSignalSpy closed(s.frame(), &MainFrame::closed);
    s.prompter.answers << Answer::No;
    QVERIFY(chanttest::chooseWithMouse(s.frame(), QStringLiteral("File"), QStringLiteral("Exit")));
    QTRY_COMPARE(closed.count(), 1);
    QVERIFY(!s.frame()->isVisible());
    QCOMPARE(s.prompter.log.count("message:" + filetext::kSaveAtExit), 1);
}

void TestUiFrame::exitStaysWhenSavingFails() {
    Started s;
    QVERIFY(chanttest::chooseWithKeys(s.frame(), 'C', 'A'));  // a new chant, in no file
    QTRY_VERIFY(s.form()->fullNameField()->hasFocus());
    chanttest::type(QStringLiteral("New"));
    QSignalSpy closed(s.frame(), &MainFrame::closed);
    s.prompter.answers << Answer::Yes;
    s.prompter.savePaths.enqueue(s.path(QStringLiteral("missing/folder/x.cht")));
    QVERIFY(chanttest::chooseWithKeys(s.frame(), 'F', 'X'));
    QTRY_VERIFY(s.prompter.log.size() >= 3);
    QCOMPARE(closed.count(), 0);
    QVERIFY(s.frame()->isVisible());
    QCOMPARE(s.chants().chant(1).fullName, QStringLiteral("New"));
}

void TestUiFrame::closingTheDataEntryWindowClosesTheFrame() {
    Started s;
    QSignalSpy closed(s.frame(), &MainFrame::closed);
    s.frame()->mdiArea()->subWindowList().first()->close();
    QTRY_COMPARE(closed.count(), 1);
    QVERIFY(s.prompter.log.isEmpty());  // no chants: nothing to ask
}

QTEST_MAIN(TestUiFrame)
#include "test_ui_frame.moc"

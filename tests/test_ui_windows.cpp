// The display and note-entry windows in the frame: they close with their close button,
// Ctrl+F4, Ctrl+W and Window > Close Window; the Window menu tells them apart; and
// whichever window is in front, File, Edit, Window and Help stay in the menu bar with
// their shortcuts.
#include "support/quiet_messages.h"
#include "app/analysis_windows.h"
#include "app/help_window.h"
#include "entry/ui/data_entry_window.h"
#include "noteentry/ui/note_entry.h"
#include "noteentry/ui/note_entry_window.h"
#include "program_fixture.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStyleOptionTitleBar>
#include <QTextBrowser>
#include <QtTest>

namespace test_ui_windows {

using namespace chant;
using namespace chanttest;

namespace {

Chant kyrie() {
    Chant c = chantWithTypes(QStringLiteral("Ky"), {{2, 3}, {1}, {3}});
    c.fullName = QStringLiteral("Kyrie");
    return c;
}

void click(Started& s, const QString& button) {
    auto* b = s.form()->findChild<QPushButton*>(button);
    QVERIFY(b && b->isEnabled());
    QTest::mouseClick(b, Qt::LeftButton);
}

// Where the close button of a child window's title bar is.
QPoint closeButtonOf(QMdiSubWindow* child) {
    QStyle* style = child->style();
    QStyleOptionTitleBar option;
    option.initFrom(child);
    option.subControls = QStyle::SC_All;
    option.titleBarFlags = child->windowFlags();
    option.titleBarState = int(child->windowState());
    option.state |= QStyle::State_Active;
    const int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, child);
    const int height = style->pixelMetric(QStyle::PM_TitleBarHeight, &option, child);
    option.rect = QRect(border, border, child->width() - 2 * border, height);
    return style->subControlRect(QStyle::CC_TitleBar, &option, QStyle::SC_TitleBarCloseButton,
                                 child)
        .center();
}

QStringList menuBarCaptions(QMainWindow* frame) {
    QStringList out;
    for (QAction* a : frame->menuBar()->actions())
        out << a->text();
    return out;
}

}  // namespace

class TestUiWindows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { installQuietMessageHandler(); }
    void closeLikeAnyWindow_data();
    void closeLikeAnyWindow();
    void windowMenuTellsThemApart();
    void menusWhicheverWindowIsInFront();
    void chantShortcutsWhicheverWindowIsInFront_data();
    void chantShortcutsWhicheverWindowIsInFront();
    void helpClosesWithItsKeys_data();
    void helpClosesWithItsKeys();
};

void TestUiWindows::closeLikeAnyWindow_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("way");
    QTest::newRow("neume display, close button") << "displayy" << "report" << "button";
    QTest::newRow("neume display, Window > Close Window") << "displayy" << "report" << "menu";
    QTest::newRow("notes display, Ctrl+F4") << "DispNotes" << "report1" << "Ctrl+F4";
    QTest::newRow("notes display, close button") << "DispNotes" << "report1" << "button";
    QTest::newRow("note entry, Ctrl+W") << "EnterNotes" << "report2" << "Ctrl+W";
    QTest::newRow("note entry, close button") << "EnterNotes" << "report2" << "button";
}

void TestUiWindows::closeLikeAnyWindow() {
    QFETCH(QString, button);
    QFETCH(QString, window);
    QFETCH(QString, way);
    Started s({kyrie()});
    QMdiArea* area = s.frame()->mdiArea();
    click(s, button);
    QPointer<QMdiSubWindow> child = area->activeSubWindow();
    QVERIFY(child);
    QCOMPARE(child->widget()->objectName(), window);
    QVERIFY(child->windowFlags() & Qt::WindowCloseButtonHint);

    if (way == QLatin1String("button")) {
        QTest::mouseMove(child, closeButtonOf(child));
        QTest::mouseClick(child, Qt::LeftButton, {}, closeButtonOf(child));
    }
    else if (way == QLatin1String("menu"))
        QVERIFY(chooseWithMouse(s.frame(), QStringLiteral("Window"), QStringLiteral("Close Window")));
    else if (way == QLatin1String("Ctrl+F4"))
        press(Qt::Key_F4, Qt::ControlModifier);
    else
        press(Qt::Key_W, Qt::ControlModifier);
    QTRY_VERIFY(!child);
    QCOMPARE(area->subWindowList().size(), 1);

    // The data-entry window does not close that way; the program goes on.
    area->setActiveSubWindow(area->subWindowList().first());
    press(Qt::Key_W, Qt::ControlModifier);
    QCOMPARE(area->subWindowList().size(), 1);
    QVERIFY(s.frame()->isVisible());

    // Opened again, the window is back at its place.
    click(s, button);
    QVERIFY(area->activeSubWindow());
    QCOMPARE(area->activeSubWindow()->widget()->objectName(), window);
}

void TestUiWindows::windowMenuTellsThemApart() {
    Started s({kyrie()});
    click(s, QStringLiteral("displayy"));
    click(s, QStringLiteral("DispNotes"));
    click(s, QStringLiteral("EnterNotes"));
    QMenu* menu = s.form()->windowMenu();
    QTest::mouseClick(s.frame()->menuBar(), Qt::LeftButton, {},
                      s.frame()->menuBar()->actionGeometry(menu->menuAction()).center());
    QTRY_VERIFY(menu->isVisible());
    QStringList entries;
    for (QAction* a : menu->actions())
        if (a->property("windowListEntry").toBool() && !a->isSeparator())
            entries << a->text();
    QCOMPARE(entries, (QStringList{"&1 Data entry", "&2 Kyrie (neumes)", "&3 Kyrie (notes)",
                                   "&4 Kyrie (note entry)"}));
    menu->close();
    QVERIFY(chooseWithMouse(s.frame(), QStringLiteral("Window"), QStringLiteral("2 Kyrie (neumes)")));
    QTRY_COMPARE(s.frame()->mdiArea()->activeSubWindow()->widget()->objectName(),
                 QStringLiteral("report"));
}

// With the note-entry window in front: the menus stay, Ctrl+S saves what was typed in the
// data-entry window, Ctrl+Z and Edit > Redo take it back and do it again, F1 opens help.
void TestUiWindows::menusWhicheverWindowIsInFront() {
    Started s({kyrie()});
    const QString file = s.program->paths.chantFilePath;
    typeInto(s.form()->syllableText(2), QStringLiteral("typed"));
    click(s, QStringLiteral("EnterNotes"));
    NoteEntryWindow* entry = s.program->noteEntry()->window();
    QTest::mouseClick(entry->letterBoxes().front(), Qt::LeftButton);
    QCOMPARE(s.frame()->mdiArea()->activeSubWindow()->widget(), entry);
    QCOMPARE(menuBarCaptions(s.frame()), (QStringList{"&File", "&Edit", "&Window", "&Help"}));

    press(Qt::Key_S, Qt::ControlModifier);
    ChantStore back;
    QVERIFY(readChantFile(file, s.program->catalogue, back, {}, nullptr));
    QCOMPARE(back.chant(1).syllable(2).text, QStringLiteral("typed"));
    QVERIFY(!s.frame()->isWindowModified());

    press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(s.chants().chant(1).syllable(2).text, QStringLiteral("s2"));
    QVERIFY(chooseWithMouse(s.frame(), QStringLiteral("Edit"), QStringLiteral("Redo")));
    QTRY_COMPARE(s.chants().chant(1).syllable(2).text, QStringLiteral("typed"));
    QCOMPARE(s.frame()->mdiArea()->activeSubWindow()->widget(), entry);  // still in front

    press(Qt::Key_F1);
    QTRY_VERIFY(s.frame()->helpWindow() && s.frame()->helpWindow()->isVisible());
}

void TestUiWindows::chantShortcutsWhicheverWindowIsInFront_data() {
    QTest::addColumn<QString>("front");  // a button of the data-entry window, or "help"
    QTest::addColumn<QString>("keys");
    QTest::newRow("neume display, Check Letters") << "displayy" << "Ctrl+L";
    QTest::newRow("notes display, Search") << "DispNotes" << "Ctrl+Shift+F";
    QTest::newRow("note entry, Check Letters") << "EnterNotes" << "Ctrl+L";
    QTest::newRow("note entry, Search") << "EnterNotes" << "Ctrl+Shift+F";
    QTest::newRow("help, Check Letters") << "help" << "Ctrl+L";
    QTest::newRow("help, Search") << "help" << "Ctrl+Shift+F";
}

// The Chant menu's items are not in the menu bar while another window is in front; their
// shortcuts work all the same, and so do those of the analysis windows among themselves.
void TestUiWindows::chantShortcutsWhicheverWindowIsInFront() {
    QFETCH(QString, front);
    QFETCH(QString, keys);
    Started s({kyrie()});
    QMdiArea* area = s.frame()->mdiArea();
    if (front == QLatin1String("help")) {
        press(Qt::Key_F1);
        QTRY_VERIFY(s.frame()->helpWindow() && s.frame()->helpWindow()->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(s.frame()->helpWindow()));
    } else {
        click(s, front);
        QVERIFY(area->activeSubWindow()->widget() != s.form());
    }
    const QKeySequence sequence(keys);
    QTest::keySequence(focused() ? focused() : QApplication::activeWindow(), sequence);

    AnalysisWindows* analysis = s.program->analysisWindows();
    QWidget* opened = keys == QLatin1String("Ctrl+L")
                          ? static_cast<QWidget*>(analysis->letterCheckWindow())
                          : static_cast<QWidget*>(analysis->searchPanel());
    QVERIFY(opened);
    QTRY_VERIFY(QApplication::activeWindow() == s.frame());
    QCOMPARE(area->activeSubWindow()->widget(), opened);

    // From that window, the other analysis command.
    const QKeySequence other(keys == QLatin1String("Ctrl+L") ? "Ctrl+Shift+F" : "Ctrl+L");
    QTest::keySequence(focused() ? focused() : QApplication::activeWindow(), other);
    QWidget* second = keys == QLatin1String("Ctrl+L")
                          ? static_cast<QWidget*>(analysis->searchPanel())
                          : static_cast<QWidget*>(analysis->letterCheckWindow());
    QVERIFY(second);
    QCOMPARE(area->activeSubWindow()->widget(), second);
}

void TestUiWindows::helpClosesWithItsKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Esc") << int(Qt::Key_Escape) << int(Qt::NoModifier);
    QTest::newRow("Ctrl+W") << int(Qt::Key_W) << int(Qt::ControlModifier);
    QTest::newRow("Ctrl+F4") << int(Qt::Key_F4) << int(Qt::ControlModifier);
}

// The keys close the help, and only the help: the display window behind it stays open.
void TestUiWindows::helpClosesWithItsKeys() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    Started s({kyrie()});
    click(s, QStringLiteral("displayy"));
    QMdiArea* area = s.frame()->mdiArea();
    QCOMPARE(area->subWindowList().size(), 2);
    QTest::qWait(50);  // the display settles in front
    press(Qt::Key_F1);
    HelpWindow* help = s.frame()->helpWindow();
    QVERIFY(help);
    QVERIFY(QTest::qWaitForWindowActive(help));
    QTRY_COMPARE(focused(), static_cast<QWidget*>(help->browser()));

    press(static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
    QTRY_VERIFY(!help->isVisible());
    QCOMPARE(area->subWindowList().size(), 2);
    QVERIFY(s.frame()->isVisible());

    // Opened again, it closes again. (Without a window manager nobody gives the frame
    // the keyboard back.)
    s.frame()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(s.frame()));
    press(Qt::Key_F1);
    QTRY_VERIFY(help->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(help));
    QTRY_COMPARE(focused(), static_cast<QWidget*>(help->browser()));
    press(static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
    QTRY_VERIFY(!help->isVisible());
}

}  // namespace test_ui_windows

QTEST_MAIN(test_ui_windows::TestUiWindows)
#include "test_ui_windows.moc"

// The frame and the program's start: the start-up sequence and its failure, the menus
// that follow the active child window, Cascade, the window list, Help, the scroll bars and
// the ways out.
#include "support/quiet_messages.h"
#include "app/main_frame.h"
#include "app/help_page.h"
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
#include <QSet>
#include <QSignalSpy>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextBrowser>
#include <QTextDocument>
#include <QtTest>

namespace test_ui_frame {

using namespace chant;
using chanttest::Started;
using chanttest::WindowState;

namespace {

// The links of the page the help shows, in the order of the page.
QStringList linksOf(const QTextDocument& page) {
    QStringList links;
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isAnchor() && !format.anchorHref().isEmpty() &&
                (links.isEmpty() || links.last() != format.anchorHref()))
                links << format.anchorHref();
        }
    }
    return links;
}

// Every name a link of the page can lead to.
QStringList anchorsOf(const QTextDocument& page) {
    QStringList names;
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it)
            names << it.fragment().charFormat().anchorNames();
    }
    return names;
}

// The help window, opened with F1 as a person opens it.
HelpWindow* openHelp(Started& s) {
    s.frame()->activateWindow();
    if (!QTest::qWaitForWindowActive(s.frame()))
        return nullptr;
    chanttest::press(Qt::Key_F1);
    if (!QTest::qWaitFor([&] { return s.frame()->helpWindow() && s.frame()->helpWindow()->isVisible(); }))
        return nullptr;
    return s.frame()->helpWindow();
}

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
    void helpShowsTheManual();
    void helpLinksLeadToTheirHeadings();
    void headingAnchorsAreTheWebPagesOnes_data();
    void headingAnchorsAreTheWebPagesOnes();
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
    QCOMPARE(s.prompter.dialog().filter, neumeFileFilter());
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

// Help shows the manual as a formatted page: headings, tables and examples, not the
// Markdown it is written in.
void TestUiFrame::helpShowsTheManual() {
    Started s;
    HelpWindow* help = openHelp(s);
    QVERIFY(help);
    QCOMPARE(help->browser()->source(), QUrl(QString::fromLatin1(HelpWindow::kPageUrl)));
    const QTextDocument& page = *help->browser()->document();
    QStringList headings;
    int tableCells = 0;
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() > 0)
            headings << block.text();
        if (QTextCursor(block).currentTable())
            ++tableCells;
    }
    QCOMPARE(headings.first(), QStringLiteral("Chant data entry"));
    for (const char* heading : {"The windows", "The entry line", "Check Letters", "Files",
                                "Recovery copies", "Keys"})
        QVERIFY2(headings.contains(QLatin1String(heading)), heading);
    QVERIFY(tableCells > 50);  // the keys and the symbols stand in tables
    QVERIFY(page.find(QStringLiteral("Ctrl+Shift+Z, Ctrl+Y")).currentTable());
    const QString text = page.toPlainText();
    QVERIFY(text.contains(QStringLiteral("Chant > Add makes a new chant with one empty syllable.")));
    QVERIFY(text.contains(QStringLiteral("||FAc ta:g")));  // the entry line's example
    for (const char* markup : {"## ", "|---", "](#", "**"})
        QVERIFY2(!text.contains(QLatin1String(markup)), markup);
}

// Every link of the manual leads somewhere: to a heading of the manual, or to a page of
// the help (the file formats) and a heading there.
void TestUiFrame::helpLinksLeadToTheirHeadings() {
    Started s;
    HelpWindow* help = openHelp(s);
    QVERIFY(help);
    QTextBrowser* browser = help->browser();
    const QUrl manual = browser->source();
    const QStringList links = linksOf(*browser->document());
    QVERIFY(links.size() > 10);
    const QStringList manualAnchors = anchorsOf(*browser->document());
    // Every other page is read once: its own links are checked on the first visit, and
    // Alt+Left leads back from there; the further links into it only scroll it.
    QSet<QString> pagesChecked;
    for (const QString& link : links) {
        const QUrl target = manual.resolved(QUrl(link));
        if (target.scheme() == QLatin1String("http") || target.scheme() == QLatin1String("https"))
            continue;
        QCOMPARE(target.scheme(), QStringLiteral("qrc"));
        if (link.startsWith(u'#')) {
            QVERIFY2(manualAnchors.contains(target.fragment()), qPrintable(link));
            continue;
        }
        browser->setSource(target);  // where a click on the link leads
        QCOMPARE(browser->source().adjusted(QUrl::RemoveFragment),
                 target.adjusted(QUrl::RemoveFragment));
        QVERIFY2(!browser->document()->isEmpty(), qPrintable(link));
        const QStringList anchorsThere = anchorsOf(*browser->document());
        if (target.hasFragment())
            QVERIFY2(anchorsThere.contains(target.fragment()), qPrintable(link));
        if (pagesChecked.contains(target.path()))
            continue;
        pagesChecked.insert(target.path());
        // The page's own links back into the manual and within itself lead too.
        for (const QString& back : linksOf(*browser->document())) {
            const QUrl there = browser->source().resolved(QUrl(back));
            if (back.startsWith(u'#'))
                QVERIFY2(anchorsThere.contains(there.fragment()), qPrintable(back));
            else if (there.path() == manual.path())
                QVERIFY2(there.fragment().isEmpty() || manualAnchors.contains(there.fragment()),
                         qPrintable(back));
        }
        // Alt+Left leads back to the manual, its headings named again.
        QTest::keyClick(browser, Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(browser->source().adjusted(QUrl::RemoveFragment), manual);
        QCOMPARE(anchorsOf(*browser->document()), manualAnchors);
    }
    QVERIFY(!pagesChecked.isEmpty());
    if (browser->source().adjusted(QUrl::RemoveFragment) != manual)
        browser->setSource(manual);

    // A click on "The entry line" in the contents scrolls the heading to the top.
    browser->verticalScrollBar()->setValue(0);
    const QString contents = QStringLiteral("Contents:");
    const int at = browser->document()->find(contents).position();
    QVERIFY(at > 0);
    QTextCursor link = browser->document()->find(QStringLiteral("The entry line"), at);
    QVERIFY(!link.isNull());
    QVERIFY(link.charFormat().isAnchor());
    QTextCursor middle(browser->document());
    middle.setPosition(link.selectionStart() + 3);
    const QPoint point = browser->cursorRect(middle).center();
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, Qt::NoModifier, point);
    QTRY_COMPARE(browser->source().fragment(), QStringLiteral("the-entry-line"));
    QTextBlock heading = browser->document()->begin();
    while (heading.isValid() &&
           (heading.blockFormat().headingLevel() == 0 || heading.text() != QLatin1String("The entry line")))
        heading = heading.next();
    QVERIFY(heading.isValid());
    QTRY_VERIFY(browser->verticalScrollBar()->value() > 0);
    const qreal top = browser->document()->documentLayout()->blockBoundingRect(heading).top();
    QVERIFY2(qAbs(top - browser->verticalScrollBar()->value()) < 30,
             qPrintable(QStringLiteral("heading at %1, view at %2").arg(top).arg(browser->verticalScrollBar()->value())));
}

// The anchors are those a Markdown page on the web gives its headings, so that the
// manual's links work there and in the help alike.
void TestUiFrame::headingAnchorsAreTheWebPagesOnes_data() {
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("anchor");
    QTest::newRow("words") << "The entry line" << "the-entry-line";
    QTest::newRow("commas") << "GABC, NABC and MEI" << "gabc-nabc-and-mei";
    QTest::newRow("hyphens kept") << "chant-tool check --letters, search" << "chant-tool-check---letters-search";
    QTest::newRow("letters beyond ASCII") << "Größe der Neumen" << "größe-der-neumen";
    QTest::newRow("punctuation") << "What's new? (2026)" << "whats-new-2026";
    QTest::newRow("underscore, digits") << "bench_ui_entry_line 2" << "bench_ui_entry_line-2";
}

void TestUiFrame::headingAnchorsAreTheWebPagesOnes() {
    QFETCH(QString, heading);
    QFETCH(QString, anchor);
    QCOMPARE(helppage::headingAnchor(heading), anchor);
    // A second heading of the same words gets "-1".
    QTextDocument page;
    page.setMarkdown("# " + heading + "\n\ntext\n\n## " + heading + "\n");
    helppage::nameHeadings(page);
    QCOMPARE(anchorsOf(page), (QStringList{anchor, anchor + "-1"}));
}

void TestUiFrame::exitAsksOnceAndEnds() {
    Started s({chanttest::chantOf(2)});
    chanttest::typeInto(s.form()->shortNameField(), QStringLiteral("changed"));
    QSignalSpy closed(s.frame(), &MainFrame::closed);
    s.prompter.answers << Answer::No;
    QVERIFY(chanttest::chooseWithMouse(s.frame(), QStringLiteral("File"), QStringLiteral("Exit")));
    QTRY_COMPARE(closed.count(), 1);
    QVERIFY(!s.frame()->isVisible());
    QCOMPARE(s.prompter.log.count("message:" + filetext::saveAtExit()), 1);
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

}  // namespace test_ui_frame

QTEST_MAIN(test_ui_frame::TestUiFrame)
#include "test_ui_frame.moc"

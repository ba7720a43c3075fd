// The Chant menu's Check Letters, Search and Statistics in the started program, opened from
// the menu bar, and the letter marks of a note-entry page: rows chosen with the mouse and
// the keyboard show their place in the data-entry window, a query typed into the search
// panel finds a text across syllables, the statistics are exported to a CSV file, and a
// letter box is marked as soon as a disagreeing letter is typed.
#include "analysis/ui/letter_check_window.h"
#include "analysis/ui/neume_type_chart.h"
#include "analysis/ui/place_list_view.h"
#include "analysis/ui/search_panel.h"
#include "analysis/ui/statistics_window.h"
#include "analysis_fixtures.h"
#include "app/analysis_windows.h"
#include "entry/ui/button_marking.h"
#include "entry/ui/data_entry_window.h"
#include "noteentry/ui/letter_marks.h"
#include "noteentry/ui/note_entry.h"
#include "noteentry/ui/note_entry_window.h"
#include "program_fixture.h"
#include "support/quiet_messages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

namespace test_ui_analysis_windows {

using namespace chant;
using chanttest::Started;

namespace {

// Chant 1: every note lettered but the last; note 2 of neume 3 of syllable 7 ("+", h then g)
// disagrees. Chant 2: "+" would be needed at syllable 2 ("-", c then d); its text holds
// "kyrie" again across syllables 4 to 6.
void loadChants(Started& s) {
    const NeumeCatalogue& catalogue = s.program->catalogue;
    s.program->store.chants = {
        analysistest::chantOf(QStringLiteral("Kyrie"),
                              QStringLiteral("Ky: virga ?f; ri: clivis +h -g; e: punctum +h; "
                                             "e: punctum =h; lei: punctum -g; son: punctum +h; "
                                             "Chri: punctum =h | punctum -g | clivis +h +g; "
                                             "ste: punctum -"),
                              catalogue),
        analysistest::chantOf(QStringLiteral("Gloria"),
                              QStringLiteral("Glo: punctum ?c; ri: punctum -d; a: punctum +e; "
                                             "Ký: punctum ?; ri: punctum ?; e: punctum ?"),
                              catalogue)};
    s.program->store.currentChant = 1;
    s.form()->document().columns().resetSyllableWindow();
    s.form()->showChant(1);
}

// Opens a menu of the frame's menu bar with the mouse and clicks one of its items.
bool chooseFromMenuBar(Started& s, const QString& menuName, const QString& itemName) {
    QMenuBar* bar = s.frame()->menuBar();
    QAction* top = nullptr;
    for (QAction* a : bar->actions())
        if (a->objectName() == menuName)
            top = a;
    if (!top || !top->menu()) {
        qWarning("no menu %s in the menu bar", qPrintable(menuName));
        return false;
    }
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(top).center());
    QMenu* menu = top->menu();
    if (!QTest::qWaitFor([menu] { return menu->isVisible(); })) {
        qWarning("the menu %s did not open", qPrintable(menuName));
        return false;
    }
    QAction* item = nullptr;
    for (QAction* a : menu->actions())
        if (a->objectName() == itemName)
            item = a;
    if (!item) {
        qWarning("no item %s", qPrintable(itemName));
        return false;
    }
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    if (!QTest::qWaitFor([menu] { return !menu->isVisible(); }))
        return false;
    // A window system gives the activation back to the frame when the menu closes; the
    // offscreen platform leaves it with the closed menu, and an activation of the menu
    // that only comes through when user input is held back (as storing a pending edit
    // does). Let it come, then give the frame the activation as a window system would.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (QGuiApplication::focusWindow() != s.frame()->windowHandle()) {
        s.frame()->activateWindow();
        if (!QTest::qWaitFor(
                [&s] { return QGuiApplication::focusWindow() == s.frame()->windowHandle(); }))
            return false;
    }
    return QApplication::activeWindow() == s.frame();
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
    return QStringLiteral("chant %1: %2").arg(s.program->store.currentChant).arg(place.join(' '));
}

QMdiSubWindow* activeWindow(Started& s) { return s.frame()->mdiArea()->activeSubWindow(); }

QMdiSubWindow* subWindowOf(QWidget* w) {
    return w ? qobject_cast<QMdiSubWindow*>(w->parentWidget()) : nullptr;
}

QPoint rowCentre(PlaceListView* view, int row) {
    return view->visualRect(view->model()->index(row, 0)).center();
}

// Alt+B ("Search by") and the arrow keys choose the kind of query: 0 text, 1 neumes,
// 2 contour, 3 letters.
void chooseKind(SearchPanel* panel, int kind) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_B, Qt::AltModifier);
    auto* box = panel->findChild<QComboBox*>(QStringLiteral("SearchKind"));
    QTest::keyClick(box, Qt::Key_Home);
    for (int i = 0; i < kind; ++i)
        QTest::keyClick(box, Qt::Key_Down);
}

// Types a new query over the old one.
void typeQuery(SearchPanel* panel, const QString& text) {
    QTest::mouseClick(panel->queryEdit(), Qt::LeftButton);
    QTest::keyClick(panel->queryEdit(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(panel->queryEdit(), text);
}

// A double click as the mouse makes it: press, release, press and double click, release.
void doubleClick(QWidget* widget, QPoint pos) {
    QTest::mousePress(widget, Qt::LeftButton, {}, pos);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, pos);
    QTest::mousePress(widget, Qt::LeftButton, {}, pos);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, pos);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, pos);
}

}  // namespace

class TestUiAnalysisWindows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { chanttest::installQuietMessageHandler(); }
    void checkLettersRowsShowTheirPlace();
    void checkLettersFollowsTheChants();
    void searchFindsTextAcrossSyllables();
    void searchMessagesAndIndex();
    void searchMakesExcerptsOnlyForShownRows();
    void statisticsTableChartAndCsv();
    void letterBoxMarkedAsTyped();
};

void TestUiAnalysisWindows::checkLettersRowsShowTheirPlace() {
    Started s;
    loadChants(s);
    QVERIFY(chooseFromMenuBar(s, "mnuChantMenu", "mnuCheckLettersItem"));
    LetterCheckWindow* check = s.program->analysisWindows()->letterCheckWindow();
    QVERIFY(check);
    QCOMPARE(activeWindow(s), subWindowOf(check));
    QCOMPARE(check->summary(),
             QStringLiteral("Chant 1 \"Kyrie\": 11 of 12 notes lettered, 1 disagreement"));
    PlaceListView* list = check->list();
    QCOMPARE(list->model()->rowCount(), 1);
    const QStringList cells{"1 Kyrie", "7 Chri", "3", "2", "+", "h then g"};
    for (int c = 0; c < cells.size(); ++c)
        QCOMPARE(list->model()->index(0, c).data().toString(), cells[c]);
    QCOMPARE(shownPlace(s), QStringLiteral("chant 1: 1 1 1"));  // opening moved nothing

    // A double click brings the data-entry window forward, the note's symbol in the focus.
    doubleClick(list->viewport(), rowCentre(list, 0));
    QTRY_COMPARE(activeWindow(s), subWindowOf(s.form()));
    QCOMPARE(shownPlace(s), QStringLiteral("chant 1: 7 3 2"));
    QTRY_COMPARE(QApplication::focusWidget(), s.form()->notePosition(2));

    // All chants; the keyboard moves to the second row (shown behind the list), Enter
    // chooses it.
    QVERIFY(chooseFromMenuBar(s, "mnuChantMenu", "mnuCheckLettersItem"));
    QCOMPARE(activeWindow(s), subWindowOf(check));
    QTest::keyClick(list, Qt::Key_T, Qt::AltModifier);  // "Chants:"
    auto* scope = check->findChild<QComboBox*>(QStringLiteral("Scope"));
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(scope));
    QTest::keyClick(scope, Qt::Key_Down);
    QCOMPARE(check->scope(), LetterCheckWindow::Scope::AllChants);
    QCOMPARE(check->summary(),
             QStringLiteral("2 chants: 14 of 18 notes lettered, 2 disagreements"));
    QCOMPARE(list->model()->index(1, 0).data().toString(), QStringLiteral("2 Gloria"));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowCentre(list, 0));
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(shownPlace(s), QStringLiteral("chant 2: 2 1 1"));
    QCOMPARE(activeWindow(s), subWindowOf(check));  // the list stays in front
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowCentre(list, 0));
    QCOMPARE(shownPlace(s), QStringLiteral("chant 1: 7 3 2"));
    QCOMPARE(activeWindow(s), subWindowOf(check));
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    QTRY_COMPARE(activeWindow(s), subWindowOf(s.form()));
    QCOMPARE(shownPlace(s), QStringLiteral("chant 2: 2 1 1"));
    QCOMPARE(s.form()->shortNameField()->text(), QStringLiteral("Gloria"));
    // Showing places is no step of the edit history.
    QVERIFY(!s.form()->document().history().canUndo());

    // Ctrl+W closes the list.
    QVERIFY(chooseFromMenuBar(s, "mnuChantMenu", "mnuCheckLettersItem"));
    QTest::keyClick(list, Qt::Key_W, Qt::ControlModifier);
    QTRY_VERIFY(!s.program->analysisWindows()->letterCheckWindow());
    QCOMPARE(activeWindow(s), subWindowOf(s.form()));
}

// The list is checked again when the chants change, by an edit or an undo.
void TestUiAnalysisWindows::checkLettersFollowsTheChants() {
    Started s;
    loadChants(s);
    QVERIFY(chooseFromMenuBar(s, "mnuChantMenu", "mnuCheckLettersItem"));
    LetterCheckWindow* check = s.program->analysisWindows()->letterCheckWindow();
    PlaceListView* list = check->list();
    QCOMPARE(list->model()->rowCount(), 1);

    // The row's neume, the third of "Chri", deleted through the Neume menu: the
    // disagreement goes, the list stays open behind the data-entry window.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowCentre(list, 0));
    QTest::keyClick(list, Qt::Key_Return);
    QTRY_COMPARE(activeWindow(s), subWindowOf(s.form()));
    QVERIFY(chooseFromMenuBar(s, "mnuNeumeMenu", "mnuDeleteNeumeItem"));
    QCOMPARE(s.program->store.chant(1).syllable(7).neumeCount(), qint16(2));
    QTRY_COMPARE(list->model()->rowCount(), 0);
    QCOMPARE(check->summary(),
             QStringLiteral("Chant 1 \"Kyrie\": 9 of 10 notes lettered, 0 disagreements"));
    QVERIFY(chooseFromMenuBar(s, "mnuEditMenu", "mnuUndoItem"));
    QTRY_COMPARE(list->model()->rowCount(), 1);
    QCOMPARE(list->model()->index(0, 1).data().toString(), QStringLiteral("7 Chri"));
}

void TestUiAnalysisWindows::searchFindsTextAcrossSyllables() {
    Started s;
    loadChants(s);
    QVERIFY(chooseFromMenuBar(s, "mnuChantMenu", "mnuSearchItem"));
    SearchPanel* panel = s.program->analysisWindows()->searchPanel();
    QVERIFY(panel);
    QCOMPARE(activeWindow(s), subWindowOf(panel));
    QCOMPARE(QApplication::focusWidget(), panel->queryEdit());
    QTest::keyClicks(panel->queryEdit(), QStringLiteral("KYRIE"));
    QTest::keyClick(panel->queryEdit(), Qt::Key_Return);
    QCOMPARE(panel->message(), QStringLiteral("2 matches."));
    PlaceListView* results = panel->results();
    QCOMPARE(results->model()->rowCount(), 2);
    const QStringList first{"1 Kyrie", "1 Ky", "[Ky ri e] e lei"};
    const QStringList second{"2 Gloria", "4 Ký", "ri a [Ký ri e]"};
    for (int c = 0; c < 3; ++c) {
        QCOMPARE(results->model()->index(0, c).data().toString(), first[c]);
        QCOMPARE(results->model()->index(1, c).data().toString(), second[c]);
    }

    doubleClick(results->viewport(), rowCentre(results, 1));
    QTRY_COMPARE(activeWindow(s), subWindowOf(s.form()));
    QCOMPARE(shownPlace(s), QStringLiteral("chant 2: 4 1 1"));
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(s.form()->syllableText(2)));

    // Ctrl+Shift+F from the data-entry window brings the panel back; a contour search
    // starts at a note.
    QTest::keyClick(s.form()->syllableText(2), Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_COMPARE(activeWindow(s), subWindowOf(panel));
    chooseKind(panel, 2);
    QCOMPARE(panel->kind(), SearchKind::Contour);
    typeQuery(panel, QStringLiteral("+ +"));
    QTest::mouseClick(panel->findChild<QPushButton*>(QStringLiteral("SearchButton")),
                      Qt::LeftButton);
    QCOMPARE(results->model()->rowCount(), 1);
    QCOMPARE(results->model()->index(0, 2).data().toString(),
             QStringLiteral("lei son [Chri(+ +)] ste"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // from the button to the list
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(results));
    QTest::keyClick(results, Qt::Key_Return);
    QTRY_COMPARE(activeWindow(s), subWindowOf(s.form()));
    QCOMPARE(shownPlace(s), QStringLiteral("chant 1: 7 3 1"));

    // What is typed in the data-entry window is stored when the user clicks into the list.
    QLineEdit* chri = s.form()->syllableText(2);
    QCOMPARE(chri->text(), QStringLiteral("Chri"));
    QTest::mouseClick(chri, Qt::LeftButton);
    QTest::keyClick(chri, Qt::Key_End);
    QTest::keyClick(chri, Qt::Key_S);
    QTest::mouseClick(results->viewport(), Qt::LeftButton, {}, rowCentre(results, 0));
    QTRY_COMPARE(activeWindow(s), subWindowOf(panel));
    QCOMPARE(s.program->store.chant(1).syllable(7).text, QStringLiteral("Chris"));
    QTRY_COMPARE(results->model()->index(0, 2).data().toString(),
                 QStringLiteral("lei son [Chris(+ +)] ste"));
}

// A query that cannot be read says why in the panel, with no box and no old results; the
// index is built again only after the chants changed, and the results shown follow them.
void TestUiAnalysisWindows::searchMessagesAndIndex() {
    Started s;
    loadChants(s);
    QVERIFY(chooseFromMenuBar(s, "mnuChantMenu", "mnuSearchItem"));
    SearchPanel* panel = s.program->analysisWindows()->searchPanel();
    auto* transpose = panel->findChild<QCheckBox*>(QStringLiteral("Transposed"));
    QVERIFY(!transpose->isEnabled());

    QTest::keyClicks(panel->queryEdit(), QStringLiteral("ri"));
    QTest::keyClick(panel->queryEdit(), Qt::Key_Return);
    QCOMPARE(panel->resultModel().rowCount(), 4);  // "ri" three times, and in "Chri"
    QCOMPARE(panel->indexBuilds(), 1);

    chooseKind(panel, 1);
    QCOMPARE(panel->kind(), SearchKind::Neumes);
    QTest::mouseClick(panel->findChild<QPushButton*>(QStringLiteral("SearchButton")),
                      Qt::LeftButton);
    QCOMPARE(panel->message(), QStringLiteral("No neume type \"ri\" in the catalogue."));
    QCOMPARE(panel->resultModel().rowCount(), 0);
    QVERIFY(s.prompter.messages.isEmpty());

    chooseKind(panel, 3);
    QVERIFY(transpose->isEnabled());
    typeQuery(panel, QStringLiteral("gh"));
    QTest::mouseClick(transpose, Qt::LeftButton);
    QTest::keyClick(panel->queryEdit(), Qt::Key_Return);
    // A whole step up: g-h three times in chant 1, c-d and d-e in chant 2.
    QCOMPARE(panel->message(), QStringLiteral("5 matches."));
    QCOMPARE(panel->indexBuilds(), 1);

    // "ri" of chant 1 typed over in the data-entry window, then Ctrl+Shift+F: the text
    // shown is searched again in a new index.
    chooseKind(panel, 0);
    typeQuery(panel, QStringLiteral("kyrie"));
    QTest::keyClick(panel->queryEdit(), Qt::Key_Return);
    QCOMPARE(panel->resultModel().rowCount(), 2);
    QLineEdit* ri = s.form()->syllableText(2);
    QTest::mouseClick(ri, Qt::LeftButton);
    QTRY_COMPARE(activeWindow(s), subWindowOf(s.form()));
    QVERIFY(ri->hasFocus());
    QTest::keyClick(ri, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(ri, QStringLiteral("ra"));
    QTest::keyClick(ri, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_COMPARE(panel->resultModel().rowCount(), 1);
    QCOMPARE(panel->indexBuilds(), 2);
    QCOMPARE(panel->resultModel().index(0, 0).data().toString(), QStringLiteral("2 Gloria"));
}

void TestUiAnalysisWindows::searchMakesExcerptsOnlyForShownRows() {
    Started s;
    Chant chant = analysistest::chantOf(QStringLiteral("Long"), QStringLiteral("a:"),
                                        s.program->catalogue);
    chant.syllables.assign(5000, chant.syllables.front());
    s.program->store.chants = {chant};
    s.program->store.currentChant = 1;
    s.form()->showChant(1);
    QVERIFY(chooseFromMenuBar(s, "mnuChantMenu", "mnuSearchItem"));
    SearchPanel* panel = s.program->analysisWindows()->searchPanel();
    QTest::keyClicks(panel->queryEdit(), QStringLiteral("a"));
    QTest::keyClick(panel->queryEdit(), Qt::Key_Return);
    QCOMPARE(panel->resultModel().rowCount(), 5000);
    QTRY_VERIFY(panel->resultModel().excerptsMade() > 0);
    QVERIFY2(panel->resultModel().excerptsMade() < 200,
             qPrintable(QString::number(panel->resultModel().excerptsMade())));
    // Scrolling to the end makes those rows' excerpts.
    panel->results()->scrollToBottom();
    QTRY_COMPARE(panel->results()->indexAt(rowCentre(panel->results(), 4999)).row(), 4999);
    QCOMPARE(panel->resultModel().index(4999, 2).data().toString(), QStringLiteral("a a [a]"));
    QVERIFY(panel->resultModel().excerptsMade() < 400);
}

void TestUiAnalysisWindows::statisticsTableChartAndCsv() {
    Started s;
    loadChants(s);
    QVERIFY(chooseFromMenuBar(s, "mnuChantMenu", "mnuStatisticsItem"));
    StatisticsWindow* window = s.program->analysisWindows()->statisticsWindow();
    QVERIFY(window);
    QCOMPARE(window->summary(),
             QStringLiteral("Chant 1 \"Kyrie\": 8 syllables, 10 neumes, 12 notes"));
    const std::vector<StatisticsRow> rows = statisticsRows(
        chantStatistics(s.program->store.chant(1), s.program->catalogue), s.program->catalogue);
    QTableWidget* table = window->table();
    QCOMPARE(table->rowCount(), int(rows.size()));
    for (int r = 0; r < table->rowCount(); ++r) {
        QCOMPARE(table->item(r, 0)->text(), rows[size_t(r)].section);
        QCOMPARE(table->item(r, 1)->text(), rows[size_t(r)].name);
        QCOMPARE(table->item(r, 2)->text(), QString::number(rows[size_t(r)].count));
    }
    // One bar a type: punctum 7, virga 1, clivis 2; the clivis bar is twice the virga's.
    NeumeTypeChart* chart = window->chart();
    QCOMPARE(chart->bars().size(), size_t(3));
    QCOMPARE(chart->bars()[0].name, QStringLiteral("punctum"));
    QCOMPARE(chart->bars()[0].count, qint64(7));
    QCOMPARE(chart->bars()[2].count, qint64(2));
    QVERIFY(chart->barRect(0).width() > chart->barRect(2).width());
    QVERIFY(qAbs(chart->barRect(2).width() - 2 * chart->barRect(1).width()) <= 1);

    // All chants, exported under a name without extension.
    QTest::keyClick(window->table(), Qt::Key_O, Qt::AltModifier);  // "Count:"
    auto* scope = window->findChild<QComboBox*>(QStringLiteral("Scope"));
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(scope));
    QTest::keyClick(scope, Qt::Key_Down);
    QCOMPARE(window->summary(), QStringLiteral("All chants: 14 syllables, 16 neumes, 18 notes"));
    s.prompter.dialog().filter = chantFileFilter();
    s.prompter.dialog().fileName = s.path(QStringLiteral("chants/advent.cht"));
    const QString chosen = s.path(QStringLiteral("chants/counts"));
    s.prompter.savePaths.enqueue(chosen);
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("ExportCsv")),
                      Qt::LeftButton);
    QCOMPARE(s.prompter.log, QStringList{"save"});
    QFile csv(chosen + QStringLiteral(".csv"));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    QCOMPARE(csv.readAll(),
             statisticsCsv(statisticsRows(collectionStatistics(s.program->store,
                                                               s.program->catalogue),
                                          s.program->catalogue)));
    // The chant files' dialog settings are as they were.
    QCOMPARE(s.prompter.dialog().filter, chantFileFilter());
    QCOMPARE(s.prompter.dialog().fileName, s.path(QStringLiteral("chants/advent.cht")));

    // A cancelled dialog writes nothing; a folder that is not there says so.
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("ExportCsv")),
                      Qt::LeftButton);
    QVERIFY(s.prompter.messages.isEmpty());
    s.prompter.savePaths.enqueue(s.path(QStringLiteral("missing/counts.csv")));
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("ExportCsv")),
                      Qt::LeftButton);
    QCOMPARE(s.prompter.messages.size(), 1);
    QVERIFY(s.prompter.messages[0].startsWith(
        QStringLiteral("The statistics could not be saved.\n") +
        s.path(QStringLiteral("missing/counts.csv")) + QStringLiteral(": cannot be written")));
}

void TestUiAnalysisWindows::letterBoxMarkedAsTyped() {
    Started s;
    loadChants(s);
    QTest::mouseClick(s.form()->findChild<QPushButton*>(QStringLiteral("EnterNotes")),
                      Qt::LeftButton);
    NoteEntryWindow* page = s.program->noteEntry()->window();
    QVERIFY(page);
    const auto boxAt = [page](int syllable, int neume, int note) -> LetterBox* {
        for (LetterBox* box : page->letterBoxes()) {
            const PageLetterBox& p = box->place();
            if (p.syllable == syllable && p.neume == neume && p.note == note)
                return box;
        }
        return nullptr;
    };
    const auto marked = [](LetterBox* box) {
        return box->palette().color(QPalette::Base) == disagreeingLetterColour();
    };
    QCOMPARE(page->letterBoxes().size(), size_t(12));
    for (LetterBox* box : page->letterBoxes())
        QCOMPARE(marked(box), box == boxAt(7, 3, 2));
    QLabel* count = page->letterCountLabel();
    QVERIFY(count->isVisible());
    QCOMPARE(count->text(), QStringLiteral("11 of 12 notes lettered"));

    // "ste" ("-" after g): h is marked as soon as it is typed, before it is stored.
    LetterBox* ste = boxAt(8, 1, 1);
    QTest::mouseClick(ste, Qt::LeftButton);
    QTRY_VERIFY(ste->hasFocus());
    QTest::keyClick(ste, Qt::Key_H);
    QCOMPARE(ste->text(), QStringLiteral("h"));
    QCOMPARE(noteAt(s.program->store.chant(1), {8, 1, 1}).mark, qint16(0));
    QVERIFY(marked(ste));
    QCOMPARE(ste->toolTip(), QStringLiteral("\"-\" but g then h"));
    QCOMPARE(count->text(), QStringLiteral("12 of 12 notes lettered"));
    QTest::keyClick(ste, Qt::Key_E);
    QVERIFY(!marked(ste));
    QCOMPARE(ste->toolTip(), QString());

    // The letter before "Chri"'s last note changed from h to e: e then g is up, as "+" wants.
    LetterBox* before = boxAt(7, 3, 1);
    QTest::mouseClick(before, Qt::LeftButton);
    QTRY_VERIFY(before->hasFocus());
    QCOMPARE(noteAt(s.program->store.chant(1), {8, 1, 1}).mark, qint16('e'));  // stored
    QTest::keyClick(before, Qt::Key_E);
    QVERIFY(!marked(boxAt(7, 3, 2)));
    QVERIFY(marked(before));  // "+" after g
}

}  // namespace test_ui_analysis_windows

QTEST_MAIN(test_ui_analysis_windows::TestUiAnalysisWindows)
#include "test_ui_analysis_windows.moc"

// What a new user does in the first hour, in the started program: Undo and Redo leave the
// keyboard where it was, the unsaved mark stays while child windows close, typing into an
// open relative-position or length list chooses exactly what was typed, File > New.
#include "support/quiet_messages.h"
#include "support/support.h"
#include "entry/ui/data_entry_window.h"
#include "entry/ui/entry_line_field.h"
#include "app/facsimile_windows.h"
#include "facsimile/ui/facsimile_window.h"
#include "details/ui/object_names.h"
#include "model/nabc_kept_text.h"
#include "program_fixture.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QDockWidget>
#include <QToolBar>
#include <QToolButton>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace test_ui_first_steps {

using namespace chant;
using namespace chanttest;

namespace {

QStringList textsOf(const Chant& chant) {
    QStringList texts;
    for (const Syllable& s : chant.syllables)
        texts << s.text;
    return texts;
}

QDockWidget* facsimileDock(Started& s) {
    FacsimileWindow* window = s.program->facsimileWindows()->window();
    return window ? qobject_cast<QDockWidget*>(window->parentWidget()) : nullptr;
}

// A line typed into the field that has the keyboard, then Enter.
void enterLine(const QString& line) {
    type(line);
    press(Qt::Key_Return);
}

}  // namespace

class TestUiFirstSteps : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { installQuietMessageHandler(); }
    void undoAfterTheEntryLineKeepsTheKeyboardThere_data();
    void undoAfterTheEntryLineKeepsTheKeyboardThere();
    void undoInAFieldShowsWhatItTookBack();
    void theUnsavedMarkStaysWhenChildWindowsClose_data();
    void theUnsavedMarkStaysWhenChildWindowsClose();
    void typingIntoAnOpenListChoosesExactly_data();
    void typingIntoAnOpenListChoosesExactly();
    void fileNewMakesAnEmptyCollection_data();
    void fileNewMakesAnEmptyCollection();
    void theEntryLineSaysWhereAndCtrlEndGoesToTheEnd();
    void findListsTheChantsThatMatch();
    void withoutAChantTheColumnsShowNothing();
    void neumeDetailsNamesEveryRowAndReadsKeptNabc();
    void checkLettersAndSearchOpenBesideTheColumns();
    void withTheFacsimileOpenAClickedSyllableIsSelected();
    void theFacsimileStandsBesideTheColumns();
};

// Ctrl+E, a line, Enter, Ctrl+Z (or Edit > Undo with the mouse): the next line typed is a
// syllable again, not the chant's name. Redo too leaves the keyboard in the line.
void TestUiFirstSteps::undoAfterTheEntryLineKeepsTheKeyboardThere_data() {
    QTest::addColumn<bool>("withMouse");
    QTest::newRow("Ctrl+Z and Ctrl+Y") << false;
    QTest::newRow("Edit > Undo and Redo") << true;
}

void TestUiFirstSteps::undoAfterTheEntryLineKeepsTheKeyboardThere() {
    QFETCH(bool, withMouse);
    Started s({chantOf(1, QStringLiteral("Factus"))});
    DataEntryWindow* form = s.form();
    const QString fullName = s.chants().chant(1).fullName;
    QTest::mouseClick(form->syllableText(1), Qt::LeftButton);
    press(Qt::Key_E, Qt::ControlModifier);
    QTRY_COMPARE(focused(), static_cast<QWidget*>(form->entryLine()));
    enterLine(QStringLiteral("tus vi:k"));
    QCOMPARE(textsOf(s.chants().chant(1)), (QStringList{"s1", "tus"}));

    if (withMouse)
        QVERIFY(chooseWithMouse(s.frame(), QStringLiteral("Edit"), QStringLiteral("Undo Entry line")));
    else
        press(Qt::Key_Z, Qt::ControlModifier);
    QTRY_COMPARE(textsOf(s.chants().chant(1)), (QStringList{"s1"}));
    QTRY_COMPARE(focused(), static_cast<QWidget*>(form->entryLine()));

    if (withMouse)
        QVERIFY(chooseWithMouse(s.frame(), QStringLiteral("Edit"), QStringLiteral("Redo Entry line")));
    else
        press(Qt::Key_Y, Qt::ControlModifier);
    QTRY_COMPARE(textsOf(s.chants().chant(1)), (QStringList{"s1", "tus"}));
    QTRY_COMPARE(focused(), static_cast<QWidget*>(form->entryLine()));

    press(Qt::Key_Z, Qt::ControlModifier);
    QTRY_COMPARE(textsOf(s.chants().chant(1)), (QStringList{"s1"}));
    enterLine(QStringLiteral("pa vi:l"));
    QCOMPARE(textsOf(s.chants().chant(1)), (QStringList{"s1", "pa"}));
    QCOMPARE(s.chants().chant(1).fullName, fullName);
    QCOMPARE(form->fullNameField()->text(), fullName);
}

// The keyboard in a syllable's text: Undo takes back the text typed there, the field shows
// the text it had, and typing goes on in that field.
void TestUiFirstSteps::undoInAFieldShowsWhatItTookBack() {
    Started s({chantOf(2)});
    DataEntryWindow* form = s.form();
    typeInto(form->syllableText(2), QStringLiteral("ri"));
    press(Qt::Key_Tab, Qt::ShiftModifier);  // stored on leaving
    QTRY_COMPARE(s.chants().chant(1).syllable(2).text, QStringLiteral("ri"));
    QTest::mouseClick(form->syllableText(2), Qt::LeftButton);
    QTRY_COMPARE(focused(), static_cast<QWidget*>(form->syllableText(2)));
    QVERIFY(chooseWithMouse(s.frame(), QStringLiteral("Edit"), QStringLiteral("Undo Typing")));
    QTRY_COMPARE(s.chants().chant(1).syllable(2).text, QStringLiteral("s2"));
    QCOMPARE(form->syllableText(2)->text(), QStringLiteral("s2"));
    QTRY_COMPARE(focused(), static_cast<QWidget*>(form->syllableText(2)));
}

// An edit, then a child window opened and closed (Ctrl+W or its close button): the title
// still marks the unsaved changes.
void TestUiFirstSteps::theUnsavedMarkStaysWhenChildWindowsClose_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("byKey");
    for (const QString& window : {QStringLiteral("Facsimile"), QStringLiteral("Display Neumes"),
                                  QStringLiteral("Help")}) {
        QTest::newRow(qPrintable(window + QStringLiteral(", Ctrl+W"))) << window << true;
        QTest::newRow(qPrintable(window + QStringLiteral(", close button"))) << window << false;
    }
}

void TestUiFirstSteps::theUnsavedMarkStaysWhenChildWindowsClose() {
    QFETCH(QString, window);
    QFETCH(bool, byKey);
    Started s({chantOf(2)});
    typeInto(s.form()->syllableText(1), QStringLiteral("Pu"));
    press(Qt::Key_Tab);
    QTRY_VERIFY(s.frame()->isWindowModified());

    QWidget* opened = nullptr;
    if (window == QLatin1String("Facsimile")) {
        QVERIFY(chooseWithMouse(s.frame(), QStringLiteral("Chant"), QStringLiteral("Facsimile")));
        QTRY_VERIFY(facsimileDock(s) && facsimileDock(s)->isVisible());
        opened = facsimileDock(s);
        QTRY_VERIFY(opened->isAncestorOf(focused()));
    } else if (window == QLatin1String("Display Neumes")) {
        QTest::mouseClick(s.form()->findChild<QPushButton*>(QStringLiteral("displayy")),
                          Qt::LeftButton);
    } else {
        press(Qt::Key_F1);
        QTRY_VERIFY(s.frame()->helpWindow() && s.frame()->helpWindow()->isVisible());
        opened = s.frame()->helpWindow();
    }
    if (!opened) {
        QTRY_VERIFY(s.frame()->mdiArea()->activeSubWindow() &&
                    s.frame()->mdiArea()->activeSubWindow()->widget() != s.form());
        opened = s.frame()->mdiArea()->activeSubWindow();
    }
    QVERIFY(s.frame()->isWindowModified());
    QPointer<QWidget> gone = opened;
    if (byKey) {
        QTRY_VERIFY(opened->isActiveWindow());
        if (QWidget* inside = focused())
            QVERIFY(inside == opened || opened->isAncestorOf(inside));
        press(Qt::Key_W, Qt::ControlModifier);
    } else {
        opened->close();  // what its close button does
    }
    QTRY_VERIFY(!gone || !gone->isVisible());
    QVERIFY(s.frame()->isWindowModified());
    QVERIFY(s.frame()->windowTitle().contains(QStringLiteral("[*]")));
    // Saved, the mark goes. (The help is a window of its own: the frame comes back.)
    s.frame()->activateWindow();
    QTRY_VERIFY(s.frame()->isActiveWindow());
    s.prompter.savePaths.enqueue(s.path(QStringLiteral("chants/saved.cht")));
    press(Qt::Key_S, Qt::ControlModifier);
    QTRY_VERIFY(!s.frame()->isWindowModified());
}

// The list of a relative-position or length box opened with the mouse: what is typed there
// is what is chosen with Enter ("+" is "+", not the "++" after it).
void TestUiFirstSteps::typingIntoAnOpenListChoosesExactly_data() {
    QTest::addColumn<bool>("length");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("+") << false << "+" << "+";
    QTest::newRow("-") << false << "-" << "-";
    QTest::newRow("++") << false << "++" << "++";
    QTest::newRow(".5-") << false << ".5-" << ".5-";
    QTest::newRow("l") << true << "l" << "Long";
    QTest::newRow("n") << true << "n" << "Normal";
}

void TestUiFirstSteps::typingIntoAnOpenListChoosesExactly() {
    QFETCH(bool, length);
    QFETCH(QString, typed);
    QFETCH(QString, chosen);
    Chant chant = chantWithTypes(QStringLiteral("Puer"), {{2}});
    Note& note = chant.syllable(1).neume(1).note(1);
    note.relPos = RelPos::Up;  // "+": the list's own search starts after it
    note.length = NoteLength::Short;
    Started s({chant});
    DataEntryWindow* form = s.form();
    QComboBox* box = length ? form->noteLength(1) : form->notePosition(1);
    QTRY_VERIFY(box->isEnabled());
    QTest::mouseClick(box, Qt::LeftButton);
    QAbstractItemView* list = box->view();
    QTRY_VERIFY(list->isVisible());
    for (const QChar c : typed)
        QTest::keyClicks(list, QString(c));
    QTest::keyClick(list, Qt::Key_Return);
    QTRY_VERIFY(!list->isVisible());
    const Note& stored = s.chants().chant(1).syllable(1).neume(1).note(1);
    if (length)
        QCOMPARE(lengthWord(stored.length), chosen);
    else
        QCOMPARE(relPosSymbol(stored.relPos), chosen);
    QCOMPARE(box->currentText(), chosen);
}

// File > New with the mouse or Ctrl+N: one blank chant, no file name, the keyboard in its
// full name; with unsaved changes first the question (Cancel keeps everything).
void TestUiFirstSteps::fileNewMakesAnEmptyCollection_data() {
    QTest::addColumn<bool>("withMouse");
    QTest::addColumn<bool>("edited");
    QTest::addColumn<int>("answer");
    QTest::newRow("Ctrl+N, nothing unsaved") << false << false << int(Answer::Ok);
    QTest::newRow("File > New, unsaved, No") << true << true << int(Answer::No);
    QTest::newRow("Ctrl+N, unsaved, Cancel") << false << true << int(Answer::Cancel);
}

void TestUiFirstSteps::fileNewMakesAnEmptyCollection() {
    QFETCH(bool, withMouse);
    QFETCH(bool, edited);
    QFETCH(int, answer);
    Started s({chantOf(2, QStringLiteral("Puer")), chantOf(3, QStringLiteral("Viderunt"))});
    QCOMPARE(s.frame()->windowTitle(), QStringLiteral("start.cht[*] - Chant data entry"));
    if (edited) {
        typeInto(s.form()->syllableText(1), QStringLiteral("Pu"));
        press(Qt::Key_Tab);
        QTRY_VERIFY(s.frame()->isWindowModified());
        s.prompter.answers.enqueue(Answer(answer));
    } else {
        QTest::mouseClick(s.form()->syllableText(1), Qt::LeftButton);
    }
    const int asked = s.prompter.messages.size();
    if (withMouse)
        QVERIFY(chooseWithMouse(s.frame(), QStringLiteral("File"), QStringLiteral("New")));
    else
        press(Qt::Key_N, Qt::ControlModifier);
    if (edited) {
        QTRY_COMPARE(s.prompter.messages.size(), asked + 1);
        QCOMPARE(s.prompter.messages.last(), QStringLiteral("Do you want to save these chants first?"));
    } else {
        QTRY_COMPARE(s.chants().chantCount(), qint16(1));
        QCOMPARE(s.prompter.messages.size(), asked);
    }
    if (Answer(answer) == Answer::Cancel) {
        QCOMPARE(s.chants().chantCount(), qint16(2));
        QCOMPARE(s.chants().chant(1).syllable(1).text, QStringLiteral("Pu"));
        QVERIFY(s.frame()->isWindowModified());
        return;
    }
    QTRY_COMPARE(s.chants().chantCount(), qint16(1));
    QCOMPARE(s.chants().chant(1).fullName, QString());
    QCOMPARE(int(s.chants().chant(1).syllableCount()), int(blankChant().syllableCount()));
    for (const Syllable& syllable : s.chants().chant(1).syllables)
        QCOMPARE(syllable.text, QString());
    QCOMPARE(s.frame()->windowTitle(), QStringLiteral("Chant data entry[*]"));
    QVERIFY(!s.frame()->isWindowModified());
    QTRY_COMPARE(focused(), static_cast<QWidget*>(s.form()->fullNameField()));
    QCOMPARE(s.form()->fullNameField()->text(), QString());
    // Nothing to take back into the chants given up.
    QVERIFY(!s.program->document.history().canUndo());
    // The new chant is worked on as any other, and Save asks for a file.
    type(QStringLiteral("Dominus dixit"));
    s.prompter.savePaths.enqueue(s.path(QStringLiteral("chants/new.cht")));
    press(Qt::Key_S, Qt::ControlModifier);
    QTRY_VERIFY(QFile::exists(s.path(QStringLiteral("chants/new.cht"))));
    QCOMPARE(s.chants().chant(1).fullName, QStringLiteral("Dominus dixit"));
    QCOMPARE(s.frame()->windowTitle(), QStringLiteral("new.cht[*] - Chant data entry"));
}

// A file opened again: the line says where its next syllable goes; Ctrl+End selects the
// last syllable (from the entry line too), and the lines typed then go on at the end.
void TestUiFirstSteps::theEntryLineSaysWhereAndCtrlEndGoesToTheEnd() {
    Started s({chantOf(20, QStringLiteral("Factus"))});
    DataEntryWindow* form = s.form();
    QLabel* place = form->entryLinePlace();
    QTest::mouseClick(form->syllableText(1), Qt::LeftButton);
    press(Qt::Key_E, Qt::ControlModifier);
    QTRY_COMPARE(focused(), static_cast<QWidget*>(form->entryLine()));
    QCOMPARE(place->text(), QStringLiteral("after syllable 1 “s1”"));
    QVERIFY(place->isVisible());

    press(Qt::Key_End, Qt::ControlModifier);
    QTRY_COMPARE(s.program->document.columns().selectedSyllable(), qint16(20));
    QCOMPARE(place->text(), QStringLiteral("after syllable 20 “s20”"));
    QCOMPARE(focused(), static_cast<QWidget*>(
                            form->syllableText(s.program->document.columns().syllableSlot)));
    QCOMPARE(focused()->property("text").toString(), QStringLiteral("s20"));

    press(Qt::Key_E, Qt::ControlModifier);
    QTRY_COMPARE(focused(), static_cast<QWidget*>(form->entryLine()));
    enterLine(QStringLiteral("est vi"));
    QCOMPARE(s.chants().chant(1).syllableCount(), qint16(21));
    QCOMPARE(s.chants().chant(1).syllable(21).text, QStringLiteral("est"));
    QCOMPARE(place->text(), QStringLiteral("after syllable 21 “est”"));
    // Ctrl+End from the entry line itself, after selecting an earlier syllable.
    QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("Syllable(1)")),
                      Qt::LeftButton);
    QTRY_VERIFY(s.program->document.columns().selectedSyllable() < 21);
    QCOMPARE(place->text(), QStringLiteral("after syllable %1 “s%1”")
                                .arg(s.program->document.columns().selectedSyllable()));
    press(Qt::Key_E, Qt::ControlModifier);
    QTRY_COMPARE(focused(), static_cast<QWidget*>(form->entryLine()));
    press(Qt::Key_End, Qt::ControlModifier);
    QTRY_COMPARE(place->text(), QStringLiteral("after syllable 21 “est”"));
    // The menu item says so too.
    QVERIFY(chooseWithMouse(s.frame(), QStringLiteral("Syllable"), QStringLiteral("Select Last")));
    QTRY_COMPARE(s.program->document.columns().selectedSyllable(), qint16(21));
}

// Chant > Find (Ctrl+F) with a part of a name in other letters: the chants that hold it are
// listed, and the one chosen is shown.
void TestUiFirstSteps::findListsTheChantsThatMatch() {
    Chant kyrie = chantOf(2, QStringLiteral("Kyrie IV"));
    kyrie.fullName = QStringLiteral("Kyrie Cunctipotens genitor");
    Chant gloria = chantOf(2, QStringLiteral("Gloria"));
    Chant kyrie2 = chantOf(3, QStringLiteral("Ky XI"));
    kyrie2.fullName = QStringLiteral("Kyrie Orbis factor");
    Started s({kyrie, gloria, kyrie2});
    QTest::mouseClick(s.form()->syllableText(1), Qt::LeftButton);
    s.prompter.inputs.enqueue(QStringLiteral("KYRIE"));
    s.prompter.itemChoices.enqueue(1);
    press(Qt::Key_F, Qt::ControlModifier);
    QTRY_COMPARE(s.prompter.itemLists.size(), 1);
    QCOMPARE(s.prompter.itemLists.first(),
             (QStringList{QStringLiteral("1  Kyrie IV \u2014 Kyrie Cunctipotens genitor"),
                          QStringLiteral("3  Ky XI \u2014 Kyrie Orbis factor")}));
    QTRY_COMPARE(s.chants().currentChant, qint16(3));
    QCOMPARE(s.form()->fullNameField()->text(), QStringLiteral("Kyrie Orbis factor"));
    // One match goes straight to it.
    s.prompter.inputs.enqueue(QStringLiteral("glo"));
    QVERIFY(chooseWithMouse(s.frame(), QStringLiteral("Chant"), QStringLiteral("Find")));
    QTRY_COMPARE(s.chants().currentChant, qint16(2));
    QCOMPARE(s.prompter.itemLists.size(), 1);
}

// The program started without a file: the neume columns' detail texts are empty.
void TestUiFirstSteps::withoutAChantTheColumnsShowNothing() {
    Started s;
    for (int k = 1; k <= DataEntryWindow::kColumnCount; ++k) {
        auto* details = s.form()->findChild<QLabel*>(QStringLiteral("Label6(%1)").arg(k));
        QVERIFY(details);
        QCOMPARE(details->text(), QString());
    }
    QCOMPARE(s.form()->entryLinePlace()->text(), QString());
}

// Neume Details opened on a neume imported with NABC: every row of marks is named, each
// interval code says what it does, and the kept NABC reads as NABC and stays as it was.
void TestUiFirstSteps::neumeDetailsNamesEveryRowAndReadsKeptNabc() {
    namespace dd = objectname::detailsdialog;
    Chant chant = chantWithTypes(QStringLiteral("Factus"), {{2}});
    Neume& neume = chant.syllable(1).neume(1);
    neume.intervalKind = kNabcKeptIntervalKind;
    neume.intervals = QStringLiteral("nabc:talsi8");
    Started s({chant});
    QTest::mouseClick(s.form()->findChild<QPushButton*>(QStringLiteral("Neume(1)")),
                      Qt::LeftButton);
    QPushButton* details = s.form()->findChild<QPushButton*>(QStringLiteral("Detail(1)"));
    QTRY_VERIFY(details->isEnabled());

    QStringList rowLabels;
    QString interval;
    bool readOnly = false;
    QString tip;
    QTimer poll;
    poll.setInterval(20);
    connect(&poll, &QTimer::timeout, &poll, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog->objectName() != QLatin1String(dd::kDialog))
            return;
        poll.stop();
        for (const char* name : dd::kMarkRowLabels)
            rowLabels << dialog->findChild<QLabel*>(QLatin1String(name))->text();
        auto* other = dialog->findChild<QLineEdit*>(QLatin1String(dd::kOtherInterval));
        interval = other->text();
        readOnly = other->isReadOnly();
        auto* codes = dialog->findChild<QListWidget*>(dd::intervalList(2));
        tip = codes->findItems(QStringLiteral("iv"), Qt::MatchExactly).first()->toolTip();
        QTest::mouseClick(dialog->findChild<QPushButton*>(QLatin1String(dd::kOk)),
                          Qt::LeftButton);
    });
    poll.start();
    QTest::mouseClick(details, Qt::LeftButton);
    QTRY_VERIFY(!poll.isActive());
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(rowLabels, (QStringList{"c", "t", "epi", "long", "none"}));
    QCOMPARE(interval, QStringLiteral("NABC: ta lsi8, kept from the import"));
    QVERIFY(readOnly);
    QCOMPARE(tip, QStringLiteral("iv: the note is a leap lower than the one before (--)"));
    // OK kept the NABC as the import wrote it.
    const Neume& kept = s.chants().chant(1).syllable(1).neume(1);
    QCOMPARE(kept.intervals, QStringLiteral("nabc:talsi8"));
    QCOMPARE(kept.intervalKind, kNabcKeptIntervalKind);
}

// Check Letters (Ctrl+L) and Search (Ctrl+Shift+F): neither covers the other, nor, where
// the screen has room, the data-entry window's columns.
void TestUiFirstSteps::checkLettersAndSearchOpenBesideTheColumns() {
    Started s({chantOf(3)});
    QTest::mouseClick(s.form()->syllableText(1), Qt::LeftButton);
    QMdiArea* area = s.frame()->mdiArea();
    press(Qt::Key_L, Qt::ControlModifier);
    QTRY_VERIFY(area->activeSubWindow() && area->activeSubWindow()->widget() != s.form());
    QMdiSubWindow* check = area->activeSubWindow();
    QTest::mouseClick(s.form()->syllableText(1), Qt::LeftButton);  // back to the columns
    QTRY_COMPARE(area->activeSubWindow()->widget(), static_cast<QWidget*>(s.form()));
    press(Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_VERIFY(area->activeSubWindow() && area->activeSubWindow() != check &&
                area->activeSubWindow()->widget() != s.form());
    QMdiSubWindow* search = area->activeSubWindow();
    QVERIFY2(!check->geometry().intersects(search->geometry()),
             qPrintable(QStringLiteral("Check Letters at %1,%2 %3x%4, Search at %5,%6 %7x%8")
                            .arg(check->x()).arg(check->y()).arg(check->width()).arg(check->height())
                            .arg(search->x()).arg(search->y()).arg(search->width())
                            .arg(search->height())));
    QWidget* viewport = area->viewport();
    QWidget* last = s.form()->noteLength(DataEntryWindow::kColumnCount);
    const int columnsEnd = last->mapTo(viewport, QPoint(last->width(), 0)).x();
    if (!s.frame()->isMaximized()) {
        QVERIFY(check->x() >= columnsEnd);
        QVERIFY(search->x() >= columnsEnd);
    }
}

// The facsimile open: a click into a syllable's text selects that syllable (its number
// turns magenta), and the text typed there is still stored.
void TestUiFirstSteps::withTheFacsimileOpenAClickedSyllableIsSelected() {
    Started s({chantOf(4)});
    QTest::mouseClick(s.form()->syllableText(1), Qt::LeftButton);
    QVERIFY(chooseWithMouse(s.frame(), QStringLiteral("Chant"), QStringLiteral("Facsimile")));
    QTRY_VERIFY(facsimileDock(s) && facsimileDock(s)->isVisible());
    QCOMPARE(s.program->document.columns().selectedSyllable(), qint16(1));
    typeInto(s.form()->syllableText(3), QStringLiteral("tus"));
    QTRY_COMPARE(s.program->document.columns().selectedSyllable(), qint16(3));
    QCOMPARE(focused(), static_cast<QWidget*>(s.form()->syllableText(3)));
    press(Qt::Key_Tab);
    QTRY_COMPARE(s.chants().chant(1).syllable(3).text, QStringLiteral("tus"));
}

// Chant > Facsimile: the page stands beside the data-entry window, not over it, with every
// action of its tool bar in sight; moved and sized, it opens there again, also in the
// next session.
void TestUiFirstSteps::theFacsimileStandsBesideTheColumns() {
    QTemporaryDir home;
    const QString data = home.filePath(QStringLiteral("data"));
    int keptWidth = 0;
    {
        Started s(Catalogue::Small, data);
        QTest::mouseClick(s.frame(), Qt::LeftButton);
        press(Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_VERIFY(facsimileDock(s) && facsimileDock(s)->isVisible());
        QDockWidget* dock = facsimileDock(s);
        QCOMPARE(s.frame()->dockWidgetArea(dock), Qt::RightDockWidgetArea);
        QTRY_VERIFY(dock->width() > 100);
        // Beside the area that holds the data-entry window, in the frame.
        const QRect area(s.frame()->mdiArea()->mapTo(s.frame(), QPoint(0, 0)),
                         s.frame()->mdiArea()->size());
        QVERIFY(!area.intersects(dock->geometry()));
        QVERIFY(!dock->isFloating());
        // Every action of the tool bar has its button in sight: none waits behind "»".
        const QList<QToolBar*> bars = dock->findChildren<QToolBar*>();
        QVERIFY(!bars.isEmpty());
        int actions = 0;
        for (QToolBar* tools : bars) {
            for (QAction* action : tools->actions()) {
                if (action->isSeparator() || !action->isVisible())
                    continue;
                ++actions;
                QWidget* button = tools->widgetForAction(action);
                QVERIFY2(button && button->isVisible(), qPrintable(action->text()));
                QVERIFY2(tools->rect().contains(button->geometry()), qPrintable(action->text()));
            }
        }
        QCOMPARE(actions, 9);
        // Made narrower by the user and closed with Ctrl+W: opened again that wide.
        const int before = dock->width();
        s.frame()->resizeDocks({dock}, {before - 60}, Qt::Horizontal);
        QTRY_VERIFY(dock->width() < before);
        keptWidth = dock->width();
        QPointer<QDockWidget> gone = dock;
        press(Qt::Key_W, Qt::ControlModifier);
        QTRY_VERIFY(!gone);
        press(Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_VERIFY(facsimileDock(s) && facsimileDock(s)->isVisible());
        QTRY_COMPARE(facsimileDock(s)->width(), keptWidth);
    }
    Started again(Catalogue::Small, data);
    QTest::mouseClick(again.frame(), Qt::LeftButton);
    press(Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_VERIFY(facsimileDock(again) && facsimileDock(again)->isVisible());
    QTRY_COMPARE(facsimileDock(again)->width(), keptWidth);
}

}  // namespace test_ui_first_steps

QTEST_MAIN(test_ui_first_steps::TestUiFirstSteps)
#include "test_ui_first_steps.moc"

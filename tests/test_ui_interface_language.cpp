// The program started on a German system (its CTest test runs with LANG=de_DE.UTF-8): the
// menu bar, its menus, the windows opened from it, the captions of the data-entry window,
// the Edit menu's undo step and Qt's own texts are German, and every menu's underlined
// letters still tell its items apart.
#include "analysis/ui/statistics_window.h"
#include "app/analysis_windows.h"
#include "entry/ui/data_entry_window.h"
#include "program_fixture.h"
#include "support/quiet_messages.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace test_ui_interface_language {

using namespace chant;
using chanttest::Started;

namespace {

// The underlined letter of a caption ("Ö&ffnen..." gives 'f'); null without one.
QChar mnemonic(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != QLatin1Char('&'))
            continue;
        if (caption.at(i + 1) != QLatin1Char('&'))
            return caption.at(i + 1).toLower();
        ++i;  // "&&" is an ampersand
    }
    return {};
}

// The first duplicated underlined letter among `actions`, as "&Hinzufügen / &Hilfe";
// empty when all differ.
QString clash(const QList<QAction*>& actions) {
    QHash<QChar, QString> seen;
    for (QAction* a : actions) {
        if (a->isSeparator() || !a->isVisible())
            continue;
        const QChar letter = mnemonic(a->text());
        if (letter.isNull())
            continue;
        if (seen.contains(letter))
            return seen.value(letter) + QStringLiteral(" / ") + a->text();
        seen.insert(letter, a->text());
    }
    return {};
}

// The texts of the context menu a right click into `field` opens; the menu is closed again.
QStringList contextMenuTexts(QWidget* field) {
    QStringList texts;
    bool seen = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction* a : menu->actions())
            if (!a->isSeparator())
                texts << a->text().section(QLatin1Char('\t'), 0, 0);  // without its keys
        seen = true;
        menu->close();
    });
    poll.start();
    // A right click; the window system then asks the field for its context menu, a step
    // that QTest's click leaves out.
    const QPoint at(field->width() / 2, field->height() / 2);
    QTest::mouseClick(field, Qt::RightButton, {}, at);
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, field->mapToGlobal(at));
    QApplication::sendEvent(field, &request);
    if (!QTest::qWaitFor([&] { return seen; }, 3000))
        qWarning("no context menu opened");
    return texts;
}

}  // namespace

class TestUiInterfaceLanguage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { chanttest::installQuietMessageHandler(); }
    void menuBarInGerman_data();
    void menuBarInGerman();
    void menuItemsInGerman_data();
    void menuItemsInGerman();
    void underlinedLettersDiffer();
    void captionsInGerman_data();
    void captionsInGerman();
    void statisticsOpenedWithGermanKeys();
    void lengthsShownInGermanStoredInEnglish();
    void checkLettersSummaryFits();
    void undoStepNamedInGerman();
    void questionsInGerman_data();
    void questionsInGerman();
    void qtOwnTextsInGerman();
    void fileDialogsInGerman_data();
    void fileDialogsInGerman();
    void fileMessagesInGerman();
};

void TestUiInterfaceLanguage::menuBarInGerman_data() {
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("caption");
    QTest::newRow("File") << "mnuFileMenu" << "&Datei";
    QTest::newRow("Edit") << "mnuEditMenu" << "&Bearbeiten";
    QTest::newRow("Chant") << "mnuChantMenu" << "&Gesang";
    QTest::newRow("Syllable") << "mnuSyllableMenu" << "&Silbe";
    QTest::newRow("Neume") << "mnuNeumeMenu" << "&Neume";
    QTest::newRow("Note") << "mnuNoteMenu" << "N&ote";
    QTest::newRow("Window") << "MnuWindow" << "&Fenster";
    QTest::newRow("Help") << "MnuHelp" << "&Hilfe";
}

void TestUiInterfaceLanguage::menuBarInGerman() {
    QFETCH(QString, object);
    QFETCH(QString, caption);
    Started s;
    QAction* entry = nullptr;
    for (QAction* a : s.frame()->menuBar()->actions())
        if (a->objectName() == object)
            entry = a;
    QVERIFY2(entry, qPrintable(object));
    QCOMPARE(entry->text(), caption);
}

void TestUiInterfaceLanguage::menuItemsInGerman_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Open") << "Datei" << "mnuOpenItem" << "Ö&ffnen...";
    QTest::newRow("Save As") << "Datei" << "MnuSaveAs" << "Speichern &unter...";
    QTest::newRow("Import GABC") << "Datei" << "mnuImportGabcItem" << "GABC &importieren...";
    QTest::newRow("Export") << "Datei" << "mnuExportMenu" << "&Exportieren";
    QTest::newRow("Exit") << "Datei" << "mnuExitItem" << "&Beenden";
    QTest::newRow("Entry line") << "Bearbeiten" << "mnuEntryLineItem" << "&Eingabezeile";
    QTest::newRow("Check Letters") << "Gesang" << "mnuCheckLettersItem"
                                   << "Ton&buchstaben prüfen";
    QTest::newRow("Insert syllable") << "Silbe" << "mnuInsertSyllableItem" << "&Davor einfügen";
    QTest::newRow("Close Window") << "Fenster" << "MnuCloseWindow" << "Fenster &schließen";
    QTest::newRow("New") << "Datei" << "mnuNewItem" << "Neue Samm&lung";
    QTest::newRow("Select Last") << "Silbe" << "mnuLastSyllableItem" << "Letzte aus&wählen";
}

// Each menu opened from the menu bar with the mouse, by its German caption.
void TestUiInterfaceLanguage::menuItemsInGerman() {
    QFETCH(QString, menu);
    QFETCH(QString, object);
    QFETCH(QString, caption);
    Started s;
    QAction* entry = chanttest::menuBarEntry(s.frame(), menu);
    QVERIFY2(entry && entry->menu(), qPrintable(menu));
    QMenuBar* bar = s.frame()->menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(entry).center());
    QMenu* popup = entry->menu();
    QVERIFY(QTest::qWaitFor([popup] { return popup->isVisible(); }, 2000));
    QStringList shown;
    QString found;
    for (QAction* a : popup->actions()) {
        shown << a->text();
        if (a->objectName() == object)
            found = a->text();
    }
    popup->close();
    QVERIFY2(!found.isEmpty(), qPrintable(shown.join(QStringLiteral(" | "))));
    QCOMPARE(found, caption);
}

// A translation that gives two items of one menu the same underlined letter leaves one of
// them out of reach of the keyboard.
void TestUiInterfaceLanguage::underlinedLettersDiffer() {
    Started s;
    const QList<QAction*> bar = s.frame()->menuBar()->actions();
    QCOMPARE(clash(bar), QString());
    for (QAction* top : bar) {
        if (!top->menu())
            continue;
        QCOMPARE(clash(top->menu()->actions()), QString());
        for (QAction* item : top->menu()->actions())
            if (item->menu())
                QCOMPARE(clash(item->menu()->actions()), QString());
    }
}

void TestUiInterfaceLanguage::captionsInGerman_data() {
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("caption");
    QTest::newRow("full name label") << "Label1" << "Name des Gesangs";
    QTest::newRow("display neumes") << "displayy" << "Neumen anzeigen";
    QTest::newRow("enter notes") << "EnterNotes" << "Noten eingeben";
    QTest::newRow("syllables back") << "Back" << "Zurück";
    QTest::newRow("liquescent") << "Liq(1)" << "Liqueszent";
    QTest::newRow("entry line") << "EntryLineLabel" << "Eingabezeile";
}

// What the data-entry window shows from the start, in English on an English system.
void TestUiInterfaceLanguage::captionsInGerman() {
    QFETCH(QString, object);
    QFETCH(QString, caption);
    Started s;
    QWidget* control = s.form()->findChild<QWidget*>(object);
    QVERIFY2(control, qPrintable(object));
    QString text;
    if (auto* label = qobject_cast<QLabel*>(control))
        text = label->text();
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        text = button->text();
    QCOMPARE(text, caption);
    QCOMPARE(s.form()->windowTitle(), QStringLiteral("Dateneingabe"));
    QCOMPARE(s.frame()->windowTitle(), QStringLiteral("Dateneingabe für Gesänge[*]"));
}

// Alt+G opens the Gesang menu, T chooses S&tatistik: the window it opens speaks German.
// The length box shows German words; typed "k", it chooses Kurz, which the chant keeps as
// Short (the files hold the English words).
void TestUiInterfaceLanguage::lengthsShownInGermanStoredInEnglish() {
    chant::Chant chant = chanttest::chantWithTypes(QStringLiteral("Puer"), {{2}});
    Started s({chant});
    QComboBox* length = s.form()->noteLength(1);
    QTRY_VERIFY(length->isEnabled());
    QTest::mouseClick(length, Qt::LeftButton);  // the list opens; Escape closes it again
    QTRY_VERIFY(length->view()->isVisible());
    QTest::keyClick(length->view(), Qt::Key_Escape);
    QTRY_VERIFY(!length->view()->isVisible());
    QTRY_COMPARE(chanttest::focused(), static_cast<QWidget*>(length));
    QCOMPARE(length->itemText(0), QStringLiteral("Normal"));
    QCOMPARE(length->itemText(1), QStringLiteral("Lang"));
    QCOMPARE(length->itemText(2), QStringLiteral("Kurz"));
    chanttest::type(QStringLiteral("k"));
    QCOMPARE(length->currentText(), QStringLiteral("Kurz"));
    QCOMPARE(s.chants().chant(1).syllable(1).neume(1).note(1).length, chant::NoteLength::Short);
    // In the open list too.
    QTest::mouseClick(length, Qt::LeftButton);
    QTRY_VERIFY(length->view()->isVisible());
    QTest::keyClicks(length->view(), QStringLiteral("l"));
    QTest::keyClick(length->view(), Qt::Key_Return);
    QTRY_COMPARE(s.chants().chant(1).syllable(1).neume(1).note(1).length, chant::NoteLength::Long);
    QCOMPARE(length->currentText(), QStringLiteral("Lang"));
}

// The Check Letters summary, longer in German, is shown whole.
void TestUiInterfaceLanguage::checkLettersSummaryFits() {
    Started s({chanttest::chantOf(2, QStringLiteral("Factus est repente de caelo sonus"))});
    QTest::mouseClick(s.form()->syllableText(1), Qt::LeftButton);
    chanttest::press(Qt::Key_L, Qt::ControlModifier);
    QLabel* summary = nullptr;
    QVERIFY(QTest::qWaitFor(
        [&] {
            summary = s.frame()->findChild<QLabel*>(QStringLiteral("Summary"));
            return summary && summary->isVisible() && !summary->text().isEmpty();
        },
        3000));
    const int needed = summary->wordWrap()
                           ? summary->heightForWidth(summary->contentsRect().width())
                           : summary->sizeHint().height();
    QVERIFY2(needed <= summary->contentsRect().height(), qPrintable(summary->text()));
    QVERIFY2(summary->wordWrap() || summary->fontMetrics().horizontalAdvance(summary->text()) <=
                                        summary->contentsRect().width(),
             qPrintable(summary->text()));
}

void TestUiInterfaceLanguage::statisticsOpenedWithGermanKeys() {
    Started s({chanttest::chantOf(2, QStringLiteral("Kyrie"))});
    QTest::mouseClick(s.frame(), Qt::LeftButton, {}, QPoint(5, s.frame()->height() - 5));
    QVERIFY(chanttest::chooseWithKeys(s.frame(), QLatin1Char('g'), QLatin1Char('t')));
    StatisticsWindow* window = nullptr;
    QVERIFY(QTest::qWaitFor(
        [&] {
            window = s.program->analysisWindows()->statisticsWindow();
            return window && window->isVisible();
        },
        3000));
    QCOMPARE(window->windowTitle(), QStringLiteral("Statistik"));
    auto* scope = window->findChild<QComboBox*>(QStringLiteral("Scope"));
    QVERIFY(scope);
    QCOMPARE(scope->itemText(0), QStringLiteral("Aktueller Gesang"));
    QCOMPARE(scope->itemText(1), QStringLiteral("Alle Gesänge"));
    auto* summary = window->findChild<QLabel*>(QStringLiteral("Summary"));
    QVERIFY(summary);
    QVERIFY2(summary->text().startsWith(QStringLiteral("Gesang 1 „Kyrie“: 2 Silben")),
             qPrintable(summary->text()));
    // The rows' words are German; the catalogue's names stay as they are.
    auto* table = window->findChild<QTableWidget*>(QStringLiteral("StatisticsTable"));
    QVERIFY(table);
    QCOMPARE(table->horizontalHeaderItem(0)->text(), QStringLiteral("Abschnitt"));
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("Summen"));
    QCOMPARE(table->item(1, 1)->text(), QStringLiteral("Silben"));
    const QList<QTableWidgetItem*> virga =
        table->findItems(QStringLiteral("virga"), Qt::MatchExactly);
    QVERIFY(!virga.isEmpty());
    QCOMPARE(table->item(virga.first()->row(), 0)->text(), QStringLiteral("Neumentyp"));
}

// The undo history keeps the English name of a step; the Edit menu names it in German.
void TestUiInterfaceLanguage::undoStepNamedInGerman() {
    Started s;
    QVERIFY(chanttest::chooseWithMouse(s.frame(), QStringLiteral("Gesang"),
                                       QStringLiteral("Hinzufügen")));
    QTRY_COMPARE(s.chants().chantCount(), 1);
    QAction* undo = s.form()->menuItem(QStringLiteral("mnuUndoItem"));
    QVERIFY(undo);
    QCOMPARE(undo->text(), QStringLiteral("&Rückgängig: Gesang hinzufügen"));
}

void TestUiInterfaceLanguage::questionsInGerman_data() {
    QTest::addColumn<int>("chants");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("asked");
    QTest::newRow("Find") << 1 << "Finden" << "input:Kurzname des Gesangs, oder ein Teil seines Kurz- oder vollen Namens";
    QTest::newRow("Delete") << 1 << "Löschen" << "message:Sind Sie sicher?";
    QTest::newRow("Delete without a chant") << 0 << "Löschen" << "message:Kein Gesang zum Löschen";
}

// What the Chant menu's commands ask, made by the commands themselves, is German too.
void TestUiInterfaceLanguage::questionsInGerman() {
    QFETCH(int, chants);
    QFETCH(QString, item);
    QFETCH(QString, asked);
    Started s(chants > 0 ? std::vector<Chant>{chanttest::chantOf(1, QStringLiteral("Kyrie"))}
                         : std::vector<Chant>{});
    s.prompter.answers.enqueue(Answer::No);
    QVERIFY(chanttest::chooseWithMouse(s.frame(), QStringLiteral("Gesang"), item));
    QTRY_VERIFY2(s.prompter.log.contains(asked), qPrintable(s.prompter.log.join(" | ")));
}

// Qt's own texts come from Qt's German translation: the context menu of a text field.
void TestUiInterfaceLanguage::qtOwnTextsInGerman() {
    Started s({chanttest::chantOf(1, QStringLiteral("Kyrie"))});
    auto* field = s.form()->findChild<QLineEdit*>(QStringLiteral("Text1"));
    QVERIFY(field);
    const QStringList texts = contextMenuTexts(field);
    QVERIFY2(texts.contains(QStringLiteral("&Rückgängig")), qPrintable(texts.join(" | ")));
    QVERIFY2(texts.contains(QStringLiteral("Alles auswählen")), qPrintable(texts.join(" | ")));
}

void TestUiInterfaceLanguage::fileDialogsInGerman_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("filter");
    QTest::newRow("Open") << "Öffnen"
                          << ""
                          << "Gesangsdateien (*.cht);;Alle Dateien (*)";
    QTest::newRow("Import GABC") << "GABC importieren"
                                 << "GABC importieren"
                                 << "GABC-Partituren (*.gabc);;Alle Dateien (*)";
}

// The file dialogs' captions and filters, made by the commands behind the File menu.
void TestUiInterfaceLanguage::fileDialogsInGerman() {
    QFETCH(QString, item);
    QFETCH(QString, title);
    QFETCH(QString, filter);
    Started s;
    QVERIFY(chanttest::chooseWithMouse(s.frame(), QStringLiteral("Datei"), item));
    QTRY_COMPARE(s.prompter.openDialogs.size(), 1);
    QCOMPARE(s.prompter.openDialogs.first().title, title);
    QCOMPARE(s.prompter.openDialogs.first().filter, filter);
}

// The messages of saving and reading files: nothing to save, and a file that is no chant
// file, whose reader's own words follow the German message.
void TestUiInterfaceLanguage::fileMessagesInGerman() {
    Started s;
    QVERIFY(chanttest::chooseWithMouse(s.frame(), QStringLiteral("Datei"),
                                       QStringLiteral("Speichern")));
    QTRY_VERIFY2(s.prompter.log.contains(QStringLiteral("message:Nichts zu speichern")),
                 qPrintable(s.prompter.log.join(" | ")));

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("kein-gesang.cht"));
    QVERIFY(QDir().mkpath(folder));  // a folder under a chant file's name
    s.prompter.openPaths.enqueue(folder);
    QVERIFY(
        chanttest::chooseWithMouse(s.frame(), QStringLiteral("Datei"), QStringLiteral("Öffnen")));
    QTRY_COMPARE(s.prompter.messages.size(), 2);
    QCOMPARE(s.prompter.messages.last(),
             QStringLiteral("Die Gesänge konnten nicht gelesen werden.\n%1: ist ein Ordner, "
                            "keine Datei")
                 .arg(folder));
}

}  // namespace test_ui_interface_language

QTEST_MAIN(test_ui_interface_language::TestUiInterfaceLanguage)
#include "test_ui_interface_language.moc"

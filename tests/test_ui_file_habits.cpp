// The file habits of every editor, in the started program: Save writes to the file last
// opened or saved, the title names it and marks unsaved changes, Exit and Open offer to
// save only unsaved changes and can be cancelled, and chant files named on the command
// line are opened at start.
#include "support/quiet_messages.h"
#include "entry/file_commands.h"
#include "entry/ui/data_entry_window.h"
#include "program_fixture.h"
#include "support/metatypes.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

namespace test_ui_file_habits {

using namespace chant;
using namespace chanttest;

namespace {

const QString kSaveAtExitQ = QStringLiteral("message:") + filetext::saveAtExit();
const QString kSaveFirstQ = QStringLiteral("message:") + filetext::saveFirst();
const QString kRetainQ = QStringLiteral("message:") + filetext::retain();

QString shortNameIn(const QString& file) {
    ChantStore back;
    if (!readChantFile(file, smallCatalogue(), back, {}, nullptr))
        return QStringLiteral("(unreadable)");
    return back.chant(1).shortName;
}

}  // namespace

class TestUiFileHabits : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { installQuietMessageHandler(); }
    void exitAndOpen_data();
    void exitAndOpen();
    void saveAfterSaveAsWritesTheCopy();
    void titleNamesTheFileAndMarksChanges();
    void filesNamedOnTheCommandLine();
};

void TestUiFileHabits::exitAndOpen_data() {
    QTest::addColumn<QString>("command");  // "exit" or "open"
    QTest::addColumn<bool>("changed");     // the short name was typed over first
    QTest::addColumn<Answer>("answer");    // to the save question
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<bool>("goesOn");  // exit: the program still runs; open: the dialog came
    QTest::addColumn<bool>("saved");   // the change is in the file

    QTest::newRow("exit, nothing changed") << "exit" << false << Answer::Yes << QStringList{}
                                           << false << false;
    QTest::newRow("exit, changed, Cancel: everything as it was")
        << "exit" << true << Answer::Cancel << QStringList{kSaveAtExitQ} << true << false;
    QTest::newRow("exit, changed, No") << "exit" << true << Answer::No
                                       << QStringList{kSaveAtExitQ} << false << false;
    QTest::newRow("exit, changed, Yes") << "exit" << true << Answer::Yes
                                        << QStringList{kSaveAtExitQ} << false << true;
    QTest::newRow("open, nothing changed")
        << "open" << false << Answer::Yes << QStringList{kRetainQ, "open"} << true << false;
    QTest::newRow("open, changed, Cancel: everything as it was")
        << "open" << true << Answer::Cancel << QStringList{kSaveFirstQ} << false << false;
    QTest::newRow("open, changed, No") << "open" << true << Answer::No
                                       << QStringList{kSaveFirstQ, kRetainQ, "open"} << true
                                       << false;
    QTest::newRow("open, changed, Yes") << "open" << true << Answer::Yes
                                        << QStringList{kSaveFirstQ, kRetainQ, "open"} << true
                                        << true;
}

void TestUiFileHabits::exitAndOpen() {
    QFETCH(QString, command);
    QFETCH(bool, changed);
    QFETCH(Answer, answer);
    QFETCH(QStringList, asked);
    QFETCH(bool, goesOn);
    QFETCH(bool, saved);
    Started s({chantOf(2, QStringLiteral("Ky"))});
    const QString file = s.program->paths.chantFilePath;
    if (changed)
        typeInto(s.form()->shortNameField(), QStringLiteral("Changed"));
    QSignalSpy closed(s.frame(), &MainFrame::closed);
    if (changed)
        s.prompter.answers << answer;
    if (command == QLatin1String("open"))
        s.prompter.answers << Answer::Yes;  // keep the chants loaded; then the dialog is cancelled

    QVERIFY(chooseWithKeys(s.frame(), 'F', command == QLatin1String("exit") ? 'X' : 'O'));
    QTRY_COMPARE(s.prompter.log, asked);
    if (command == QLatin1String("exit"))
        QCOMPARE(closed.isEmpty(), goesOn);
    QCOMPARE(shortNameIn(file), saved ? QStringLiteral("Changed") : QStringLiteral("Ky"));
    if (goesOn || command == QLatin1String("open")) {
        // Nothing given up: the chant and the window as they were.
        QCOMPARE(s.chants().chant(1).shortName, changed ? QStringLiteral("Changed") : QStringLiteral("Ky"));
        QCOMPARE(s.form()->shortNameField()->text(), s.chants().chant(1).shortName);
        QCOMPARE(s.frame()->isWindowModified(), changed && !saved);
    }
}

// A user who keeps the file opened as a backup and goes on in a copy made with Save As:
// the next Save writes the copy, and the backup stays as it was.
void TestUiFileHabits::saveAfterSaveAsWritesTheCopy() {
    Started s({chantOf(2, QStringLiteral("Ky"))});
    const QString original = s.program->paths.chantFilePath;
    const QString copy = s.path(QStringLiteral("chants/copy.cht"));
    typeInto(s.form()->shortNameField(), QStringLiteral("Copy"));
    s.prompter.savePaths.enqueue(copy);
    QVERIFY(chooseWithMouse(s.frame(), QStringLiteral("File"), QStringLiteral("Save As")));
    QTRY_COMPARE(shortNameIn(copy), QStringLiteral("Copy"));
    typeInto(s.form()->shortNameField(), QStringLiteral("Later"));
    press(Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(shortNameIn(copy), QStringLiteral("Later"));
    QCOMPARE(shortNameIn(original), QStringLiteral("Ky"));
    QCOMPARE(s.prompter.log, QStringList{"save"});  // Save asked for nothing
}

void TestUiFileHabits::titleNamesTheFileAndMarksChanges() {
    Started s({chantOf(2)});
    QCOMPARE(s.frame()->windowTitle(), QStringLiteral("start.cht[*] - Chant data entry"));
    QVERIFY(!s.frame()->isWindowModified());
    typeInto(s.form()->syllableText(1), QStringLiteral("Ky"));
    press(Qt::Key_Tab);
    QVERIFY(s.frame()->isWindowModified());
    press(Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!s.frame()->isWindowModified());
    QVERIFY(chooseWithMouse(s.frame(), QStringLiteral("Edit"), QStringLiteral("Undo")));
    QTRY_VERIFY(s.frame()->isWindowModified());  // the chants differ from the file again
    s.prompter.savePaths.enqueue(s.path(QStringLiteral("chants/other.cht")));
    QVERIFY(chooseWithKeys(s.frame(), 'F', 'A'));
    QTRY_COMPARE(s.frame()->windowTitle(), QStringLiteral("other.cht[*] - Chant data entry"));
    QVERIFY(!s.frame()->isWindowModified());
}

// `chant-entry a.cht missing.cht b.cht`: both files open, as Open opens a file whose
// chants are added to those loaded; the missing one is told as Open tells it.
void TestUiFileHabits::filesNamedOnTheCommandLine() {
    WindowState folders;
    QFile catalogueFile(folders.paths.appPath + QStringLiteral("/neumes.dat"));
    QVERIFY(catalogueFile.open(QIODevice::WriteOnly));
    catalogueFile.write(smallCatalogueText());
    catalogueFile.close();
    const QString a = folders.path(QStringLiteral("chants/a.cht"));
    const QString b = folders.path(QStringLiteral("chants/b.cht"));
    const QString missing = folders.path(QStringLiteral("chants/missing.cht"));
    QVERIFY(writeChantFile(a, {chantOf(1, "A1"), chantOf(1, "A2")}, folders.catalogue, nullptr));
    QVERIFY(writeChantFile(b, {chantOf(1, "B1")}, folders.catalogue, nullptr));

    const auto program = startProgram(folders.paths, folders.prompter, {a, missing, b});
    QVERIFY(program);
    QCOMPARE(program->store.chantCount(), 3);
    QCOMPARE(program->store.currentChant, 1);
    QCOMPARE(program->dataEntryWindow()->shortNameField()->text(), QStringLiteral("A1"));
    QCOMPARE(folders.prompter.messages.size(), 1);
    QVERIFY(folders.prompter.messages.first().startsWith(QStringLiteral("The chants could not be read.")));
    QVERIFY(folders.prompter.messages.first().contains(missing));
    QCOMPARE(program->paths.chantFilePath, b);
    QVERIFY(program->frame()->isWindowModified());  // no one file holds them all
}

}  // namespace test_ui_file_habits

QTEST_MAIN(test_ui_file_habits::TestUiFileHabits)
#include "test_ui_file_habits.moc"

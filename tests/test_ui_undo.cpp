// The Edit menu of the data-entry window: every step run by the window can be undone and
// redone, the menu names the step, and opening a file without keeping the chants loaded
// clears the history.
#include "support/quiet_messages.h"
#include "files/chant_file.h"
#include "program_fixture.h"
#include "ui_fixtures.h"

#include <QAction>
#include <QLineEdit>
#include <QMainWindow>
#include <QtTest>

namespace test_ui_undo {

using namespace chant;
using chanttest::chantOf;
using chanttest::FormFixture;

class TestUiUndo : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { chanttest::installQuietMessageHandler(); }
    void typedTextIsOneStep();
    void menuNamesTheStep();
    void undoAfterSaveLeavesTheFile();
    void openWithoutKeepingClearsHistory();
    void titleMarkFollowsTheSavedState();
};

void TestUiUndo::typedTextIsOneStep() {
    FormFixture f;
    f.show({chantOf(3)}, 1);
    auto* box = f.control<QLineEdit>(QStringLiteral("SylText(2)"));
    box->setFocus(Qt::MouseFocusReason);
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("gloria"));
    f.form->fullNameField()->setFocus(Qt::MouseFocusReason);  // the text is stored
    QCOMPARE(f.store.chant(1).syllable(2).text, QStringLiteral("gloria"));
    QCOMPARE(f.form->document().history().stepCount(), 1);

    f.form->onUndo();
    QCOMPARE(f.store.chant(1).syllable(2).text, QStringLiteral("s2"));
    QCOMPARE(box->text(), QStringLiteral("s2"));  // the window shows the restored chant

    f.form->onRedo();
    QCOMPARE(f.store.chant(1).syllable(2).text, QStringLiteral("gloria"));
    QCOMPARE(box->text(), QStringLiteral("gloria"));
}

void TestUiUndo::menuNamesTheStep() {
    FormFixture f;
    f.show({chantOf(3)}, 1);
    QAction* undo = f.form->menuItem(QStringLiteral("mnuUndoItem"));
    QAction* redo = f.form->menuItem(QStringLiteral("mnuRedoItem"));
    QVERIFY(undo && redo);
    QVERIFY(!undo->isEnabled());
    QCOMPARE(undo->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
    QVERIFY(redo->shortcuts().contains(QKeySequence(QStringLiteral("Ctrl+Y"))));
    QVERIFY(redo->shortcuts().contains(QKeySequence(QStringLiteral("Ctrl+Shift+Z"))));

    f.form->menuItem(QStringLiteral("mnuDeleteSyllableItem"))->trigger();
    QCOMPARE(f.store.chant(1).syllableCount(), qint16(2));
    QVERIFY(undo->isEnabled());
    QCOMPARE(undo->text(), QStringLiteral("&Undo Delete syllable"));

    undo->trigger();
    QCOMPARE(f.store.chant(1).syllableCount(), qint16(3));
    QCOMPARE(redo->text(), QStringLiteral("&Redo Delete syllable"));
    QVERIFY(!undo->isEnabled());
}

void TestUiUndo::undoAfterSaveLeavesTheFile() {
    FormFixture f;
    f.show({chantOf(3)}, 1);
    f.form->menuItem(QStringLiteral("mnuAddSyllableItem"))->trigger();
    const QString file = f.path(QStringLiteral("chants/saved.cht"));
    f.prompter.savePaths.enqueue(file);
    f.form->onSave();
    QFile saved(file);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    saved.close();

    f.form->onUndo();
    QCOMPARE(f.store.chant(1).syllableCount(), qint16(3));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), bytes);
}

void TestUiUndo::openWithoutKeepingClearsHistory() {
    FormFixture f;
    const QString file = f.path(QStringLiteral("chants/one.cht"));
    QString error;
    QVERIFY(writeChantFile(file, {chantOf(2, QStringLiteral("Gl"))}, f.catalogue, &error));

    f.show({chantOf(3)}, 1);
    f.form->menuItem(QStringLiteral("mnuAddSyllableItem"))->trigger();
    QVERIFY(f.form->document().history().canUndo());

    // Keeping the chants: the history of the chant kept stays.
    f.prompter.answers.clear();
    f.prompter.answers << Answer::No << Answer::Yes;  // save first? no; retain? yes
    f.prompter.openPaths.enqueue(file);
    f.form->onOpen();
    QCOMPARE(f.store.chantCount(), qint16(2));
    QVERIFY(f.form->document().history().canUndo());

    // Giving them up: nothing left to undo.
    f.prompter.answers.clear();
    f.prompter.answers << Answer::No << Answer::No;
    f.prompter.openPaths.enqueue(file);
    f.form->onOpen();
    QCOMPARE(f.store.chantCount(), qint16(1));
    QVERIFY(!f.form->document().history().canUndo());
}

// The title's "*" goes when Undo and Redo come back to what the file holds, and comes
// back when they leave it: in the started program, with the keys.
void TestUiUndo::titleMarkFollowsTheSavedState() {
    chanttest::Started s({chantOf(3)});
    QMainWindow* frame = s.frame();
    QVERIFY(!frame->isWindowModified());
    chanttest::typeInto(s.form()->syllableText(2), QStringLiteral("gloria"));
    chanttest::press(Qt::Key_Tab);
    QVERIFY(frame->isWindowModified());
    QVERIFY(frame->windowTitle().startsWith(QStringLiteral("start.cht")));

    chanttest::press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(s.chants().chant(1).syllable(2).text, QStringLiteral("s2"));
    QVERIFY(!frame->isWindowModified());
    chanttest::press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(s.chants().chant(1).syllable(2).text, QStringLiteral("gloria"));
    QVERIFY(frame->isWindowModified());

    // Saved with "gloria": that is now the saved state.
    chanttest::press(Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!frame->isWindowModified());
    chanttest::press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(s.chants().chant(1).syllable(2).text, QStringLiteral("s2"));
    QVERIFY(frame->isWindowModified());
    chanttest::press(Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(!frame->isWindowModified());

    // A new step after an undo: no way back to the saved state by Redo.
    chanttest::press(Qt::Key_Z, Qt::ControlModifier);
    chanttest::typeInto(s.form()->syllableText(3), QStringLiteral("other"));
    chanttest::press(Qt::Key_Tab);
    QVERIFY(frame->isWindowModified());
    chanttest::press(Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(frame->isWindowModified());
    QCOMPARE(s.prompter.messages, QStringList());
}

}  // namespace test_ui_undo

QTEST_MAIN(test_ui_undo::TestUiUndo)
#include "test_ui_undo.moc"

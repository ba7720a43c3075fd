// The chant document: commands run through it become steps of the undo history, Undo and
// Redo come back to the saved state, the pending edits of the windows are stored before
// the commands that ask for it, and the file it is saved to is its path.
#include "catalogue/neume_catalogue.h"
#include "entry/chant_document.h"
#include "entry/commands.h"
#include "model/app_paths.h"
#include "model/vocabularies.h"
#include "support/scripted_prompter.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace test_chant_document {

using namespace chant;

namespace {

// Builds a catalogue sized by reset(1) for a single neume type, filled at index 1 with the name
// "punctum" and a template of one default note. The chants of the fixture use this catalogue.
NeumeCatalogue oneTypeCatalogue() {
    NeumeCatalogue cat;
    cat.reset(1);
    cat.glyphFontName = QStringLiteral("Test Neumes");
    cat.neumeNames[1] = QStringLiteral("punctum");
    Neume tmpl = blankNeume();
    tmpl.typeIndex = 1;
    tmpl.notes.assign(1, Note{});
    cat.neumeTemplates[1] = tmpl;
    return cat;
}

// Starts from blankChant, drops its syllables and adds numbered ones. For example,
// chantOf("Kyrie", 7) gives the short name "Ky" and seven syllables with the texts "s1" to "s7".
Chant chantOf(const QString& name, int syllables) {
    Chant c = blankChant();
    c.fullName = name;
    c.shortName = name.left(2);
    c.syllables.clear();
    for (int s = 1; s <= syllables; ++s) {
        Syllable syllable = blankSyllable();
        syllable.text = QStringLiteral("s%1").arg(s);
        c.syllables.push_back(syllable);
    }
    return c;
}

// Members are initialized in declaration order, and that order is needed here. root must exist
// before paths reads root.path(). catalogue, paths and prompter must all exist before document is
// built from them.
struct Fixture {
    QTemporaryDir root;
    NeumeCatalogue catalogue = oneTypeCatalogue();
    AppPaths paths = AppPaths::at(root.path(), root.path());
    chanttest::ScriptedPrompter prompter;
    ChantDocument document{catalogue, paths, prompter};

    // Two chants, the first current, shown from the first columns.
    Fixture() {
        // The chants go straight into the store rather than through runCommand. Because of this,
        // each test starts with an empty history and a document that is not unsaved, and several
        // tests depend on that starting point.
        document.store().chants = {chantOf(QStringLiteral("Kyrie"), 7),
                                   chantOf(QStringLiteral("Gloria"), 2)};
        // Chant indices are 1-based: currentChant 1 and chant(1) both refer to "Kyrie".
        document.store().currentChant = 1;
        // Called after the store is filled, so the syllable columns start from the chants that
        // were just put in.
        document.columns().resetSyllableWindow();
    }

    // Runs storeFullName as a command labelled "Full name", which becomes the undo name of its
    // step. The name is captured by value into the lambda.
    CommandResult rename(const QString& name) {
        return document.runCommand(QStringLiteral("Full name"), [name](EditContext& ctx) {
            return storeFullName(ctx, name);
        });
    }
    // Reads chant 1, which is the current chant of the fixture.
    QString fullName() const { return document.store().chant(1).fullName; }
};

}  // namespace

class TestChantDocument : public QObject {
    Q_OBJECT
private slots:
    void aCommandIsOneStepAndTellsTheWindows();
    void aCommandInsideAnotherIsPartOfIt();
    void aCommandThatChangesNothingRecordsNothing();
    void undoAndRedoComeBackToTheSavedState();
    void undoWithNothingToUndoBeeps();
    void pendingEditsAreStoredFirstWhenAsked_data();
    void pendingEditsAreStoredFirstWhenAsked();
    void columnsChangedOnlyWhenTheSelectionMoves();
    void saveAsGivesTheDocumentItsPath();
    void openingAFileMakesItThePathWithNothingUnsaved();
};

void TestChantDocument::aCommandIsOneStepAndTellsTheWindows() {
    Fixture f;
    // The spies are created after the Fixture, so anything the fixture's own setup emits is not
    // counted.
    QSignalSpy changed(&f.document, &ChantDocument::changed);
    QSignalSpy saved(&f.document, &ChantDocument::savedStateChanged);
    QSignalSpy ran(&f.document, &ChantDocument::commandRan);
    QSignalSpy history(&f.document, &ChantDocument::historyChanged);

    f.rename(QStringLiteral("Kyrie eleison"));

    QCOMPARE(f.fullName(), QStringLiteral("Kyrie eleison"));
    QCOMPARE(f.document.history().stepCount(), 1);
    QCOMPARE(f.document.history().undoName(), QStringLiteral("Full name"));
    QVERIFY(f.document.isUnsaved());
    // One command gives exactly one emission of each of the four signals.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(saved.count(), 1);
    QCOMPARE(ran.count(), 1);
    QCOMPARE(history.count(), 1);
}

void TestChantDocument::aCommandInsideAnotherIsPartOfIt() {
    Fixture f;
    QSignalSpy changed(&f.document, &ChantDocument::changed);
    QSignalSpy ran(&f.document, &ChantDocument::commandRan);
    // Starts at -1 so that a lambda that never ran cannot pass as a zero count.
    int changesSeenInside = -1;
    f.document.runCommand(QStringLiteral("Add syllable"), [&](EditContext& ctx) {
        // A field stored while the command runs: no step, no news, until the end.
        f.rename(QStringLiteral("Kyrie II"));
        changesSeenInside = changed.count();
        return addSyllable(ctx);
    });
    // Zero here means the nested command did not emit changed while the outer command was still
    // running.
    QCOMPARE(changesSeenInside, 0);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(ran.count(), 2);  // the window applies the inner result and the outer one
    QCOMPARE(f.document.history().stepCount(), 1);
    QCOMPARE(f.document.history().undoName(), QStringLiteral("Add syllable"));

    // A single undo reverts both the nested rename and the added syllable, back to "Kyrie" and 7
    // syllables.
    QVERIFY(f.document.undo());
    QCOMPARE(f.fullName(), QStringLiteral("Kyrie"));
    QCOMPARE(f.document.store().chant(1).syllableCount(), 7);
}

void TestChantDocument::aCommandThatChangesNothingRecordsNothing() {
    Fixture f;
    QSignalSpy changed(&f.document, &ChantDocument::changed);
    // Storing the name the chant already has gives no step, no signal and no unsaved mark.
    f.rename(QStringLiteral("Kyrie"));  // the name it has
    QCOMPARE(f.document.history().stepCount(), 0);
    QCOMPARE(changed.count(), 0);
    QVERIFY(!f.document.isUnsaved());
}

void TestChantDocument::undoAndRedoComeBackToTheSavedState() {
    Fixture f;
    f.rename(QStringLiteral("One"));
    f.rename(QStringLiteral("Two"));
    QVERIFY(f.document.isUnsaved());
    // The spies start after the two renames, so only the undo moves are counted.
    QSignalSpy ran(&f.document, &ChantDocument::commandRan);
    QSignalSpy changed(&f.document, &ChantDocument::changed);

    QVERIFY(f.document.undo());
    QCOMPARE(f.fullName(), QStringLiteral("One"));
    QVERIFY(f.document.isUnsaved());
    QVERIFY(f.document.undo());
    QCOMPARE(f.fullName(), QStringLiteral("Kyrie"));
    QVERIFY(!f.document.isUnsaved());  // as it was when the document began
    QCOMPARE(changed.count(), 2);
    // Each move asks the windows to show the current chant.
    QCOMPARE(ran.count(), 2);
    // ran.at(1) is the emission from the second undo; its first argument is the CommandResult
    // carried by the signal.
    QCOMPARE(ran.at(1).at(0).value<CommandResult>().refresh, Refresh::ShowChant);

    QVERIFY(f.document.redo());
    QCOMPARE(f.fullName(), QStringLiteral("One"));
    QVERIFY(f.document.isUnsaved());
    // After the first rename is redone, the second rename is the step left to redo.
    QCOMPARE(f.document.history().redoName(), QStringLiteral("Full name"));
}

void TestChantDocument::undoWithNothingToUndoBeeps() {
    Fixture f;
    QSignalSpy changed(&f.document, &ChantDocument::changed);
    // With an empty history, both undo and redo return false, beep once each and emit nothing.
    QVERIFY(!f.document.undo());
    QVERIFY(!f.document.redo());
    QCOMPARE(f.prompter.beeps, 2);
    QCOMPARE(changed.count(), 0);
}

void TestChantDocument::pendingEditsAreStoredFirstWhenAsked_data() {
    QTest::addColumn<bool>("commitFirst");
    QTest::newRow("stored first") << true;
    QTest::newRow("not asked") << false;
}

void TestChantDocument::pendingEditsAreStoredFirstWhenAsked() {
    QFETCH(bool, commitFirst);
    Fixture f;
    QStringList order;
    // The window there from the start, and one opened later whose edit goes first.
    f.document.addPendingEditStore([&] {
        order << QStringLiteral("form");
        // A rename done inside a pending-edit store is recorded as a history step of its own,
        // before the command that asked for it.
        f.rename(QStringLiteral("Typed"));
    });
    f.document.addPendingEditStore([&] { order << QStringLiteral("letter"); });

    // deleteSyllable is passed as the command itself. The third argument decides whether the
    // pending edits are stored first.
    f.document.runCommand(QStringLiteral("Delete syllable"), deleteSyllable,
                          commitFirst ? ChantDocument::Commit::First
                                      : ChantDocument::Commit::None);

    if (!commitFirst) {
        // With Commit::None, no store is called and only the delete is recorded.
        QVERIFY(order.isEmpty());
        QCOMPARE(f.document.history().stepCount(), 1);
        return;
    }
    QCOMPARE(order, (QStringList{QStringLiteral("letter"), QStringLiteral("form")}));
    // The stored edit is a step of its own, undone apart from the command.
    QCOMPARE(f.document.history().stepCount(), 2);
    // Undo removes only the delete and restores 7 syllables. The name typed by the store stays,
    // because it is the earlier step.
    QVERIFY(f.document.undo());
    QCOMPARE(f.document.store().chant(1).syllableCount(), 7);
    QCOMPARE(f.fullName(), QStringLiteral("Typed"));
}

void TestChantDocument::columnsChangedOnlyWhenTheSelectionMoves() {
    Fixture f;
    QSignalSpy columns(&f.document, &ChantDocument::columnsChanged);
    f.rename(QStringLiteral("Kyrie eleison"));
    // A rename leaves the selection where it was, so columnsChanged is not emitted.
    QCOMPARE(columns.count(), 0);
    f.document.runCommand(QStringLiteral("Select syllable"),
                          [](EditContext& ctx) { return selectSyllableColumn(ctx, 3); });
    QCOMPARE(columns.count(), 1);
    QCOMPARE(int(f.document.columns().selectedSyllable()), 3);
    // Moving the syllable window forward counts as a second column change.
    f.document.runCommand(QStringLiteral("Syllables forward"), syllablesForward);
    QCOMPARE(columns.count(), 2);
}

void TestChantDocument::saveAsGivesTheDocumentItsPath() {
    Fixture f;
    f.rename(QStringLiteral("Kyrie eleison"));
    QSignalSpy saved(&f.document, &ChantDocument::savedStateChanged);
    const QString file = f.root.filePath(QStringLiteral("kyrie.cht"));
    // The scripted prompter answers the save dialog with this path.
    f.prompter.savePaths.enqueue(file);

    f.document.saveAs();

    QVERIFY(QFileInfo::exists(file));
    QCOMPARE(f.document.path(), file);
    QVERIFY(!f.document.isUnsaved());
    // Only at least one emission is required; the exact number during a save is not pinned.
    QVERIFY(saved.count() >= 1);
    // An edit and its undo come back to the saved file.
    f.rename(QStringLiteral("Changed"));
    QVERIFY(f.document.isUnsaved());
    // Undoing back to the state that was saved clears the unsaved mark again.
    QVERIFY(f.document.undo());
    QVERIFY(!f.document.isUnsaved());

    // A save dialog cancelled keeps the path and the unsaved mark.
    f.rename(QStringLiteral("Changed again"));
    // No path is queued this time, so the dialog comes back cancelled.
    f.document.saveAs();
    QCOMPARE(f.document.path(), file);
    QVERIFY(f.document.isUnsaved());
}

void TestChantDocument::openingAFileMakesItThePathWithNothingUnsaved() {
    Fixture f;
    const QString file = f.root.filePath(QStringLiteral("gloria.cht"));
    f.prompter.savePaths.enqueue(file);
    // Saves the fixture's two chants so that another document can read them.
    f.document.saveAs();
    QCOMPARE(f.document.path(), file);

    // Another document reads it, as the program does with the files named at its start.
    chanttest::ScriptedPrompter prompter;
    AppPaths paths = AppPaths::at(f.root.path(), f.root.path());
    ChantDocument other(f.catalogue, paths, prompter);
    QSignalSpy changed(&other, &ChantDocument::changed);
    other.openFiles({file});
    QCOMPARE(other.path(), file);
    QVERIFY(!other.isUnsaved());
    // Both chants are read, and the first one becomes current.
    QCOMPARE(other.store().chantCount(), qint16(2));
    QCOMPARE(other.store().currentChant, qint16(1));
    QCOMPARE(changed.count(), 1);
    // An empty message list means the open raised no reader message.
    QCOMPARE(prompter.messages, QStringList());
}

}  // namespace test_chant_document

// The test needs no GUI application object.
QTEST_GUILESS_MAIN(test_chant_document::TestChantDocument)
#include "test_chant_document.moc"

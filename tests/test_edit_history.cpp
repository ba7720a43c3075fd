// Undo and redo: every editing command, run through the history, can be taken back to
// exactly the state before it and done again to exactly the state after it.
#include "catalogue/neume_catalogue.h"
#include "details/details_form.h"
#include "entry/commands.h"
#include "entry/copy_neumes.h"
#include "entry/edit_history.h"
#include "model/vocabularies.h"
#include "render/displayed_neumes.h"
#include "support/scripted_prompter.h"

#include <QtTest>

#include <functional>

namespace test_edit_history {

using namespace chant;

namespace {

// Three neume types (virga, punctum, clivis). Each template has one note except clivis, which has
// two. A glyph code is filled in for one column of each type.
NeumeCatalogue smallCatalogue() {
    NeumeCatalogue cat;
    cat.reset(3);
    cat.glyphFontName = QStringLiteral("Test Neumes");
    const QStringList names{"virga", "punctum", "clivis"};
    for (int t = 1; t <= 3; ++t) {
        cat.neumeNames[t] = names[t - 1];
        Neume tmpl = blankNeume();
        tmpl.typeIndex = static_cast<qint16>(t);
        tmpl.notes.assign(t == 3 ? 2 : 1, Note{});
        cat.neumeTemplates[static_cast<size_t>(t)] = tmpl;
        // Only this column of the glyph table is set; the other columns keep whatever reset(3)
        // left there.
        cat.glyphCodes[static_cast<size_t>(t)][2] = static_cast<qint16>(64 + t);
    }
    return cat;
}

// Each syllable gets two neumes, of types 1 and 2, with three notes each. Neither matches a
// one-note template, so the sample data always differs from the catalogue templates.
Chant sampleChant(const QString& name, int syllables) {
    Chant c = blankChant();
    c.fullName = name;
    c.shortName = name.left(2);
    c.syllables.clear();
    for (int s = 1; s <= syllables; ++s) {
        Syllable syl = blankSyllable();
        syl.text = QStringLiteral("s%1").arg(s);
        // Only syllables 1 and 6 are marked as verse. Of the fixture's chants, only the 8-syllable
        // Kyrie reaches syllable 6.
        syl.verse = s == 1 || s == 6;
        for (int n = 1; n <= 2; ++n) {
            Neume neume = blankNeume();
            neume.typeIndex = static_cast<qint16>(n);
            neume.notes = {Note{RelPos::Up, NoteLength::Normal, 0},
                           Note{RelPos::Down, NoteLength::Short, 0},
                           Note{RelPos::Same, NoteLength::Long, 0}};
            syl.neumes.push_back(neume);
        }
        c.syllables.push_back(syl);
    }
    return c;
}

using Command = std::function<CommandResult(EditContext&)>;

struct Fixture {
    NeumeCatalogue catalogue = smallCatalogue();
    ChantStore store;
    ColumnState columns;
    chanttest::ScriptedPrompter prompter;
    // Declared after the members it refers to, so store, columns, catalogue and prompter are built
    // before the context binds them.
    EditContext ctx{store, columns, catalogue, prompter, false};

    Fixture() {
        store.chants = {sampleChant("Kyrie", 8), sampleChant("Gloria", 3),
                        sampleChant("Sanctus", 2)};
        // The current chant is set to 2 (Gloria, 3 syllables), and every slot to 2, so the
        // commands act on a middle syllable, neume and note rather than at an edge.
        store.currentChant = 2;
        columns.resetSyllableWindow();
        columns.syllableSlot = 2;
        columns.neumeSlot = 2;
        columns.noteSlot = 2;
    }
};

}  // namespace

}  // namespace test_edit_history

// Qt's metatype macro has to be used outside any namespace, which is why the test namespace is
// closed and reopened around it.
Q_DECLARE_METATYPE(test_edit_history::Command)

namespace test_edit_history {

class TestEditHistory : public QObject {
    Q_OBJECT
private slots:
    void undoRestoresAndRedoRepeats_data();
    void undoRestoresAndRedoRepeats();
    void unchangedStoreRecordsNoStep();
    void stepNamesAndRedoDroppedByNewStep();
    void historyIsCapped();
    void savedStateFollowsUndoAndRedo();
    void savedStateLostWithTheStepsAfterIt();
    void deletingTheOnlyChantClearsHistory();
    void smallEditsKeepHistorySmall();
};

void TestEditHistory::undoRestoresAndRedoRepeats_data() {
    QTest::addColumn<Command>("command");
    QTest::newRow("add syllable") << Command(addSyllable);
    QTest::newRow("insert syllable") << Command(insertSyllableBefore);
    QTest::newRow("delete syllable") << Command(deleteSyllable);
    QTest::newRow("add neume") << Command(addNeume);
    QTest::newRow("insert neume") << Command(insertNeumeBefore);
    QTest::newRow("delete neume") << Command(deleteNeume);
    QTest::newRow("add note") << Command(addNote);
    QTest::newRow("insert note") << Command(insertNoteBefore);
    QTest::newRow("delete note") << Command(deleteNote);
    QTest::newRow("syllable text") << Command([](EditContext& c) {
        return storeSyllableText(c, 2, QStringLiteral("Alleluia"));
    });
    QTest::newRow("full name") << Command([](EditContext& c) {
        return storeFullName(c, QStringLiteral("Gloria in excelsis"));
    });
    QTest::newRow("quilisma") << Command([](EditContext& c) {
        return storeQuilisma(c, 2, true);
    });
    QTest::newRow("relpos") << Command([](EditContext& c) {
        return storeNotePosition(c, 2, QStringLiteral("--"));
    });
    QTest::newRow("neume type") << Command([](EditContext& c) {
        return chooseNeumeType(c, 2, QStringLiteral("clivis"));
    });
    QTest::newRow("palette") << Command([](EditContext& c) { return paletteClick(c, 3, GlyphVariant::Plain); });
    QTest::newRow("add chant") << Command(addChant);
    QTest::newRow("delete chant") << Command(deleteChant);
    // The form edits the neume in place and the command returns an empty result. The history still
    // records a step, because it compares the store before and after.
    QTest::newRow("details ok") << Command([](EditContext& c) {
        Neume& neume = c.store.current()->syllable(2).neume(2);
        DetailsForm form = fillDetailsForm(neume, c.catalogue);
        form.selectedDetail = 1;  // "c"
        form.intervalCodes[2] = QStringLiteral("x");
        applyDetailsForm(form, neume, c.catalogue);
        return CommandResult{};
    });
    QTest::newRow("copy neumes") << Command([](EditContext& c) {
        DisplayedNeumeTable table;
        table.filled = true;
        for (const Syllable& syllable : c.store.chant(1).syllables)
            for (const Neume& neume : syllable.neumes)
                table.entries.push_back(DisplayedNeume{neume, 400, 500, false});
        // Selects table entries 2 and 5 of chant 1's neumes for copying.
        table.at(2).selected = true;
        table.at(5).selected = true;
        return copyNeumes(c, table, true);
    });
    QTest::newRow("letter mark") << Command([](EditContext& c) {
        c.store.current()->syllable(1).neume(2).note(3).mark = 'f';
        return CommandResult{};
    });
}

void TestEditHistory::undoRestoresAndRedoRepeats() {
    QFETCH(Command, command);
    Fixture f;
    EditHistory history;
    // Copies taken before begin, to compare against after undo.
    const ChantStore storeBefore = f.store;
    const ColumnState columnsBefore = f.columns;

    history.begin(f.store, f.columns);
    command(f.ctx);
    QVERIFY2(history.end(QStringLiteral("step"), f.store, f.columns), "no step recorded");
    // A command that left the store unchanged would record no step and make the undo checks
    // pointless, so a change is required.
    QVERIFY(!(f.store == storeBefore));
    const ChantStore storeAfter = f.store;
    const ColumnState columnsAfter = f.columns;

    QVERIFY(history.undo(f.store, f.columns));
    QVERIFY(f.store == storeBefore);
    QVERIFY(f.columns == columnsBefore);
    // With exactly one step recorded, undoing it empties the undo side and fills the redo side.
    QVERIFY(!history.canUndo());

    QVERIFY(history.redo(f.store, f.columns));
    QVERIFY(f.store == storeAfter);
    QVERIFY(f.columns == columnsAfter);
    QVERIFY(!history.canRedo());
}

void TestEditHistory::unchangedStoreRecordsNoStep() {
    Fixture f;
    EditHistory history;
    history.begin(f.store, f.columns);
    syllablesForward(f.ctx);
    // end returns false when the store is unchanged, even if only the column state moved, and no
    // undo step appears.
    QVERIFY(!history.end(QStringLiteral("Forward"), f.store, f.columns));
    QVERIFY(!history.canUndo());
}

void TestEditHistory::stepNamesAndRedoDroppedByNewStep() {
    Fixture f;
    EditHistory history;
    history.begin(f.store, f.columns);
    storeFullName(f.ctx, QStringLiteral("One"));
    history.end(QStringLiteral("Full name"), f.store, f.columns);
    history.begin(f.store, f.columns);
    deleteSyllable(f.ctx);
    history.end(QStringLiteral("Delete syllable"), f.store, f.columns);
    QCOMPARE(history.undoName(), QStringLiteral("Delete syllable"));

    QVERIFY(history.undo(f.store, f.columns));
    QCOMPARE(history.undoName(), QStringLiteral("Full name"));
    QCOMPARE(history.redoName(), QStringLiteral("Delete syllable"));

    // A new step recorded after an undo drops the pending redo ("Delete syllable"). Two steps
    // remain: "Full name" and "Short name".
    history.begin(f.store, f.columns);
    storeShortName(f.ctx, QStringLiteral("Xy"));
    history.end(QStringLiteral("Short name"), f.store, f.columns);
    QVERIFY(!history.canRedo());
    QCOMPARE(history.stepCount(), 2);
}

void TestEditHistory::historyIsCapped() {
    Fixture f;
    EditHistory history;
    // Steps i = 0 … kMaxSteps + 19 are recorded. The cap keeps only the last kMaxSteps, starting
    // at i = 20, so undoing them all restores the name set by step 19, "19".
    for (int i = 0; i < EditHistory::kMaxSteps + 20; ++i) {
        history.begin(f.store, f.columns);
        storeFullName(f.ctx, QString::number(i));
        history.end(QStringLiteral("Full name"), f.store, f.columns);
    }
    QCOMPARE(history.stepCount(), EditHistory::kMaxSteps);
    int undone = 0;
    while (history.undo(f.store, f.columns))
        ++undone;
    QCOMPARE(undone, EditHistory::kMaxSteps);
    QCOMPARE(f.store.current()->fullName, QStringLiteral("19"));
}

namespace {

void recordFullName(Fixture& f, EditHistory& history, const QString& name) {
    history.begin(f.store, f.columns);
    storeFullName(f.ctx, name);
    history.end(QStringLiteral("Full name"), f.store, f.columns);
}

}  // namespace

// Saved after step 2: undoing and redoing back to it finds the saved state again, and
// only there.
void TestEditHistory::savedStateFollowsUndoAndRedo() {
    Fixture f;
    EditHistory history;
    // An empty history with no markSaved is not at a saved state, so a new document does not read
    // as saved.
    QVERIFY(!history.isAtSavedState());  // nothing saved yet
    history.markSaved();
    QVERIFY(history.isAtSavedState());
    recordFullName(f, history, QStringLiteral("One"));
    recordFullName(f, history, QStringLiteral("Two"));
    QVERIFY(!history.isAtSavedState());
    // Saved after "Two". One undo from after "Three" lands there again, and a second undo leaves
    // it.
    history.markSaved();
    recordFullName(f, history, QStringLiteral("Three"));
    QVERIFY(!history.isAtSavedState());

    QVERIFY(history.undo(f.store, f.columns));
    QVERIFY(history.isAtSavedState());
    QVERIFY(history.undo(f.store, f.columns));
    QVERIFY(!history.isAtSavedState());
    QVERIFY(history.redo(f.store, f.columns));
    QVERIFY(history.isAtSavedState());
    QVERIFY(history.redo(f.store, f.columns));
    QVERIFY(!history.isAtSavedState());

    // A step that changed nothing records nothing and leaves the saved state where it is.
    QVERIFY(history.undo(f.store, f.columns));
    history.begin(f.store, f.columns);
    history.end(QStringLiteral("Nothing"), f.store, f.columns);
    QVERIFY(history.isAtSavedState());

    // forgetSaved clears the mark, so no position in the history matches it any more.
    history.forgetSaved();
    QVERIFY(!history.isAtSavedState());
}

void TestEditHistory::savedStateLostWithTheStepsAfterIt() {
    // Saved, undone, then a new step: the saved state was among the dropped steps.
    {
        Fixture f;
        EditHistory history;
        recordFullName(f, history, QStringLiteral("One"));
        recordFullName(f, history, QStringLiteral("Two"));
        history.markSaved();
        QVERIFY(history.undo(f.store, f.columns));
        // The new step after the undo drops the "Two" step, and the saved mark goes with it.
        recordFullName(f, history, QStringLiteral("Other"));
        QVERIFY(!history.isAtSavedState());
        QVERIFY(history.undo(f.store, f.columns));
        QVERIFY(!history.isAtSavedState());  // the same count of steps, another chant
        QVERIFY(history.redo(f.store, f.columns));
        QVERIFY(!history.isAtSavedState());
    }
    // Saved before the oldest step that the cap drops: gone; saved later: kept.
    for (const int savedAfter : {0, 30}) {
        Fixture f;
        EditHistory history;
        for (int i = 0; i < EditHistory::kMaxSteps + 10; ++i) {
            if (i == savedAfter)
                history.markSaved();
            recordFullName(f, history, QString::number(i));
        }
        bool found = false;
        while (history.undo(f.store, f.columns)) {
            if (history.isAtSavedState()) {
                found = true;
                QCOMPARE(f.store.current()->fullName, QString::number(savedAfter - 1));
            }
        }
        QCOMPARE(found, savedAfter == 30);
    }
}

void TestEditHistory::deletingTheOnlyChantClearsHistory() {
    Fixture f;
    // Only the first chant is kept, so deleting the current chant leaves the store empty.
    f.store.chants.resize(1);
    f.store.currentChant = 1;
    EditHistory history;
    history.begin(f.store, f.columns);
    storeFullName(f.ctx, QStringLiteral("Only"));
    history.end(QStringLiteral("Full name"), f.store, f.columns);
    QVERIFY(history.canUndo());

    history.begin(f.store, f.columns);
    deleteChant(f.ctx);  // the scripted prompter answers Yes to "Are you sure?"
    QCOMPARE(f.store.chantCount(), qint16(0));
    // Deleting the last chant does not record a step; it also clears the earlier "Full name" step,
    // so nothing is left to undo.
    QVERIFY(!history.end(QStringLiteral("Delete chant"), f.store, f.columns));
    QVERIFY(!history.canUndo());
}

void TestEditHistory::smallEditsKeepHistorySmall() {
    Fixture f;
    EditHistory history;
    // A hundred text edits to the same syllable, each recorded as its own step.
    for (int i = 0; i < 100; ++i) {
        history.begin(f.store, f.columns);
        storeSyllableText(f.ctx, 3, QStringLiteral("text %1").arg(i));
        history.end(QStringLiteral("Typing"), f.store, f.columns);
    }
    // One syllable before and after a step, not the chant.
    QVERIFY2(history.memoryBytes() < 100 * 2000,
             qPrintable(QString::number(history.memoryBytes())));
}

}  // namespace test_edit_history

QTEST_GUILESS_MAIN(test_edit_history::TestEditHistory)
#include "test_edit_history.moc"

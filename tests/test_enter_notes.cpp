/*
 * Checks beginEnterNotes, which readies the current chant of a ChantStore for note entry. A
 * refused chant gets exactly one prompter message and a false return. The commit callback is not
 * called, the chant is not marked prepared and the NotePageState is left as it was. An accepted
 * chant gets its verseSyllableStarts table built and the callback called once, and the page is set
 * to the first verse's syllables. Every case builds its one chant with chantWithVerses and reads
 * what the ScriptedPrompter recorded.
 */
#include "noteentry/enter_notes.h"

#include "note_entry_fixtures.h"
#include "support/scripted_prompter.h"

#include <QtTest>

namespace test_enter_notes {

using namespace chant;
using chanttest::chantWithVerses;

class TestEnterNotes : public QObject {
    Q_OBJECT
private slots:
    void refusals_data();
    void refusals();
    void preparesOnceAndShowsFirstPage();
    void chantWithoutNeumesPasses();
};

void TestEnterNotes::refusals_data() {
    QTest::addColumn<int>("syllables");
    QTest::addColumn<int>("neumes");
    QTest::addColumn<bool>("current");
    QTest::addColumn<QString>("message");
    QTest::newRow("no current chant") << 5 << 1 << false << "No chant to display";
    QTest::newRow("one syllable, no neume") << 1 << 0 << true
                                            << "No neumes to enter notes for";
    QTest::newRow("no syllable") << 0 << 0 << true << "No neumes to enter notes for";
}

void TestEnterNotes::refusals() {
    QFETCH(int, syllables);
    QFETCH(int, neumes);
    QFETCH(bool, current);
    QFETCH(QString, message);

    ChantStore store;
    store.chants.push_back(chantWithVerses(syllables, {}, neumes));
    // Zero leaves the store with no current chant although its one chant exists, so chant(1) can
    // still be inspected afterwards.
    store.currentChant = current ? 1 : 0;
    chanttest::ScriptedPrompter prompter;
    // Set to values no call here would produce, so a refusal can be seen to leave the page alone.
    NotePageState page{4, 9};
    int commits = 0;
    QVERIFY(!beginEnterNotes(store, page, prompter, [&] { ++commits; }));
    QCOMPARE(prompter.messages, QStringList{message});
    QCOMPARE(commits, 0);
    QVERIFY(!store.chant(1).notesPrepared);
    QCOMPARE(page, (NotePageState{4, 9}));
}

void TestEnterNotes::preparesOnceAndShowsFirstPage() {
    ChantStore store;
    // Verses begin at syllables 1 and 26 of 60, which the table below holds as zero-based starts 0
    // and 25, closed by the count 60.
    store.chants.push_back(chantWithVerses(60, {1, 26}));
    store.currentChant = 1;
    chanttest::ScriptedPrompter prompter;
    NotePageState page{40, 50};
    int commits = 0;
    QVERIFY(beginEnterNotes(store, page, prompter, [&] { ++commits; }));
    QCOMPARE(commits, 1);
    QVERIFY(prompter.log.isEmpty());
    QVERIFY(store.chant(1).notesPrepared);
    QCOMPARE(store.chant(1).verseSyllableStarts, (std::vector<qint16>{0, 25, 60}));
    // The first page runs from syllable 1 to 25, the syllable just before the second verse's start
    // at index 25.
    QCOMPARE(page, (NotePageState{1, 25}));

    // Once prepared, the table stays as built, even after the verse flags change.
    store.chant(1).syllable(11).verse = true;
    // Called again without a callback; the table is not rebuilt from the changed flag.
    QVERIFY(beginEnterNotes(store, page, prompter));
    QCOMPARE(store.chant(1).verseSyllableStarts, (std::vector<qint16>{0, 25, 60}));
}

void TestEnterNotes::chantWithoutNeumesPasses() {
    ChantStore store;
    store.chants.push_back(chantWithVerses(3, {1}, 0));
    store.currentChant = 1;
    chanttest::ScriptedPrompter prompter;
    NotePageState page;
    QVERIFY(beginEnterNotes(store, page, prompter));
    // With one verse of three syllables, the first page covers all three.
    QCOMPARE(page, (NotePageState{1, 3}));
    QVERIFY(prompter.messages.isEmpty());
}

}  // namespace test_enter_notes

QTEST_APPLESS_MAIN(test_enter_notes::TestEnterNotes)
#include "test_enter_notes.moc"

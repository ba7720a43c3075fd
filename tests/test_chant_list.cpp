// Chant > Find, Add and Delete.
#include "entry_fixtures.h"

#include <QtTest>

namespace test_chant_list {

using namespace chant;
using namespace entrytest;

class TestChantList : public QObject {
    Q_OBJECT
private slots:
    void find_data();
    void find();
    void addOnEmptyStore();
    void addKeepsOtherChants();
    void addBeyondTheLimitBeeps();
    void deleteChant_data();
    void deleteChant();
    void deleteTheOnlyChantTwice();
};

// The full name is the short name followed by " full", so a search for "l fu" matches only "Gl
// full" and the listing check can look for " full".
static Chant named(const QString& shortName, int syllables = 3) {
    Chant c = chantOf(syllables);
    c.shortName = shortName;
    c.fullName = shortName + " full";
    return c;
}

void TestChantList::find_data() {
    QTest::addColumn<QStringList>("shortNames");
    QTest::addColumn<int>("current");
    // Each entry is one answer to the name prompt, taken in order.
    QTest::addColumn<QStringList>("inputs");  // empty list: the user cancels
    QTest::addColumn<int>("listed");          // chants listed to choose from (0: no list)
    QTest::addColumn<int>("choice");          // the row chosen in the list, -1 Cancel
    QTest::addColumn<int>("found");
    QTest::addColumn<QStringList>("messages");
    const QStringList kyGlKy{"Ky", "Gl", "Ky"};
    // Ky is chant 1 and chant 3, so both are listed; choosing row 1 of the list, counted from 0,
    // finds chant 3, while a cancelled list leaves no current chant.
    QTest::newRow("two equal names, the second chosen")
        << kyGlKy << 2 << QStringList{"Ky"} << 2 << 1 << 3 << QStringList{};
    QTest::newRow("two equal names, list cancelled")
        << kyGlKy << 2 << QStringList{"Ky"} << 2 << -1 << 0 << QStringList{};
    QTest::newRow("second name") << kyGlKy << 1 << QStringList{"Gl"} << 0 << -1 << 2
                                 << QStringList{};
    QTest::newRow("either case") << kyGlKy << 1 << QStringList{"gL"} << 0 << -1 << 2
                                 << QStringList{};
    QTest::newRow("spaces around") << kyGlKy << 1 << QStringList{" Gl "} << 0 << -1 << 2
                                   << QStringList{};
    QTest::newRow("a part of the full name")
        << QStringList{"Ky", "Gl", "Cr"} << 1 << QStringList{"l fu"} << 0 << -1 << 2
        << QStringList{};
    // "KY" equals the short name Ky of chant 1, so that chant is found directly, with no list,
    // even though Kyrie and Ky2 also contain it.
    QTest::newRow("the short name in full before parts")
        << QStringList{"Ky", "Kyrie", "Ky2"} << 2 << QStringList{"KY"} << 0 << -1 << 1
        << QStringList{};
    // "yri" is part of two names, Kyrie and Kyrie2; row 0 of the list picks chant 1.
    QTest::newRow("parts of several") << QStringList{"Kyrie", "Gl", "Kyrie2"} << 2
                                      << QStringList{"yri"} << 2 << 0 << 1 << QStringList{};
    QTest::newRow("nothing") << kyGlKy << 1 << QStringList{"Sanctus"} << 0 << -1 << 0
                             << QStringList{"Can't find it"};
    // An empty answer and a cancelled prompt both clear the current chant without any message,
    // whereas a name that matches nothing shows "Can't find it".
    QTest::newRow("empty answer") << kyGlKy << 2 << QStringList{""} << 0 << -1 << 0
                                  << QStringList{};
    QTest::newRow("cancelled") << kyGlKy << 2 << QStringList{} << 0 << -1 << 0 << QStringList{};
    QTest::newRow("empty store") << QStringList{} << 0 << QStringList{"Ky"} << 0 << -1 << 0
                                 << QStringList{"Can't find it"};
}

void TestChantList::find() {
    QFETCH(QStringList, shortNames);
    QFETCH(int, current);
    QFETCH(QStringList, inputs);
    QFETCH(int, listed);
    QFETCH(int, choice);
    QFETCH(int, found);
    QFETCH(QStringList, messages);
    Editing e;
    for (const QString& name : shortNames)
        e.store.chants.push_back(named(name, 8));
    e.store.currentChant = static_cast<qint16>(current);
    // A column window is set so that the check below can see find reset it.
    setWindow(e.columns.syllableAt, e.columns.syllableSlot, 3, 2);
    for (const QString& input : inputs)
        e.prompter.inputs.enqueue(input);
    // A choice of -1 enqueues nothing, which stands for Cancel in the list.
    if (choice >= 0)
        e.prompter.itemChoices.enqueue(choice);
    const auto chantsBefore = e.store.chants;

    const CommandResult r = findChant(e.ctx);
    QCOMPARE(e.prompter.log.first(),
             QString("input:Enter the short name of the chant, or a part of its short or full name"));
    QCOMPARE(e.prompter.messages, messages);
    QCOMPARE(int(e.prompter.itemLists.size()), listed > 0 ? 1 : 0);
    if (listed > 0) {
        QCOMPARE(int(e.prompter.itemLists.first().size()), listed);
        // Each listed with its number, short and full name.
        const QString first = e.prompter.itemLists.first().first();
        QVERIFY2(first.contains(" full"), qPrintable(first));
    }
    QCOMPARE(int(e.store.currentChant), found);
    // Any result other than 0 shows that chant; 0 shows that there is none.
    QCOMPARE(r.refresh, found ? Refresh::ShowChant : Refresh::ShowNoChant);
    QCOMPARE(e.columns, ColumnState{});  // windows reset whatever the answer
    // Finding only moves the current chant and never changes the list of chants.
    QCOMPARE(e.store.chants, chantsBefore);
}

void TestChantList::addOnEmptyStore() {
    Editing e;
    const CommandResult r = addChant(e.ctx);
    QCOMPARE(int(e.store.chantCount()), 1);
    QCOMPARE(int(e.store.currentChant), 1);
    QCOMPARE(e.store.chant(1), blankChant());
    // A blank chant's first syllable carries both a verse mark and a phrase mark.
    QVERIFY(e.store.chant(1).syllable(1).verse && e.store.chant(1).syllable(1).phrase);
    QCOMPARE(e.columns, ColumnState{});
    QCOMPARE(r.refresh, Refresh::ShowChant);
    QCOMPARE(r.focus, FocusTarget::FullName);
}

void TestChantList::addKeepsOtherChants() {
    Editing e;
    for (const char* name : {"a", "b", "c", "d"})
        e.store.chants.push_back(named(name));
    e.store.currentChant = 2;
    const auto before = e.store.chants;
    addChant(e.ctx);
    QCOMPARE(int(e.store.chantCount()), 5);
    // The new chant is added at the end and becomes current, whichever chant was current before.
    QCOMPARE(int(e.store.currentChant), 5);
    QCOMPARE(std::vector<Chant>(e.store.chants.begin(), e.store.chants.begin() + 4), before);
}

void TestChantList::addBeyondTheLimitBeeps() {
    Editing e;
    // A store already holding kMaxCount chants refuses another one with a single beep and leaves
    // both the list and the current chant unchanged.
    e.store.chants.resize(kMaxCount);
    e.store.currentChant = 3;
    const CommandResult r = addChant(e.ctx);
    QCOMPARE(int(e.store.chantCount()), kMaxCount);
    QCOMPARE(int(e.store.currentChant), 3);
    QCOMPARE(e.prompter.beeps, 1);
    QCOMPARE(r.refresh, Refresh::None);
}

void TestChantList::deleteChant_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("remaining");
    QTest::addColumn<int>("newCurrent");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("refresh");
    const QStringList sure{"Are you sure?"};
    // Deleting chant 2 of 3 makes the next chant current under number 2; deleting the last of 3
    // makes the one before it current, also 2.
    QTest::newRow("2 of 3") << 3 << 2 << int(Answer::Yes) << QStringList{"a", "c"} << 2 << sure
                            << int(Refresh::ShowChant);
    QTest::newRow("3 of 3") << 3 << 3 << int(Answer::Yes) << QStringList{"a", "b"} << 2 << sure
                            << int(Refresh::ShowChant);
    QTest::newRow("the only chant") << 1 << 1 << int(Answer::Yes) << QStringList{} << 0 << sure
                                    << int(Refresh::ShowNoChant);
    QTest::newRow("No") << 3 << 2 << int(Answer::No) << QStringList{"a", "b", "c"} << 2 << sure
                        << int(Refresh::None);
    // With no current chant, the command shows "No chant to delete" and never asks for
    // confirmation, so the queued Yes is never used.
    QTest::newRow("no current chant") << 3 << 0 << int(Answer::Yes)
                                      << QStringList{"a", "b", "c"} << 0
                                      << QStringList{"No chant to delete"} << int(Refresh::None);
}

void TestChantList::deleteChant() {
    QFETCH(int, count);
    QFETCH(int, current);
    QFETCH(int, answer);
    QFETCH(QStringList, remaining);
    QFETCH(int, newCurrent);
    QFETCH(QStringList, messages);
    QFETCH(int, refresh);
    Editing e;
    for (int c = 0; c < count; ++c)
        e.store.chants.push_back(named(QString(QChar('a' + c))));
    e.store.currentChant = static_cast<qint16>(current);
    e.prompter.answers.enqueue(static_cast<Answer>(answer));
    setWindow(e.columns.syllableAt, e.columns.syllableSlot, 3, 2);
    const ColumnState columnsBefore = e.columns;
    const CommandResult r = chant::deleteChant(e.ctx);
    QStringList left;
    for (const Chant& c : e.store.chants)
        left << c.shortName;
    QCOMPARE(left, remaining);
    QCOMPARE(int(e.store.currentChant), newCurrent);
    QCOMPARE(e.prompter.messages, messages);
    QCOMPARE(int(r.refresh), refresh);
    // The column windows are reset only when the command asks for a refresh; a No or a refusal
    // leaves them as they were.
    QCOMPARE(e.columns, refresh == int(Refresh::None) ? columnsBefore : ColumnState{});
}

void TestChantList::deleteTheOnlyChantTwice() {
    Editing e(named("Ky"));
    chant::deleteChant(e.ctx);
    QCOMPARE(int(e.store.chantCount()), 0);
    QCOMPARE(int(e.store.currentChant), 0);
    // After the only chant is gone, a second delete adds just the "No chant to delete" message to
    // the first call's "Are you sure?" and asks for no refresh.
    const CommandResult r = chant::deleteChant(e.ctx);
    QCOMPARE(e.prompter.messages, (QStringList{"Are you sure?", "No chant to delete"}));
    QCOMPARE(r.refresh, Refresh::None);
}

}  // namespace test_chant_list

QTEST_GUILESS_MAIN(test_chant_list::TestChantList)
#include "test_chant_list.moc"

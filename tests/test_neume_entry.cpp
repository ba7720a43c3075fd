// Choosing a neume type by name, the first-note adjustment, and the palette.
#include "entry_fixtures.h"

#include <QtTest>

namespace test_neume_entry {

using namespace chant;
using namespace entrytest;

class TestNeumeEntry : public QObject {
    Q_OBJECT
private slots:
    void firstNoteAdjustment_data();
    void firstNoteAdjustment();
    void tablookup();
    void chooseAfterPreviousNeume_data();
    void chooseAfterPreviousNeume();
    void firstNeumeOfChantKeepsTemplate();
    void previousSyllableWithoutNeumes();
    void previousNeumeInPreviousSyllable();
    void replaceQuestion_data();
    void replaceQuestion();
    void sameTypeDoesNothing();
    void chooseInAddColumn();
    void nothingChosenInAddColumnAddsNothing();
    void palette_data();
    void palette();
    void paletteAppendsWhicheverColumnIsSelected();
};

// Rows give the chosen type, the previous neume's type, that neume's last note symbol, and the
// expected first-note symbol, or "" for none. "-", "--" and ".5-" before a virga give "+", but
// "?-" gives nothing. "Climacus" with a capital gets nothing where "climacusLiq" gets "+". Type
// names containing "Cumbi" or "Praebip" give "-".
void TestNeumeEntry::firstNoteAdjustment_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("previousType");
    QTest::addColumn<QString>("previousSymbol");
    QTest::addColumn<QString>("result");  // "" when the template's value stays
    QTest::newRow("virga after -") << "virga" << "pes" << "-" << "+";
    QTest::newRow("virga after --") << "virga" << "pes" << "--" << "+";
    QTest::newRow("virga after .5-") << "virga" << "pes" << ".5-" << "+";
    QTest::newRow("virga after ?-") << "virga" << "pes" << "?-" << "";
    QTest::newRow("virga after punctum") << "virga" << "punctum" << "?" << "+";
    QTest::newRow("virgaStrata after gravis") << "virgaStrata" << "gravis" << "=" << "+";
    QTest::newRow("pressusMaior after tractulus") << "pressusMaior" << "tractulus" << "+" << "+";
    QTest::newRow("climacus prefix after .5-") << "climacusLiq" << "" << ".5-" << "+";
    QTest::newRow("Climacus: case counts") << "Climacus" << "" << "-" << "";
    QTest::newRow("virga after +") << "virga" << "pes" << "+" << "";
    QTest::newRow("punctum after virga ?") << "punctum" << "virga" << "?" << "-";
    QTest::newRow("gravis after ++") << "gravis" << "pes" << "++" << "-";
    QTest::newRow("gravis after ?+") << "gravis" << "pes" << "?+" << "";
    QTest::newRow("tractulus after .5+") << "tractulus" << "" << ".5+" << "-";
    QTest::newRow("scandicus prefix after +") << "scandicusFlexus" << "" << "+" << "-";
    QTest::newRow("contains Cumbi") << "pesCumbi" << "" << "+" << "-";
    QTest::newRow("contains Praebip") << "xPraebipY" << "virga" << "=" << "-";
    QTest::newRow("punctum after -") << "punctum" << "pes" << "-" << "";
    QTest::newRow("unknown type") << "pes" << "virga" << "+" << "";
    QTest::newRow("empty previous type") << "punctum" << "" << "?" << "";
}

void TestNeumeEntry::firstNoteAdjustment() {
    QFETCH(QString, type);
    QFETCH(QString, previousType);
    QFETCH(QString, previousSymbol);
    QFETCH(QString, result);
    // An empty result column maps to no adjustment; any other symbol is turned into its RelPos for
    // the comparison.
    const std::optional<RelPos> expected =
        result.isEmpty() ? std::nullopt : chant::relPosOfSymbol(result);
    QCOMPARE(chant::firstNoteAdjustment(type, previousType, previousSymbol), expected);
}

// Lookups return the zero-based position in the name table, and -1 for a name not in it.
void TestNeumeEntry::tablookup() {
    QCOMPARE(int(chant::tablookup(relPosNames(), "-")), 5);
    QCOMPARE(int(chant::tablookup(relPosNames(), "x")), -1);
    QCOMPARE(int(chant::tablookup(lengthNames(), "Short")), 2);
}

// Rows give the previous neume's type as an int, its last note, the chosen type, the first note
// written into that type's template, and the expected first note. "gravis after ?+" keeps the
// template's "?", and a previous neume of type 0 adjusts nothing.
void TestNeumeEntry::chooseAfterPreviousNeume_data() {
    QTest::addColumn<int>("previousType");
    QTest::addColumn<QString>("previousLast");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("templateFirst");
    QTest::addColumn<QString>("firstNote");
    QTest::newRow("virga after punctum -") << int(Punctum) << "-" << "virga" << "?" << "+";
    QTest::newRow("virga template already +") << int(Punctum) << "-" << "virga" << "+" << "+";
    QTest::newRow("punctum after virga ?") << int(Virga) << "?" << "punctum" << "?" << "-";
    QTest::newRow("gravis after ++") << int(Pes) << "++" << "gravis" << "?" << "-";
    QTest::newRow("gravis after ?+ keeps template") << int(Pes) << "?+" << "gravis" << "?" << "?";
    QTest::newRow("climacus after .5-") << int(Pes) << ".5-" << "climacusA" << "?" << "+";
    // A previous neume without a type gives "?" as the previous note, whatever it holds.
    QTest::newRow("previous of type 0") << 0 << "-" << "virga" << "?" << "?";
}

void TestNeumeEntry::chooseAfterPreviousNeume() {
    QFETCH(int, previousType);
    QFETCH(QString, previousLast);
    QFETCH(QString, chosen);
    QFETCH(QString, templateFirst);
    QFETCH(QString, firstNote);
    Chant c = chantOf(2);
    // Syllable 2 holds the previous neume, first note "+" and last note from the row, then a blank
    // neume in column 2 that the choice fills.
    c.syllable(2).neumes = {neumeOf(previousType, {"+", previousLast.toLatin1().constData()}),
                            blankNeume()};
    Editing e(c);
    const qint16 t = e.catalogue.findType(chosen);
    // Overwriting the template's first note lets each row tell a kept template value from an
    // adjusted one.
    e.catalogue.neumeTemplates[static_cast<size_t>(t)].note(1).relPos =
        rel(templateFirst.toLatin1().constData());
    e.columns.syllableSlot = 2;
    setWindow(e.columns.noteAt, e.columns.noteSlot, 2, 3);

    const CommandResult r = chooseNeumeType(e.ctx, 2, chosen);
    QVERIFY(e.prompter.messages.isEmpty());  // a neume of type 0 is replaced without asking
    const Neume& n = e.syllable(2).neume(2);
    QCOMPARE(int(n.typeIndex), int(t));
    QCOMPARE(relPosSymbol(n.note(1).relPos), firstNote);
    QCOMPARE(int(e.columns.neumeSlot), 2);
    QCOMPARE(int(e.columns.noteAt[1]), 2);  // the note window is left as it was
    QCOMPARE(r.refresh, Refresh::ShowChant);
    QVERIFY(r.changed);
}

// The only neume of the only syllable has nothing before it, so even a template first note of "="
// is copied unchanged and the whole neume equals the template.
void TestNeumeEntry::firstNeumeOfChantKeepsTemplate() {
    Editing e(chantOf(1));
    e.catalogue.neumeTemplates[Virga].note(1).relPos = rel("=");
    e.syllable(1).neumes = {blankNeume()};
    chooseNeumeType(e.ctx, 1, "virga");
    QCOMPARE(e.syllable(1).neume(1), e.catalogue.neumeTemplate(Virga));
}

void TestNeumeEntry::previousSyllableWithoutNeumes() {
    // Syllable 1 ends with a punctum on "-", syllable 2 has no neumes: the first neume of
    // syllable 3 has no previous neume to follow.
    Chant c = chantOf(3);
    c.syllable(1).neumes = {neumeOf(Punctum, {"-"})};
    c.syllable(3).neumes = {blankNeume()};
    Editing e(c);
    e.columns.syllableSlot = 3;
    // A virga after a punctum would otherwise get "+" (the "virga after punctum" row above), so an
    // unchanged template shows the empty syllable 2 ends the search.
    chooseNeumeType(e.ctx, 1, "virga");
    QCOMPARE(e.syllable(3).neume(1), e.catalogue.neumeTemplate(Virga));
}

void TestNeumeEntry::previousNeumeInPreviousSyllable() {
    Chant c = chantOf(2);
    c.syllable(1).neumes = {neumeOf(Pes, {"?"}), neumeOf(Punctum, {"+", "-"})};
    c.syllable(2).neumes = {blankNeume()};
    Editing e(c);
    e.columns.syllableSlot = 2;
    // The previous neume is the last one of syllable 1, a punctum ending on "-"; climacusA after
    // it is expected to start on "+".
    chooseNeumeType(e.ctx, 1, "climacusA");
    QCOMPARE(relPosSymbol(e.syllable(2).neume(1).note(1).relPos), QString("+"));
}

// Each row queues the prompter's answer to the replace question: Yes replaces the neume, No keeps
// it.
void TestNeumeEntry::replaceQuestion_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("Yes") << int(Answer::Yes) << true;
    QTest::newRow("No") << int(Answer::No) << false;
}

void TestNeumeEntry::replaceQuestion() {
    QFETCH(int, answer);
    QFETCH(bool, replaced);
    Chant c = chantOf(1);
    // Free-text details, intervals and the liquescent flag make the whole-neume comparisons show
    // that Yes drops all of them and No keeps them all.
    Neume old = neumeOf(Pes, {"?", "+"});
    old.detailKind = DetailKind::FreeText;
    old.details = TaggedValue::text("free");
    old.intervals = "a2";
    old.liquescent = true;
    c.syllable(1).neumes = {neumeOf(Punctum, {"?"}), neumeOf(Punctum, {"?"}), old};
    Editing e(c);
    // The queued answer is used up by the question asked because neume 3 already has a type.
    e.prompter.answers.enqueue(static_cast<Answer>(answer));
    const CommandResult r = chooseNeumeType(e.ctx, 3, "scandicus");
    QCOMPARE(e.prompter.messages, QStringList{"Did you mean to replace neume number 3"});
    QCOMPARE(r.refresh, Refresh::ShowChant);  // No still shows the old type again
    QCOMPARE(int(e.columns.neumeSlot), 3);
    if (replaced) {
        // Everything the neume held is replaced by the template (a punctum on "?" before
        // it leaves the first note as it is).
        QCOMPARE(e.syllable(1).neume(3), e.catalogue.neumeTemplate(Scandicus));
        QVERIFY(r.changed);
    } else {
        QCOMPARE(e.syllable(1).neume(3), old);
        QVERIFY(!r.changed);
    }
}

// Choosing the type a neume already has asks nothing, logs nothing and changes nothing.
void TestNeumeEntry::sameTypeDoesNothing() {
    Chant c = chantOf(1);
    c.syllable(1).neumes = {neumeOf(Pes, {"=", "="})};
    Editing e(c);
    const Chant before = e.chant();
    const CommandResult r = chooseNeumeType(e.ctx, 1, "pes");
    QCOMPARE(r.refresh, Refresh::None);
    QVERIFY(e.prompter.log.isEmpty());
    QCOMPARE(e.chant(), before);

    // Nothing selected in an existing column: nothing happens either.
    QCOMPARE(chooseNeumeType(e.ctx, 1, QString()).refresh, Refresh::None);
    QCOMPARE(e.chant(), before);
}

void TestNeumeEntry::chooseInAddColumn() {
    Chant c = chantOf(1);
    for (int n = 0; n < 6; ++n)
        c.syllable(1).neumes.push_back(neumeOf(Punctum, {"?"}));
    Editing e(c);
    // Six punctums, so the Add column is neume 7.
    setWindow(e.columns.neumeAt, e.columns.neumeSlot, 4, 1);  // 4..8: column 4 is Add
    const CommandResult r = chooseNeumeType(e.ctx, 4, "virga");
    QCOMPARE(int(e.syllable(1).neumeCount()), 7);
    QCOMPARE(int(e.syllable(1).neume(7).typeIndex), int(Virga));
    // The new neume follows a punctum: its first note rises.
    QCOMPARE(relPosSymbol(e.syllable(1).neume(7).note(1).relPos), QString("+"));
    // After the append the window moves back to 3..7, putting the new neume 7 in column 5.
    QCOMPARE(windowOf(e.columns.neumeAt), (QList<int>{3, 4, 5, 6, 7}));
    QCOMPARE(int(e.columns.selectedNeume()), 7);
    QVERIFY(e.prompter.messages.isEmpty());
    QCOMPARE(r.refresh, Refresh::ShowChant);
}

void TestNeumeEntry::nothingChosenInAddColumnAddsNothing() {
    // Leaving the Add column's list without choosing a type changes nothing: no blank
    // neume, nothing to refresh.
    Editing e(chantOf(1));
    const Chant before = e.chant();
    const ColumnState columnsBefore = e.columns;
    // Both an empty name and a name the catalogue lacks must leave the chant, the columns and the
    // prompter untouched.
    for (const QString& name : {QString(), QStringLiteral("no such type")}) {
        const CommandResult r = chooseNeumeType(e.ctx, 1, name);
        QCOMPARE(e.chant(), before);
        QCOMPARE(e.columns, columnsBefore);
        QCOMPARE(r.refresh, Refresh::None);
        QVERIFY(!r.changed);
    }
    QVERIFY(e.prompter.log.isEmpty());
}

// Rows give the palette variant and the expected liquescent and quilisma flags and detail code;
// glyphVariant(5) is expected to store detail code 5 with both flags off.
void TestNeumeEntry::palette_data() {
    QTest::addColumn<GlyphVariant>("variant");
    QTest::addColumn<bool>("liquescent");
    QTest::addColumn<bool>("quilisma");
    QTest::addColumn<int>("details");
    QTest::newRow("liquescent") << GlyphVariant::Liquescent << true << false << 0;
    QTest::newRow("quilisma") << GlyphVariant::Quilisma << false << true << 0;
    QTest::newRow("plain") << GlyphVariant::Plain << false << false << 0;
    QTest::newRow("named detail 5") << glyphVariant(5) << false << false << 5;
}

void TestNeumeEntry::palette() {
    QFETCH(GlyphVariant, variant);
    QFETCH(bool, liquescent);
    QFETCH(bool, quilisma);
    QFETCH(int, details);
    Chant c = chantOf(1);
    c.syllable(1).neumes = {neumeOf(Virga, {"+"})};
    Editing e(c);
    // Clicking the pes in the palette appends it after the virga as neume 2 and selects it.
    const CommandResult r = paletteClick(e.ctx, Pes, variant);
    QCOMPARE(int(e.syllable(1).neumeCount()), 2);
    const Neume& n = e.syllable(1).neume(2);
    QCOMPARE(int(n.typeIndex), int(Pes));
    QCOMPARE(n.liquescent, liquescent);
    QCOMPARE(n.quilisma, quilisma);
    QCOMPARE(int(n.details.toInt()), details);
    QCOMPARE(n.detailKind, DetailKind::Code);
    // The template's notes (a pes is in neither group of the first-note adjustment),
    // with the lengths of the detail: named detail 1 ("alpha") makes both Long.
    NoteList notes = e.catalogue.neumeTemplate(Pes).notes;
    // Only the row for glyphVariant(5) expects every note of the copied template to have the Long
    // length.
    if (variant == glyphVariant(5))
        for (Note& note : notes)
            note.length = len("Long");
    QCOMPARE(n.notes, notes);
    QCOMPARE(int(e.columns.selectedNeume()), 2);
    QCOMPARE(r.refresh, Refresh::ShowChant);
    QCOMPARE(r.focus, FocusTarget::Unchanged);
    QVERIFY(e.prompter.log.isEmpty());
}

// Two virgas with neume 1 selected: the palette still appends, as neume 3, and moves the selection
// to it.
void TestNeumeEntry::paletteAppendsWhicheverColumnIsSelected() {
    Chant c = chantOf(1);
    c.syllable(1).neumes = {neumeOf(Virga, {"+"}), neumeOf(Virga, {"+"})};
    Editing e(c);
    e.columns.neumeSlot = 1;
    paletteClick(e.ctx, Punctum, GlyphVariant::Plain);
    QCOMPARE(int(e.syllable(1).neumeCount()), 3);
    QCOMPARE(int(e.syllable(1).neume(1).typeIndex), int(Virga));
    QCOMPARE(int(e.syllable(1).neume(3).typeIndex), int(Punctum));
    QCOMPARE(int(e.columns.neumeSlot), 3);
    // deferRefresh must be false after the click.
    QVERIFY(!e.ctx.deferRefresh);
}

}  // namespace test_neume_entry

QTEST_GUILESS_MAIN(test_neume_entry::TestNeumeEntry)
#include "test_neume_entry.moc"

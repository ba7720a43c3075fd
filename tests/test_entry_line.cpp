// The entry line without its window: reading a line (with the shipped catalogue and its
// NABC table), making the syllable it describes, and the command that puts the syllable
// into the current chant.
#include "interchange_fixtures.h"
#include "support/scripted_prompter.h"
#include "typing/entry_line.h"
#include "typing/typed_syllable.h"

#include <QtTest>

namespace test_entry_line {

using namespace chant;
using namespace chanttest;

namespace {

// Both lookups read the interchange data shipped with the program, so rows are checked against the
// real names, glyphs and details.
const NeumeCatalogue& catalogue() { return shippedInterchange().catalogue; }
const NabcTable& table() { return shippedInterchange().table; }

// value() throws if the symbol or word is unknown, which fails the test instead of comparing with
// an empty result.
RelPos rel(const char* symbol) { return relPosOfSymbol(QLatin1String(symbol)).value(); }
NoteLength len(const char* word) { return lengthOfWord(QLatin1String(word)).value(); }

// A line read into words: "TEXT|VP|type liq quil d=N :letters|..." so that a table row
// says everything the line gave.
QString described(const TypedSyllable& s) {
    // The first two words are the text and the flags, "V" and "P" when verse and phrase are set
    // and "-" otherwise; e.g. "||FAc ta:g" gives "FAc|VP|tractulus :g".
    QStringList parts{s.text,
                      QString(s.verse ? "V" : "-") + QString(s.phrase ? "P" : "-")};
    for (const TypedNeume& n : s.neumes) {
        QString part = catalogue().neumeName(n.typeIndex);
        if (n.liquescent)
            part += QStringLiteral(" liq");
        if (n.quilisma)
            part += QStringLiteral(" quil");
        // A detail of 0 is not written, so rows without a detail show none.
        if (n.detail != 0)
            part += QStringLiteral(" d=%1").arg(n.detail);
        // Letters are kept as character codes, with 0 standing for a note without a pitch, which
        // is printed as "?"; a neume with no letter list prints no " :" at all.
        if (n.letters) {
            part += QStringLiteral(" :");
            for (qint16 m : *n.letters)
                part += m == 0 ? QChar(u'?') : QChar(m);
        }
        parts << part;
    }
    return parts.join(QLatin1Char('|'));
}

// Reads with the shipped catalogue and table; error may stay null when a test only needs the
// result.
std::optional<TypedSyllable> read(const QString& line, EntryLineError* error = nullptr) {
    return readEntryLine(line, catalogue(), table(), error);
}

TypedSyllable typed(const QString& line) {
    EntryLineError error;
    // For lines a test relies on: a line that cannot be read ends the whole run through qFatal
    // with the reader's message, rather than failing one check.
    const std::optional<TypedSyllable> s = read(line, &error);
    if (!s)
        qFatal("cannot read \"%s\": %s", qPrintable(line), qPrintable(error.message));
    return *s;
}

// A chant whose syllables are made from lines, one after the other.
Chant chantOfLines(const QStringList& lines) {
    // Each syllable is made as number syllableCount()+1 of the chant built so far, so its notes'
    // relative positions come from the syllables before it.
    Chant chant;
    for (const QString& line : lines)
        chant.syllables.push_back(makeTypedSyllable(typed(line), chant,
                                                    chant.syllableCount() + 1, catalogue()));
    return chant;
}

// Joins the relative-position symbols of a neume's notes with spaces, e.g. "? +" for the first pes
// of a chant.
QString symbols(const Neume& neume) {
    QStringList list;
    for (const Note& note : neume.notes)
        list << relPosSymbol(note.relPos);
    return list.join(QLatin1Char(' '));
}

// Joins the length words of a neume's notes, as lengthsFromTheDetail compares them.
QString lengths(const Neume& neume) {
    QStringList list;
    for (const Note& note : neume.notes)
        list << lengthWord(note.length);
    return list.join(QLatin1Char(' '));
}

}  // namespace

class TestEntryLine : public QObject {
    Q_OBJECT
private slots:
    void readsLines_data();
    void readsLines();
    void marksTheWrongPart_data();
    void marksTheWrongPart();
    void positionsFollowTheLetters_data();
    void positionsFollowTheLetters();
    void withoutLettersTheTypesNotes();
    void lengthsFromTheDetail_data();
    void lengthsFromTheDetail();
    void flagsOfTheSyllable();
    void whereTheSyllableGoes_data();
    void whereTheSyllableGoes();
    void theNoteAfterFollows();
    void noChantNoChange();
};

// Each row pairs a typed line with described() of what readEntryLine made of it.
void TestEntryLine::readsLines_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("expected");
    // The issue's own lines.
    QTest::newRow("verse, tractulus") << "||FAc ta:g" << "FAc|VP|tractulus :g";
    QTest::newRow("pes") << "tus pe:gl" << "tus|--|pes :gl";
    QTest::newRow("porrectus flexus") << "so pf:nmnl" << "so|--|porrectusFlexus :nmnl";
    QTest::newRow("liquescent virga") << "én vi>:ml" << "én|--|virga liq :ml";
    // Bars, texts.
    QTest::newRow("phrase") << "|ad vi" << "ad|-P|virga";
    QTest::newRow("bars, spaces") << "  ||  Ad   vi   pe  " << "Ad|VP|virga|pes";
    QTest::newRow("quoted text") << "\"Ky rie\" cl:hg" << "Ky rie|--|clivis :hg";
    // The line is "say \"a\" \\" pu: inside quotes a backslash takes the next character as it is,
    // giving the text say "a" \.
    QTest::newRow("quote and backslash")
        << "\"say \\\"a\\\" \\\\\" pu" << "say \"a\" \\|--|punctum";
    QTest::newRow("empty text") << "\"\" pe:fg" << "|--|pes :fg";
    // Bars alone make a syllable with an empty text, both flags and no neumes.
    QTest::newRow("bars alone") << "||" << "|VP";
    QTest::newRow("a text only") << "amen" << "amen|--";
    QTest::newRow("quoted bar") << "\"|x\" pu" << "|x|--|punctum";
    // Names: glyph of the table, type name, its beginning, any case.
    QTest::newRow("type name") << "a torculusResupinus" << "a|--|torculusResupinus";
    QTest::newRow("name in other case") << "a PES:fg" << "a|--|pes :fg";
    QTest::newRow("beginning of a name") << "a porrectusF:hgh" << "a|--|porrectusFlexus :hgh";
    QTest::newRow("beginning, other case") << "a pesSUB" << "a|--|pesSubbipunctis";
    // "tr" is a glyph of the table and also the beginning of several type names; the glyph wins
    // and gives torculusResupinus.
    QTest::newRow("glyph before beginning") << "a tr" << "a|--|torculusResupinus";
    QTest::newRow("longer glyph") << "a pesu2:fhgf" << "a|--|pesSubbipunctis :fhgf";
    QTest::newRow("glyph of a type of its own") << "a ql:fg" << "a|--|quilismaPes :fg";
    // Forms and details through the table's glyphs.
    QTest::newRow("table's liquescent glyph") << "a pe~:fg" << "a|--|pes liq :fg";
    QTest::newRow("table's named detail") << "a cl-:hg" << "a|--|clivis d=6 :hg";
    QTest::newRow("table's quadratus") << "a peS" << "a|--|pes d=5";
    QTest::newRow("table's glyph with !") << "a ql!cl" << "a|--|torculus quil";
    // Marks.
    QTest::newRow("episema modifier") << "a pu-:g" << "a|--|punctum d=3 :g";
    QTest::newRow("> on any type") << "a cl>:hg" << "a|--|clivis liq :hg";
    QTest::newRow("quilisma") << "a pe*:fg" << "a|--|pes quil :fg";
    QTest::newRow("detail c") << "a cl.c:hg" << "a|--|clivis d=1 :hg";
    QTest::newRow("detail t") << "a vi.t" << "a|--|virga d=2";
    QTest::newRow("detail ep") << "a vi.ep" << "a|--|virga d=3";
    QTest::newRow("detail long") << "a vi.long" << "a|--|virga d=4";
    QTest::newRow("named detail by name") << "a ci.tractulis" << "a|--|climacus d=6";
    QTest::newRow("named detail, beginning") << "a cl.episemaL:hg" << "a|--|clivis d=6 :hg";
    QTest::newRow("detail, any case") << "a pe.QUAD" << "a|--|pes d=5";
    QTest::newRow("marks in any order") << "a pe.quad*~:fg" << "a|--|pes liq quil d=5 :fg";
    QTest::newRow("same detail twice") << "a pu-.ep" << "a|--|punctum d=3";
    // Letters.
    QTest::newRow("notes without pitch") << "a vi:j?" << "a|--|virga :j?";
    // Extra letters are kept on the neume rather than refused; a later row shows three letters on
    // a virga making three notes.
    QTest::newRow("more letters than notes") << "a vi:fgh" << "a|--|virga :fgh";
    QTest::newRow("several neumes") << "a vi:h pe:fg cl" << "a|--|virga :h|pes :fg|clivis";
}

// QVERIFY2 shows the reader's own message when a line expected to read is refused.
void TestEntryLine::readsLines() {
    QFETCH(QString, line);
    QFETCH(QString, expected);
    EntryLineError error;
    const std::optional<TypedSyllable> s = read(line, &error);
    QVERIFY2(s, qPrintable(error.message));
    QCOMPARE(described(*s), expected);
}

// Each row gives the zero-based character where the marked part begins and how many characters it
// covers; e.g. "|||a" marks only the third bar, from 2 for 1.
void TestEntryLine::marksTheWrongPart_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("message");
    QTest::newRow("nothing") << "   " << 0 << 3 << "Type a syllable: its text, then its neumes";
    QTest::newRow("three bars") << "|||a" << 2 << 1
                                << "At most two bars: || begins a verse, | a phrase";
    QTest::newRow("quote in a neume") << "a vi \"x" << 5 << 1
                                      << "A neume begins with its name or NABC glyph";
    // An unclosed quote marks the whole line, all 10 characters.
    QTest::newRow("unclosed text") << "\"Ky rie vi" << 0 << 10
                                   << "The quoted text has no closing \"";
    QTest::newRow("no space after text") << "\"Ky\"vi" << 4 << 1
                                         << "A space goes between the text and the first neume";
    QTest::newRow("unknown name") << "a xyz:g" << 2 << 3 << "No neume type or NABC glyph \"xyz\"";
    QTest::newRow("ambiguous beginning")
        << "a tri:g" << 2 << 3 << "\"tri\" could be trigonus, tristropha or trivirga";
    // In "a pe:gq" the q at index 6 is the first letter out of range, so only it is marked.
    QTest::newRow("letter past p") << "a pe:gq" << 6 << 1
                                   << "Letters are a to p (j or ? for a note without a pitch)";
    QTest::newRow("capital letter") << "a pe:Gh" << 5 << 1
                                    << "Letters are a to p (j or ? for a note without a pitch)";
    QTest::newRow("second colon") << "a pe:gh:f" << 7 << 1
                                  << "A neume has one ':' before its letters; a second neume "
                                     "needs a space before it";
    QTest::newRow("no letters after colon")
        << "a pe: cl" << 4 << 1 << "Letters a to p follow ':' (j or ? for a note without a pitch)";
    QTest::newRow("letters without a name") << "a :g" << 2 << 1
                                            << "A neume's name or NABC glyph comes before ':'";
    QTest::newRow("mark first") << "a >vi" << 2 << 1 << "A neume begins with its name or NABC glyph";
    QTest::newRow("ambiguous detail") << "a cl.e" << 4 << 2 << "\"e\" could be ep, episemaFirst or episemaLast";
    QTest::newRow("unknown detail")
        << "a cl.x" << 4 << 2 << "clivis has no detail \"x\" (c, t, ep, long, episemaFirst, episemaLast or joined)";
    QTest::newRow("empty detail") << "a cl." << 4 << 1 << "A detail's name follows '.'";
    QTest::newRow("two details") << "a cl-.c:hg" << 5 << 2 << "A neume holds one detail";
    QTest::newRow("unknown mark") << "a cl#:hg" << 4 << 1
                                  << "'#' is no mark: > or ~ liquescent, * quilisma, - episema, "
                                     ".c .t .ep .long or .NAME a detail";
    QTest::newRow("second neume wrong") << "a vi zz" << 5 << 2
                                        << "No neume type or NABC glyph \"zz\"";
}

void TestEntryLine::marksTheWrongPart() {
    QFETCH(QString, line);
    QFETCH(int, from);
    QFETCH(int, length);
    QFETCH(QString, message);
    EntryLineError error;
    const std::optional<TypedSyllable> s = read(line, &error);
    // On an unexpected success, the failure message shows what was read.
    QVERIFY2(!s, s ? qPrintable(described(*s)) : "");
    QCOMPARE(error.message, message);
    QCOMPARE(error.from, from);
    QCOMPARE(error.length, length);
}

// Each row: lines typed one after the other; the relative positions of every note of the
// last syllable.
void TestEntryLine::positionsFollowTheLetters_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("expected");
    // The chant's first note has nothing before it, so its position is "?"; the pes's second note,
    // l, lies above g and gets "+".
    QTest::newRow("chant's first note") << QStringList{"a pe:gl"} << "? +";
    QTest::newRow("same, lower") << QStringList{"a ta:g", "b cl:gf"} << "= -";
    QTest::newRow("across syllables") << QStringList{"a pe:gl", "b vi>:ml"} << "+ -";
    QTest::newRow("leap is +") << QStringList{"a pu:c", "b vi:k"} << "+";
    // A syllable without neumes is passed over: c's h is compared with a's g.
    QTest::newRow("over a syllable without neumes")
        << QStringList{"a pu:g", "b", "c vi:h"} << "+";
    QTest::newRow("after a note without pitch: the template's")
        << QStringList{"a pu:g", "b pu:j", "c cl:hg"} << "? -";
    QTest::newRow("a note without pitch keeps the template's")
        << QStringList{"a pu:g", "b cl:j?"} << "? -";
    // A neume typed without letters leaves the following pitch unknown, so the next note gets "?".
    QTest::newRow("after a neume without letters")
        << QStringList{"a pu:g", "b vi", "c pu:f"} << "?";
    QTest::newRow("past the template's notes")
        << QStringList{"a pu:g", "b vi:jk"} << "? ?";
}

// Only the last syllable's neumes are shown; the syllables before it supply the pitch its first
// note is compared with.
void TestEntryLine::positionsFollowTheLetters() {
    QFETCH(QStringList, lines);
    QFETCH(QString, expected);
    const Chant chant = chantOfLines(lines);
    QStringList all;
    for (const Neume& neume : chant.syllables.back().neumes)
        all << symbols(neume);
    QCOMPARE(all.join(QLatin1Char(' ')), expected);
}

// Without letters a neume is its type's template, turned at the first note as choosing
// its type by name turns it.
void TestEntryLine::withoutLettersTheTypesNotes() {
    // Syllable 1 gives a pitch to start from; syllables 2 to 5 are typed without letters, one
    // neume each.
    const Chant chant = chantOfLines({"a pu:g", "b vi", "c pe", "d pe*", "e ci"});
    const auto neume = [&](int s) { return chant.syllable(s).neume(1); };
    QCOMPARE(neume(2).noteCount(), catalogue().templateNoteCount(catalogue().findType("virga")));
    QCOMPARE(symbols(neume(2)), QStringLiteral("+"));  // virga after punctum rises
    QCOMPARE(symbols(neume(3)), symbols(catalogue().neumeTemplate(catalogue().findType("pes"))));
    QCOMPARE(symbols(neume(4)).left(1), QStringLiteral("+"));  // a quilisma rises
    // climacus after a pes whose last note rose: the template's own first note
    QCOMPARE(symbols(neume(5)),
             symbols(catalogue().neumeTemplate(catalogue().findType("climacus"))));
    // None of the notes made without letters carries a mark.
    for (int s = 2; s <= 5; ++s)
        for (const Note& note : neume(s).notes)
            QCOMPARE(note.mark, qint16(0));
}

void TestEntryLine::lengthsFromTheDetail_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("expected");
    QTest::newRow("none") << "a cl:hg" << "Normal Normal";
    QTest::newRow("c") << "a cl.c:hg" << "Short Short";
    QTest::newRow("t") << "a cl.t:hg" << "Long Long";
    QTest::newRow("episema") << "a pu-:g" << "Long";
    QTest::newRow("long") << "a cl.long" << "Long Long";
    // The detail's length runs past what it covers: all three notes of the lettered virga are
    // Short.
    QTest::newRow("more letters than the detail covers") << "a vi.c:ghk" << "Short Short Short";
}

void TestEntryLine::lengthsFromTheDetail() {
    QFETCH(QString, line);
    QFETCH(QString, expected);
    const Chant chant = chantOfLines({line});
    QCOMPARE(lengths(chant.syllable(1).neume(1)), expected);
}

void TestEntryLine::flagsOfTheSyllable() {
    // A named detail gives the lengths of its pattern, from the catalogue.
    const Chant chant = chantOfLines({"a", "||b", "|c", "d", "e cl-:hg"});
    // "a" is typed without bars, yet as the chant's first syllable it gets both flags; "||" sets
    // both and "|" sets only phrase.
    QVERIFY(chant.syllable(1).verse && chant.syllable(1).phrase);  // the chant's first
    QVERIFY(chant.syllable(2).verse && chant.syllable(2).phrase);
    QVERIFY(!chant.syllable(3).verse && chant.syllable(3).phrase);
    QVERIFY(!chant.syllable(4).verse && !chant.syllable(4).phrase);
    const qint16 clivis = catalogue().findType("clivis");
    const Neume& episema = chant.syllable(5).neume(1);
    QCOMPARE(episema.details, TaggedValue::integer(6));
    for (int j = 1; j <= 2; ++j)
        QCOMPARE(episema.note(j).length, catalogue().detailPattern(j, 2, clivis));
    QCOMPARE(episema.note(2).length, len("Long"));  // episemaLast: the last note is long
}

// Where the syllable goes: after the selected one, into a blank selected one, at the end
// from the Add column; it is selected, the window moving on when needed.
void TestEntryLine::whereTheSyllableGoes_data() {
    QTest::addColumn<int>("syllables");     // of the chant, "s1", "s2"...
    QTest::addColumn<int>("blank");         // this syllable is made blank (0: none)
    QTest::addColumn<int>("first");         // the syllable window's first syllable
    QTest::addColumn<int>("slot");          // its selected column
    QTest::addColumn<QString>("texts");     // the chant's texts afterwards
    QTest::addColumn<QList<int>>("window");
    QTest::addColumn<int>("selectedSlot");
    // With syllables 1 to 5 in the window and slot 2 selected, NEW goes after s2, becomes syllable
    // 3 and is shown in slot 3.
    QTest::newRow("after the selected") << 3 << 0 << 1 << 2 << "s1 s2 NEW s3"
                                        << QList<int>{1, 2, 3, 4, 5} << 3;
    // s2 is blank, so it is replaced rather than pushed along, and the chant keeps three
    // syllables.
    QTest::newRow("into a blank one") << 3 << 2 << 1 << 2 << "s1 NEW s3"
                                      << QList<int>{1, 2, 3, 4, 5} << 2;
    // Slot 4 lies past the last of three syllables, in the Add column, so the syllable is
    // appended.
    QTest::newRow("the Add column") << 3 << 0 << 1 << 4 << "s1 s2 s3 NEW"
                                    << QList<int>{1, 2, 3, 4, 5} << 4;
    // Slot 5 holds s7, the last. NEW becomes syllable 8, beyond the window of 3 to 7, so the
    // window moves on by one to 4 to 8 and NEW stays in slot 5.
    QTest::newRow("past the last column") << 7 << 0 << 3 << 5 << "s1 s2 s3 s4 s5 s6 s7 NEW"
                                          << QList<int>{4, 5, 6, 7, 8} << 5;
    // A chant of one blank syllable takes the typed one in its place.
    QTest::newRow("into the new chant's syllable") << 1 << 1 << 1 << 1 << "NEW"
                                                   << QList<int>{1, 2, 3, 4, 5} << 1;
}

void TestEntryLine::whereTheSyllableGoes() {
    QFETCH(int, syllables);
    QFETCH(int, blank);
    QFETCH(int, first);
    QFETCH(int, slot);
    QFETCH(QString, texts);
    QFETCH(QList<int>, window);
    QFETCH(int, selectedSlot);
    ChantStore store;
    Chant chant;
    // Syllables are named s1, s2 and so on; the one numbered blank is replaced by a fresh blank
    // syllable, so it has no text.
    for (int s = 1; s <= syllables; ++s) {
        Syllable y = blankSyllable();
        y.text = QStringLiteral("s%1").arg(s);
        if (s == blank)
            y = blankSyllable();
        chant.syllables.push_back(y);
    }
    store.chants.push_back(chant);
    store.currentChant = 1;
    ColumnState columns;
    // The five columns show consecutive numbers from first; for example, with first 1 and three
    // syllables, columns 4 and 5 hold 4 and 5, which have no syllable.
    for (int k = 1; k <= 5; ++k)
        columns.syllableAt[k] = static_cast<qint16>(first + k - 1);
    columns.syllableSlot = static_cast<qint16>(slot);
    // Set to a later column, so the check at the end shows it reset to the first neume.
    columns.neumeSlot = 3;
    ScriptedPrompter prompter;
    EditContext ctx{store, columns, catalogue(), prompter};
    // Every row enters the same one-neume syllable and checks the texts, the window and the
    // selection.
    const CommandResult result = enterTypedSyllable(ctx, typed("NEW vi:g"));
    QVERIFY(result.changed);
    QCOMPARE(result.refresh, Refresh::ShowChant);
    QStringList now;
    for (const Syllable& y : store.chant(1).syllables)
        now << y.text;
    QCOMPARE(now.join(QLatin1Char(' ')), texts);
    QCOMPARE((QList<int>{columns.syllableAt[1], columns.syllableAt[2], columns.syllableAt[3],
                         columns.syllableAt[4], columns.syllableAt[5]}),
             window);
    QCOMPARE(int(columns.syllableSlot), selectedSlot);
    // selectedSyllable() goes through syllableSlot and syllableAt, so the new syllable must be the
    // one selected.
    QCOMPARE(store.chant(1).syllable(columns.selectedSyllable()).text, QStringLiteral("NEW"));
    QCOMPARE(int(columns.neumeSlot), 1);  // the new syllable's neumes from the first
}

// A syllable put between lettered notes: the note after it follows its letters where its
// relative position contradicts them, and keeps a position that agrees.
void TestEntryLine::theNoteAfterFollows() {
    ChantStore store;
    // The pitches are g, k and l: b's virga rises from g, and c's virga rises from k.
    store.chants.push_back(chantOfLines({"a pu:g", "b vi:k", "c vi:l"}));
    store.currentChant = 1;
    ColumnState columns;
    ScriptedPrompter prompter;
    EditContext ctx{store, columns, catalogue(), prompter};
    // Set to "++" so that the second insertion can show an agreeing position is kept; rel() gives
    // the stored value for the symbol.
    store.chant(1).syllable(3).neume(1).note(1).relPos = rel("++");
    // After "a": b's k now comes after n, lower; its "+" is turned to "-".
    columns.syllableSlot = 1;
    // x goes in as the second syllable and pushes b to third.
    QVERIFY(enterTypedSyllable(ctx, typed("x vi:n")).changed);
    QCOMPARE(store.chant(1).syllable(3).text, QStringLiteral("b"));
    QCOMPARE(symbols(store.chant(1).syllable(3).neume(1)), QStringLiteral("-"));
    // After "b": c's l now comes after C, a leap up, with which its "++" agrees.
    columns.syllableSlot = 3;
    // y goes in after b, so c moves to fifth.
    QVERIFY(enterTypedSyllable(ctx, typed("y vi:c")).changed);
    QCOMPARE(symbols(store.chant(1).syllable(5).neume(1)), QStringLiteral("++"));
    QCOMPARE(store.chant(1).syllable(5).text, QStringLiteral("c"));
}

void TestEntryLine::noChantNoChange() {
    // With no chant in the store, there is no current chant to insert into.
    ChantStore store;
    ColumnState columns;
    ScriptedPrompter prompter;
    EditContext ctx{store, columns, catalogue(), prompter};
    const CommandResult result = enterTypedSyllable(ctx, typed("a vi"));
    QVERIFY(!result.changed);
    QCOMPARE(result.refresh, Refresh::None);
    // The command creates no chant either.
    QCOMPARE(store.chantCount(), qint16(0));
}

}  // namespace test_entry_line

QTEST_GUILESS_MAIN(test_entry_line::TestEntryLine)
#include "test_entry_line.moc"

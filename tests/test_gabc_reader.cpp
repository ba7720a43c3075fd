// The GABC reader on scores written elsewhere: with and without NABC, clefs and their
// changes, bars, hollow notes, texts with Gregorio's markup, what is left out (with its
// warning and line), and scores that are no GABC or name glyphs the catalogue lacks (one
// error: file, line, what).
#include "interchange/gabc_reader.h"
#include "interchange_fixtures.h"
#include "support/time_bounds.h"

#include <QElapsedTimer>
#include <QtTest>

namespace test_gabc_reader {

using namespace chant;
using chanttest::Interchange;
using chanttest::shippedInterchange;

namespace {

// Outcome of one importGabc call: the flag it returned, the chant with its warnings, and the error
// it fills in when it refuses the score; result is only worth reading when ok is true.
struct Read {
    bool ok = false;
    GabcImport result;
    ReadError error;
};

// Every score is read under the name "score.gabc", which notGabc expects back in error.file, with
// the shipped catalogue and NABC table, so the types and glyph names in the rows are those that
// ship.
Read readScore(const QByteArray& text) {
    const Interchange& s = shippedInterchange();
    Read r;
    r.ok = importGabc(text, QStringLiteral("score.gabc"), s.catalogue, s.table, r.result, &r.error);
    return r;
}

QByteArray score(const QByteArray& body, const QByteArray& header = "name: Test;\nnabc-lines: 1;\n") {
    return header + "%%\n" + body + "\n";
}

// Name of the neume's type in the shipped catalogue; summary shows an empty name as "(none)".
QString typeName(const Neume& n) { return shippedInterchange().catalogue.neumeName(n.typeIndex); }

// "pes f+ h+" style summary: the type, then each note's letter (or "-") and relPos symbol.
QString summary(const Syllable& s) {
    QStringList neumes;
    for (const Neume& n : s.neumes) {
        // An empty type name would vanish from the joined string, so it is spelled out to keep a
        // neume without a type visible in the comparison.
        QString one = typeName(n).isEmpty() ? QStringLiteral("(none)") : typeName(n);
        // Each note adds its letter, or "-" when mark is 0 (hollow notes and notes without a
        // letter), then its relPos symbol. As the rows show, the first note of the chant gets "?",
        // and later notes get "+", "-" or "=" against the note before, across syllables: "pes f?
        // h+" then "clivis h= g-".
        for (const Note& note : n.notes)
            one += QLatin1Char(' ') + (note.mark ? QString(QChar(note.mark)) : QStringLiteral("-")) +
                   relPosSymbol(note.relPos);
        neumes.append(one);
    }
    // Neumes of one syllable are joined by " | ", so a row for a syllable of two neumes reads "pes
    // f? h+ | clivis h= g-".
    return neumes.join(QStringLiteral(" | "));
}

}  // namespace

// Each *_data slot fills a table of rows, and the slot of the same name runs once per row.
class TestGabcReader : public QObject {
    Q_OBJECT
private slots:
    void neumes_data();
    void neumes();
    void texts_data();
    void texts();
    void flags();
    void details();
    void header();
    void warnings_data();
    void warnings();
    void notGabc_data();
    void notGabc();
    void keptComments_data();
    void keptComments();
    void largeInput();
};

void TestGabcReader::neumes_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("syllables");
    QTest::newRow("NABC glyphs give the types")
        << score("(c4) Ky(fh|pe) ri(hg|cl) e(g|vi)")
        << QStringList{"pes f? h+", "clivis h= g-", "virga g="};
    // "/g" is a second gabc snippet after the first NABC one, so each gabc/NABC pair makes its own
    // neume.
    QTest::newRow("several gabc and NABC pairs in one syllable")
        << score("(c4) Ky(fh|pe|/g|pu)") << QStringList{"pes f? h+ | punctum g-"};
    // The single NABC part "pecl" names two glyphs, and the four notes are shared out among them,
    // two to each.
    QTest::newRow("one NABC part of two glyphs shares the notes")
        << score("(c4) Ky(fhhg|pecl)") << QStringList{"pes f? h+ | clivis h= g-"};
    QTest::newRow("pitch descriptors and spacing in NABC")
        << score("(c4) Ky(fh|//pehk)") << QStringList{"pes f? h+"};
    // "fr" is a hollow f, so the scandicus keeps three notes but the first has no letter.
    QTest::newRow("hollow notes have no letter")
        << score("(c4) Ky(fr!gh|sc)") << QStringList{"scandicus -? g+ h+"};
    // With no nabc-lines, types come from the square-note shapes and their contour: a lone note is
    // a punctum, "v" a virga, three notes up then down a torculus.
    QTest::newRow("without NABC: shapes and contour")
        << score("(c4) Ky(f) ri(gv) e(fgf) lei(hho) son(gss)", "name: Plain;\n")
        << QStringList{"punctum f?", "virga g+", "torculus f- g+ f-", "virgaStrata h+ h=",
                       "distropha g- g="};
    // Both "/" and a space end a neume inside one group.
    QTest::newRow("square neumes apart make neumes apart")
        << score("(c4) Ky(fh/hg ff)", "name: Plain;\n")
        << QStringList{"pes f? h+ | clivis h= g- | virgaStrata f- f="};
    // Under c3 the gabc letter h stands where our letter k does, one line higher than under c4.
    QTest::newRow("clef c3 reads h as our c")
        << score("(c3) Ky(h|pu)") << QStringList{"punctum k?"};
    // After the change to f3, the same gabc h reads as our f.
    QTest::newRow("clef change mid-score")
        << score("(c4) Ky(h|pu) (f3) e(h|pu)") << QStringList{"punctum h?", "punctum f-"};
    // One octave for the whole score: when the clef's usual octave would push notes past the
    // letters, the reader takes the other one.
    QTest::newRow("the other octave of a clef when the notes need it")
        << score("(c2) Ky(l|pu) e(m|pu)") << QStringList{"punctum i?", "punctum k+"};
    // Only i and f of the first group and f of the second stay notes; the flat "ixi", the custos
    // "z0" and "g+", the episemas and the dot add none.
    QTest::newRow("accidentals, custos, line breaks, episemas are not notes")
        << score("(c4) Ky(ixi_'f.) e(z0g+f)")
        << QStringList{"clivis i? f-", "punctum f="};
    // "@[fh]" fuses notes and "/0" is a spacing that does not split, so each group stays a single
    // pes.
    QTest::newRow("fusion and special spacing keep one neume")
        << score("(c4) Ky(@[fh]|pe) e(f/0g|pe)") << QStringList{"pes f? h+", "pes f- g+"};
    // "(g|pu)" has no text of its own, so its neume is added to "Ky" instead of starting a
    // syllable.
    QTest::newRow("notes of a group without text join the syllable before")
        << score("(c4) Ky(f|pu)(g|pu) ri(f|pu)")
        << QStringList{"punctum f? | punctum g+", "punctum f-"};
}

void TestGabcReader::neumes() {
    QFETCH(QByteArray, text);
    QFETCH(QStringList, syllables);
    const Read r = readScore(text);
    QVERIFY2(r.ok, qPrintable(r.error.toString()));
    QStringList got;
    for (const Syllable& s : r.result.chant.syllables)
        got.append(summary(s));
    QCOMPARE(got, syllables);
}

void TestGabcReader::texts_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("syllables");
    QTest::newRow("words and syllables") << score("(c4) Ky(f)ri(g)e(h) e(g)lei(f)son(e)")
                                         << QStringList{"Ky", "ri", "e", "e", "lei", "son"};
    // "$" takes the next character as text, so "$(a$)" gives "(a)" and "$ b$ " keeps both spaces.
    QTest::newRow("escapes") << score("(c4) $(a$)(f) $ b$ (g) 5$%(h)")
                             << QStringList{"(a)", " b ", "5%"};
    // TeX inside <v> and "~" inside <sp> are mapped back to the characters they spell: "\{" to
    // "{", "\textasciicircum{}" to "^", "\textdollar{}" to "$".
    QTest::newRow("our TeX spellings")
        << score("(c4) <v>\\{</v>x<v>\\}</v>(f) <sp>~</sp><v>\\textasciicircum{}</v>(g) "
                 "<v>\\textdollar{}</v>(h)")
        << QStringList{"{x}", "~^", "$"};
    // <sp> spellings become single characters: "V/" the versicle sign U+2123, "ae" the ligature
    // U+00E6.
    QTest::newRow("special characters") << score("(c4) <sp>V/</sp>(f) c<sp>ae</sp>(g) *(h)")
                                        << QStringList{"\u2123", "c\u00e6", "*"};
    QTest::newRow("styles and centering left out")
        << score("(c4) <i>Ky</i>(f) r{i}(g) <b>e</b>(h)") << QStringList{"Ky", "ri", "e"};
    QTest::newRow("text with inner space") << score("(c4) a b(f)") << QStringList{"a b"};
    QTest::newRow("syllable without text") << score("(c4) Ky(f) (g)") << QStringList{"Ky", ""};
    // "%" starts a comment up to the end of the line, both before the first group and after a
    // group.
    QTest::newRow("comments") << score("% a comment\n(c4) Ky(f) % here too\nri(g)")
                              << QStringList{"Ky", "ri"};
    // The "(" inside a comment within the notes opens nothing, and the notes of "fg" go on after
    // the newline.
    QTest::newRow("a comment inside the notes")
        << score("(c4) gh(gh) % a comment\nfg(f% a comment inside the notes (of f and g\ng) "
                 "e(f)")
        << QStringList{"gh", "fg", "e"};
    QTest::newRow("parentheses of the text")
        << score("(c4) gh$(with parentheses)(gh) $(Alleluia$)(g) ps$(alm)(h)")
        << QStringList{"gh(with parentheses)", "(Alleluia)", "ps(alm)"};
    // Escaped "(", "]" and "|" inside [alt:...] do not end the group, and the alt text is not
    // added to the syllable.
    QTest::newRow("escapes inside [alt:...]")
        << score("(c4) a(gh[alt:note (alt$)]Z) b(gh[alt:note [brackets$]]Z) "
                 "c(gh[alt:note pipe$|pipe])")
        << QStringList{"a", "b", "c"};
    // With no syllable at all the result is one syllable whose text is empty; warnings_data
    // expects the "chant is empty" warning for the same case.
    QTest::newRow("only a clef and bars: an empty chant") << score("(c4) (:) (::)")
                                                          << QStringList{""};
}

void TestGabcReader::texts() {
    QFETCH(QByteArray, text);
    QFETCH(QStringList, syllables);
    const Read r = readScore(text);
    QVERIFY2(r.ok, qPrintable(r.error.toString()));
    QStringList got;
    for (const Syllable& s : r.result.chant.syllables)
        got.append(s.text);
    QCOMPARE(got, syllables);
}

// Flags go on the syllable after a bar: minor bars (";", ",", "`") set phrase only; ":", "::" and
// ":?" set verse and phrase. The first syllable gets both, h gets both from the ";" and ":" pair,
// i after h gets neither, and j gets phrase from the "," inside "(f,g)". The final "::" marks no
// syllable.
void TestGabcReader::flags() {
    const Read r = readScore(score("(c4) a(f) (;) b(f) (,) c(f) (`) d(f) (:) e(f) (::) f(f) "
                                   "(:?) g(f) (;) (:) h(f) i(f,g) j(f) (::)"));
    QVERIFY2(r.ok, qPrintable(r.error.toString()));
    QStringList got;
    for (const Syllable& s : r.result.chant.syllables)
        got.append(s.text + (s.verse ? QStringLiteral("V") : QString()) +
                   (s.phrase ? QStringLiteral("P") : QString()));
    QCOMPARE(got, (QStringList{"aVP", "bP", "cP", "dP", "eVP", "fVP", "gVP", "hVP", "i", "jP"}));
}

// The expected detail codes are 1 for the letter c (note Short), 2 for the letter t (note Long)
// and 3 for an episema; codes above 4 name one of the type's own details, found with
// detailName(code - 4, type).
void TestGabcReader::details() {
    const Read r = readScore(score("(c4) a(f|vilsc2) b(f|talst2) c(f|vi-) d(h!g|cl-) "
                                   "e(f|vi>) f(fg|ql) g(fgh|vippt2)"));
    QVERIFY2(r.ok, qPrintable(r.error.toString()));
    const Chant& c = r.result.chant;
    const NeumeCatalogue& cat = shippedInterchange().catalogue;
    QCOMPARE(c.syllable(1).neume(1).details.toInt(), 1);
    QCOMPARE(c.syllable(1).neume(1).note(1).length, NoteLength::Short);  // c
    QCOMPARE(c.syllable(2).neume(1).details.toInt(), 2);
    QCOMPARE(c.syllable(2).neume(1).note(1).length, NoteLength::Long);  // t
    QCOMPARE(c.syllable(3).neume(1).details.toInt(), 3);
    // "cl-" is the clivis' named detail episemaLast (pattern "0 1").
    QCOMPARE(cat.detailName(c.syllable(4).neume(1).details.toInt() - 4, c.syllable(4).neume(1).typeIndex),
             QStringLiteral("episemaLast"));
    QCOMPARE(c.syllable(4).neume(1).note(2).length, NoteLength::Long);
    // ">" makes the virga liquescent.
    QVERIFY(c.syllable(5).neume(1).liquescent);
    QCOMPARE(typeName(c.syllable(6).neume(1)), QStringLiteral("quilismaPes"));
    // "vippt2" is a virga with two tractulus prepunctis; three notes make a scandicus whose named
    // detail is tractulis.
    QCOMPARE(typeName(c.syllable(7).neume(1)), QStringLiteral("scandicus"));
    QCOMPARE(cat.detailName(c.syllable(7).neume(1).details.toInt() - 4, c.syllable(7).neume(1).typeIndex),
             QStringLiteral("tractulis"));
    QVERIFY(r.result.warnings.isEmpty());
}

void TestGabcReader::header() {
    // The user-notes value runs over a line break and ends at ";;", and the "%" comment after the
    // annotation is dropped.
    const Read r = readScore(score("(c4) a(f)", "name: Alleluia;\nshort-name: All;\n"
                                                "user-notes: over\ntwo lines;;\n"
                                                "annotation: IN.; % comment after\n"
                                                "nabc-lines: 1;\n"));
    QVERIFY2(r.ok, qPrintable(r.error.toString()));
    QCOMPARE(r.result.chant.fullName, QStringLiteral("Alleluia"));
    QCOMPARE(r.result.chant.shortName, QStringLiteral("All"));
    QVERIFY(!r.result.chant.notesPrepared);

    // Without a name header both names fall back to the file name without ".gabc" ("score"), and a
    // "no name" warning is added.
    const Read unnamed = readScore(score("(c4) a(f)", "mode: 1;\n"));
    QVERIFY(unnamed.ok);
    QCOMPARE(unnamed.result.chant.fullName, QStringLiteral("score"));
    QCOMPARE(unnamed.result.chant.shortName, QStringLiteral("score"));
    QVERIFY(chanttest::warningLines(unnamed.result.warnings).contains(QStringLiteral("no name")));
}

void TestGabcReader::warnings_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("warning");
    // Each expected text only has to appear somewhere in warningLines, so a row can give a whole
    // warning or just a distinctive part.
    QTest::newRow("accidental") << score("(c4) a(f)\nb(ixi)") << "line 5: flats, sharps";
    QTest::newRow("style") << score("(c4) <b>a</b>(f)") << "line 4: styles of the text";
    QTest::newRow("translation") << score("(c4) a[one](f)") << "line 4: translations";
    QTest::newRow("above-lines text") << score("(c4) <alt>Ps.</alt>a(f)") << "text above the staff";
    QTest::newRow("clef flat") << score("(cb3) a(f)") << "flat of clef \"cb3\"";
    QTest::newRow("unknown letter in the notes") << score("(c4) a(f&)") << "\"&\" in the notes";
    QTest::newRow("glyph the table lacks")
        << score("(c4) a(fg|pu)\nb(f|un)") << "line 5: NABC \"un\" has no glyph of its own in the "
                                               "table: read as punctum";
    QTest::newRow("NABC that is no NABC")
        << score("(c4) a(f|xyz)") << "line 4: \"xyz\" (expected a basic glyph";
    QTest::newRow("notes short of the glyphs")
        << score("(c4) a(f|pecl)") << "the notes do not fill";
    // Under f3 on five lines, a and p cannot both get letters in one octave, so the reader leaves
    // one note without a letter and names the syllable, the first such note and its clef.
    QTest::newRow("notes outside the letters")
        << score("(f3) a(a|pu) b(p|pu)", "name: T;\nnabc-lines: 1;\nstaff-lines: 5;\n")
        << "line 5: 1 note outside the letters a..p got no letter (in syllable 1; the first "
           "\"a\" under clef f3): no octave of the score's clefs puts every note within them";
    // The clef change to c1 makes the notes of the score span more than fifteen letters, so no
    // octave fits; two notes lose their letters and the warning lists both syllables.
    QTest::newRow("notes outside the letters after a clef change")
        << score("(c4) a(a) b(c) (c1) c(m)\nd(l) e(m)")
        << "line 4: 2 notes outside the letters a..p got no letter (in syllables 1, 2; the "
           "first \"a\" under clef c4): the score's notes reach over more than the fifteen "
           "letters";
    QTest::newRow("only a clef and bars")
        << score("(c4) (::)") << "line 4: the score holds no syllable: the chant is empty";
    QTest::newRow("text after the last notes") << score("(c4) a(f) tail") << "\"tail\"";
    // Six rising notes match no catalogue type, so the neume becomes the catalogue's first type,
    // virga.
    QTest::newRow("no type fits")
        << score("(c4) a(fghijk)", "name: T;\n")
        << "no neume type fits neume 1; it is read as virga, the catalogue's first type";
}

void TestGabcReader::warnings() {
    QFETCH(QByteArray, text);
    QFETCH(QString, warning);
    const Read r = readScore(text);
    QVERIFY2(r.ok, qPrintable(r.error.toString()));
    QVERIFY2(chanttest::warningLines(r.result.warnings).contains(warning),
             qPrintable(chanttest::warningLines(r.result.warnings)));
}

// Each row is a score that must be refused with one error: the line it is charged to and a part of
// its text.
void TestGabcReader::notGabc_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("what");
    // CRLF lines starting with a number fail on the first line, where a header field is expected.
    QTest::newRow("a chant file") << QByteArray("1\r\n\"Kyrie\"\r\n") << 1 << "expected a header field";
    QTest::newRow("no end of header") << QByteArray("name: x;\n") << 2 << "expected the line \"%%\"";
    // A value with no ";" is charged to the line where it began, not where the input runs out.
    QTest::newRow("header value without end")
        << QByteArray("name: x;\nuser-notes: a\nb\n") << 2 << "does not end";
    // The score's body begins on line 4.
    QTest::newRow("notes not closed") << score("(c4) a(f\nb(g)") << 4 << "not closed";
    QTest::newRow("closing without opening") << score("(c4) a(f) b)") << 4 << "got \")\"";
    QTest::newRow("not UTF-8") << QByteArray("name: a;\n%%\n(c4) \xff(f)\n") << 3 << "UTF-8";
    QTest::newRow("pitch above the staff") << score("(c4) a(n)") << 4 << "above a staff";
    QTest::newRow("clef on a line the staff lacks")
        << score("(c5) a(f)") << 4 << "the staff of 4 lines does not have";
    QTest::newRow("tag not closed") << score("(c4) <v>x(f)") << 4 << "not closed";
    QTest::newRow("bad nabc-lines") << QByteArray("name: a;\nnabc-lines: x;\n%%\n(c4) a(f)\n")
                                    << 2 << "nabc-lines takes";
    // Refused as soon as the bound is passed, not after millions of notes are held.
    QTest::newRow("a group of millions of notes")
        << score("(c4) a(" + QByteArray(15'000'000, 'f') + ")") << 4
        << "more than 32767 notes in one group";
    // Five million "pu" make ten million bytes; reserving first keeps the loop from reallocating
    // as it grows.
    QByteArray descriptors = "(c4) a(f|";
    descriptors.reserve(10'000'020);
    for (int i = 0; i < 5'000'000; ++i)
        descriptors += "pu";
    QTest::newRow("an NABC snippet of millions of descriptors")
        << score(descriptors + ")") << 4 << "more than 32767 neumes in one syllable";
    // Each group holds exactly kMaxCount notes, so no group passes the per-group bound. With the
    // 32767 and 4000000 of the messages, 122 groups hold 3,997,574 notes and the 123rd passes the
    // score's bound, so the error is charged to that group's line, 5 + 122 = 127.
    QByteArray many = "(c4)\n";
    const QByteArray group = "a(" + QByteArray(kMaxCount, 'f') + ")\n";
    const qint64 groups = kMaxGabcNotes / kMaxCount + 1;
    for (qint64 g = 0; g < groups; ++g)
        many += group;
    // The body begins on line 4, the first group on line 5.
    QTest::newRow("more notes than a score holds")
        << score(many) << int(5 + groups - 1) << "the score has more than 4000000 notes";
}

void TestGabcReader::notGabc() {
    QFETCH(QByteArray, text);
    QFETCH(int, line);
    QFETCH(QString, what);
    // Refused in little time, whatever the size (several times that under
    // AddressSanitizer, which slows every reader down).
    constexpr qint64 quick = chanttest::timeBound(5000, 30000);
    // The clock takes in the whole import, so a reader that refused only after holding all the
    // input would fail here even with the right error.
    QElapsedTimer timer;
    timer.start();
    const Read r = readScore(text);
    QVERIFY2(timer.elapsed() < quick, qPrintable(QStringLiteral("%1 ms").arg(timer.elapsed())));
    QVERIFY(!r.ok);
    QCOMPARE(r.error.file, QStringLiteral("score.gabc"));
    QCOMPARE(r.error.line, line);
    QVERIFY2(r.error.what.contains(what), qPrintable(r.error.what));
    // A refused score leaves no syllables behind in the result.
    QVERIFY(r.result.chant.syllables.empty());
}

// A "%@" comment after a group sets fields of a neume of that syllable by number: rel sets relPos,
// mark sets letters as character codes, and type sets the type by its catalogue name.
void TestGabcReader::keptComments_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("warning");
    QTest::newRow("relative positions and letters")
        << score("(c4) a(fh|pe) %@ n1 rel=?,++ mark=102,106") << "pes f? j++" << "";
    QTest::newRow("type by name") << score("(c4) a(fh|pe) %@ n1 type=\"pesQuassus\"")
                                  << "pesQuassus f? h+" << "";
    // A list whose length differs from the neume's note count is dropped with a warning, and the
    // neume keeps what the notes gave.
    QTest::newRow("a list of the wrong length is left out")
        << score("(c4) a(fh|pe) %@ n1 rel=?,+,+") << "pes f? h+"
        << "rel lists 3 notes, the neume has 2";
    QTest::newRow("a neume the syllable lacks")
        << score("(c4) a(fh|pe) %@ n3 rel=?") << "pes f? h+" << "names neume 3";
    QTest::newRow("unknown field") << score("(c4) a(fh|pe) %@ n1 colour=red") << "pes f? h+"
                                   << "unknown field \"colour\"";
    QTest::newRow("unknown type") << score("(c4) a(fh|pe) %@ n1 type=\"nosuch\"") << "pes f? h+"
                                  << "no neume type \"nosuch\"";
    // A "%@" comment on its own line follows no syllable, so it changes nothing and is only warned
    // about.
    QTest::newRow("a comment on its own line")
        << score("(c4) a(fh|pe)\n%@ n1 rel=?,=") << "pes f? h+" << "without a syllable";
}

void TestGabcReader::keptComments() {
    QFETCH(QByteArray, text);
    QFETCH(QString, summary);
    QFETCH(QString, warning);
    const Read r = readScore(text);
    QVERIFY2(r.ok, qPrintable(r.error.toString()));
    // The name is qualified because the local QString summary hides the helper function.
    QCOMPARE(test_gabc_reader::summary(r.result.chant.syllable(1)), summary);
    // An empty warning column means the import must give no warning at all.
    if (warning.isEmpty())
        QVERIFY2(r.result.warnings.isEmpty(), qPrintable(chanttest::warningLines(r.result.warnings)));
    else
        QVERIFY2(chanttest::warningLines(r.result.warnings).contains(warning),
                 qPrintable(chanttest::warningLines(r.result.warnings)));
}

void TestGabcReader::largeInput() {
    // More syllables than a chant may hold: one error, found without waiting long.
    QByteArray many = "name: x;\n%%\n(c4) ";
    // Each "a(f) " is five bytes, so 40000 * 6 bytes is more than the 32768 groups need.
    many.reserve(40000 * 6);
    for (int i = 0; i < kMaxCount + 1; ++i)
        many += "a(f) ";
    Read r = readScore(many);
    QVERIFY(!r.ok);
    QVERIFY2(r.error.what.contains(QStringLiteral("more than 32767 syllables")),
             qPrintable(r.error.what));

    // A score that is wrong everywhere: the first warnings, then how many more.
    QByteArray noisy = "name: x;\n%%\n(c4)\n";
    for (int i = 0; i < 500; ++i)
        noisy += "a(f&)\n";
    r = readScore(noisy);
    QVERIFY(r.ok);
    // 500 groups with a letter not understood, and one note on the missing NABC.
    QCOMPARE(r.result.warnings.kept().size(), size_t(200));
    QCOMPARE(r.result.warnings.count(), qint64(501));

    // kMaxGabcBytes + 1 bytes with no header: the test expects the size error, not a header error.
    QByteArray huge(kMaxGabcBytes + 1, 'a');
    r = readScore(huge);
    QVERIFY(!r.ok);
    QVERIFY(r.error.what.contains(QStringLiteral("larger than")));
}

}  // namespace test_gabc_reader

// A test main without a GUI application; the .moc include is needed because the Q_OBJECT class is
// declared in this .cpp.
QTEST_GUILESS_MAIN(test_gabc_reader::TestGabcReader)
#include "test_gabc_reader.moc"

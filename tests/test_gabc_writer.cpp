// The GABC writer: header, clef, syllable lines with notes and NABC glyphs, bars, the line
// comments, text spellings, and the warnings about what a score cannot show.
#include "interchange/gabc_text.h"
#include "interchange/gabc_writer.h"
#include "interchange_fixtures.h"
#include "support/metatypes.h"

#include <QtTest>

namespace test_gabc_writer {

using namespace chant;
using chanttest::Interchange;
using chanttest::shippedInterchange;

namespace {

RelPos rel(const char* symbol) { return relPosOfSymbol(QLatin1String(symbol)).value(); }

// A neume of a shipped type; each note "f" (a letter, relative position "?") or "+f"
// (position and letter) or "+" (a position, no letter).
Neume neume(const char* type, const QStringList& notes) {
    // Each text's last character, when it is a letter, becomes the mark, and the rest is the
    // relative symbol, with "?" when nothing is left: "+h" gives mark 'h' and position "+", "f"
    // gives 'f' and "?", "+" gives "+" with no mark.
    Neume n = blankNeume();
    // The type comes from the shipped catalogue by name, so the rows below can only use names that
    // catalogue holds.
    n.typeIndex = shippedInterchange().catalogue.findType(QLatin1String(type));
    for (const QString& text : notes) {
        Note note;
        QString symbol = text;
        if (!text.isEmpty() && text.back().isLetter()) {
            note.mark = static_cast<qint16>(text.back().unicode());
            symbol.chop(1);
        }
        note.relPos = rel(symbol.isEmpty() ? "?" : symbol.toLatin1().constData());
        n.notes.push_back(note);
    }
    return n;
}

Syllable syllable(const QString& text, std::vector<Neume> neumes, bool verse = false,
                  bool phrase = false) {
    Syllable s;
    s.text = text;
    s.verse = verse;
    s.phrase = phrase;
    s.neumes = std::move(neumes);
    return s;
}

Chant chantOf(std::vector<Syllable> syllables) {
    Chant c;
    c.fullName = QStringLiteral("Full");
    c.shortName = QStringLiteral("Short");
    c.syllables = std::move(syllables);
    // The first syllable opens both a verse and a phrase, so the expected bodies below start with
    // no bar and no flag comment.
    if (!c.syllables.empty())
        c.syllables.front().verse = c.syllables.front().phrase = true;
    return c;
}

// The lines after "%%".
QStringList body(const QByteArray& text) {
    const QString s = QString::fromUtf8(text);
    // Adding 3 skips the "%%\n" separator itself. Skipping empty parts drops the empty piece after
    // the final newline.
    return s.mid(s.indexOf(QStringLiteral("%%\n")) + 3).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

}  // namespace

// Each _data slot feeds rows to the test slot of the same name, which QtTest runs once per row.
class TestGabcWriter : public QObject {
    Q_OBJECT
private slots:
    void header();
    void lines_data();
    void lines();
    void textSpellings_data();
    void textSpellings();
    void typeWithoutGlyph();
    void withoutTable();
    void lettersBeyondTheStaff();
    void nameThatCannotBeWritten();
};

void TestGabcWriter::header() {
    const Interchange& s = shippedInterchange();
    const GabcExport out =
        exportGabc(chantOf({syllable("Ky", {neume("virga", {"f"})})}), s.catalogue, s.table);
    const QStringList lines = QString::fromUtf8(out.text).split(QLatin1Char('\n'));
    QCOMPARE(lines.at(0), QStringLiteral("name: Full;"));
    QCOMPARE(lines.at(1), QStringLiteral("short-name: Short;"));
    QCOMPARE(lines.at(2), QStringLiteral("nabc-lines: 1;"));
    // There must be at least one line between the three header fields and "%%". The loop then
    // checks that every such line is a '%' comment, one of them about hollow notes.
    QVERIFY(lines.indexOf(QStringLiteral("%%")) > 3);
    for (int i = 3; i < lines.indexOf(QStringLiteral("%%")); ++i)
        QVERIFY2(lines.at(i).startsWith(QLatin1Char('%')), qPrintable(lines.at(i)));
    QVERIFY(QString::fromUtf8(out.text).contains(QStringLiteral("Hollow notes")));
    QVERIFY(out.warnings.isEmpty());
}

void TestGabcWriter::lines_data() {
    QTest::addColumn<Chant>("chant");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("lettered neumes, plain glyphs")
        << chantOf({syllable("Ky", {neume("pes", {"f", "+h"}), neume("clivis", {"h", "-g"})})})
        << QStringList{"(c4)", "Ky(fh|pe|/hg|cl) %@ n2 rel=?,-", "(::)"};
    QTest::newRow("hollow notes stand apart from solid ones")
        << chantOf({syllable("ri", {neume("torculus", {"g", "+", "-"})})})
        << QStringList{"(c4)", "ri(g!hrgr|to)", "(::)"};
    QTest::newRow("bars before verses and phrases")
        << chantOf({syllable("a", {neume("punctum", {"f"})}),
                    syllable("b", {neume("punctum", {"=f"})}, false, true),
                    syllable("c", {neume("punctum", {"=f"})}, true, true)})
        << QStringList{"(c4)", "a(f|pu)", "(;)", "b(f|pu)", "(:)", "c(f|pu)", "(::)"};
    QTest::newRow("flags bars cannot give")
        << chantOf({syllable("a", {neume("punctum", {"f"})}),
                    syllable("b", {neume("punctum", {"=f"})}, true, false)})
        << QStringList{"(c4)", "a(f|pu)", "(:)", "b(f|pu) %@ phrase=0", "(::)"};
    {
        Chant c = chantOf({syllable("x", {neume("virga", {"f"})})});
        c.syllable(1).neume(1).liquescent = true;
        c.syllable(1).neume(1).details = TaggedValue::integer(1);
        c.syllable(1).neume(1).note(1).length = NoteLength::Short;  // as c sets it
        // The liquescent adds '>' to the glyph. The short length is the one the detail implies, so
        // no len= entry is needed.
        QTest::newRow("liquescent with celeriter")
            << c << QStringList{"(c4)", "x(f|vi>lsc3)", "(::)"};
    }
    {
        Chant c = chantOf({syllable("x", {neume("virga", {"f"}), neume("punctum", {"=f"})})});
        for (Neume& n : c.syllable(1).neumes) {
            n.details = TaggedValue::integer(3);
            n.note(1).length = NoteLength::Long;  // as ep sets it
        }
        // The virga shows the episema; the punctum has no such glyph, so its line keeps it.
        QTest::newRow("episema where the font has it")
            << c << QStringList{"(c4)", "x(f|vi-|/f|pu) %@ n2 detail=ep", "(::)"};
    }
    {
        Chant c = chantOf({syllable("x", {neume("clivis", {"h", "-g"})})});
        c.syllable(1).neume(1).details = TaggedValue::integer(6);  // episemaLast
        c.syllable(1).neume(1).note(2).length = NoteLength::Long;  // as the detail sets it
        QTest::newRow("named detail glyph") << c << QStringList{"(c4)", "x(hg|cl-)", "(::)"};
    }
    {
        // The scandicus gets a quilisma below.
        Chant c = chantOf({syllable("x", {neume("scandicus", {"f", "+g", "+h"})})});
        c.syllable(1).neume(1).quilisma = true;
        // The scandicus with quilisma shares the quilismaScandicus glyph.
        QTest::newRow("shared glyph keeps the type")
            << c
            << QStringList{"(c4)", "x(fgh|qlpp1) %@ n1 type=\"scandicus\" quilisma=1", "(::)"};
    }
    {
        Chant c = chantOf({syllable("x", {neume("punctum", {"f"})})});
        Neume& n = c.syllable(1).neume(1);
        n.detailKind = DetailKind::FreeText;
        n.details = TaggedValue::text(QStringLiteral("free \"text\""));
        n.intervalKind = IntervalKind::NoteString;
        n.intervals = QStringLiteral("a2");
        n.notes.front().length = NoteLength::Short;
        // The quotes inside the free text are escaped with a backslash. The short length comes
        // from no detail here, so it is written as len=S.
        QTest::newRow("free text, intervals and lengths in the comment")
            << c
            << QStringList{"(c4)",
                           "x(f|pu) %@ n1 detail=2:\"free \\\"text\\\"\" intervals=0:\"a2\" len=S",
                           "(::)"};
    }
    {
        Chant c = chantOf({syllable("x", {neume("punctum", {"f"}), neume("punctum", {})}),
                           syllable("y", {})});
        // The empty neume and the empty syllable each keep their place in the output, as "//|/"
        // inside x's group and as "y()".
        c.syllable(1).neume(2).typeIndex = 0;
        QTest::newRow("neume without notes, syllable without neumes")
            << c << QStringList{"(c4)", "x(f|pu|//|/)", "y()", "(::)"};
    }
    {
        Chant c = chantOf({syllable("x", {neume("punctum", {"j"})})});
        // Here 'j' is not treated as a pitch letter. The note is placed as if it had no letter,
        // hollow on the middle line h, and its mark is kept as the character code 106.
        QTest::newRow("a mark that is no letter")
            << c << QStringList{"(c4)", "x(hr|pu) %@ n1 mark=106", "(::)"};
    }
}

void TestGabcWriter::lines() {
    QFETCH(Chant, chant);
    QFETCH(QStringList, expected);
    const Interchange& s = shippedInterchange();
    const GabcExport out = exportGabc(chant, s.catalogue, s.table);
    QCOMPARE(body(out.text), expected);
    // Every row must export without warnings. On failure, the message lists them.
    QVERIFY2(out.warnings.isEmpty(), qPrintable(out.warnings.join(QLatin1Char('\n'))));
}

void TestGabcWriter::textSpellings_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("written");
    QTest::addColumn<int>("controls");
    QTest::newRow("plain") << "Kyrie" << "Kyrie" << 0;
    // GABC's own special characters are escaped with '$'.
    QTest::newRow("parentheses and brackets") << "(a)[b]" << "$(a$)$[b$]" << 0;
    QTest::newRow("comment and bar") << "50% a|b" << "50$% a$|b" << 0;
    QTest::newRow("tags and backslash") << "<i>\\" << "$<i$>$\\" << 0;
    // TeX-active characters are written as verbatim <v> spans.
    QTest::newRow("TeX braces and dollar")
        << "{$}" << "<v>\\{</v><v>\\textdollar{}</v><v>\\}</v>" << 0;
    QTest::newRow("tilde and caret") << "~^" << "<sp>~</sp><v>\\textasciicircum{}</v>" << 0;
    QTest::newRow("spaces at the ends") << " a b " << "$ a b$ " << 0;
    // Each control character becomes a space and is counted: the tab and the newline give 2.
    QTest::newRow("control characters") << "a\tb\nc" << "a b c" << 2;
    QTest::newRow("letters of other scripts") << "ǽ℟" << "ǽ℟" << 0;
}

void TestGabcWriter::textSpellings() {
    QFETCH(QString, text);
    QFETCH(QString, written);
    QFETCH(int, controls);
    int counted = 0;
    // The count of control characters comes back through the pointer argument.
    QCOMPARE(escapeGabcText(text, &counted), written);
    QCOMPARE(counted, controls);
}

void TestGabcWriter::typeWithoutGlyph() {
    const Interchange& s = shippedInterchange();
    NabcTable table;
    // This table knows only the virga, so the pesQuassus neumes have no glyph.
    QVERIFY(parseNabcTable("type virga vi\n", QStringLiteral("t.nabc"), table, nullptr));
    // The notes alone would make these pes neumes: the line keeps their type.
    Chant c = chantOf({syllable("x", {neume("pesQuassus", {"f", "+g"}),
                                      neume("pesQuassus", {"g", "+h"}), neume("virga", {"+h"})})});
    const GabcExport out = exportGabc(c, s.catalogue, table);
    // Glyphless neumes are written with an empty '/' glyph, and their type goes into the comment.
    // The third neume's rel=+ is kept as well.
    QCOMPARE(body(out.text).at(1), QStringLiteral("x(fg|/|/gh|/|/h|vi) %@ n1 type=\"pesQuassus\" "
                                                  "n2 type=\"pesQuassus\" rel=?,+ n3 rel=+"));
    // One warning is given for the type, counting both neumes, rather than one warning per neume.
    QCOMPARE(out.warnings.size(), 1);
    QVERIFY2(out.warnings.at(0).contains(QStringLiteral("\"pesQuassus\" has no NABC glyph")) &&
                 out.warnings.at(0).contains(QStringLiteral("2 neumes")),
             qPrintable(out.warnings.at(0)));
}

void TestGabcWriter::withoutTable() {
    const Interchange& s = shippedInterchange();
    // An empty table is passed, so no neume can have a glyph.
    const GabcExport out = exportGabc(chantOf({syllable("x", {neume("pes", {"f", "+g"})})}),
                                      s.catalogue, NabcTable());
    // The missing table is reported once, not once per neume.
    QCOMPARE(out.warnings.size(), 1);
    QVERIFY(out.warnings.at(0).contains(QStringLiteral("no NABC table")));
}

void TestGabcWriter::lettersBeyondTheStaff() {
    const Interchange& s = shippedInterchange();
    // The letters a to p span fifteen steps, more than one staff holds. One note is therefore
    // written hollow, and its letter is kept as a mark= entry.
    const GabcExport out = exportGabc(
        chantOf({syllable("x", {neume("punctum", {"a"}), neume("punctum", {"+p"})})}),
        s.catalogue, s.table);
    QCOMPARE(out.warnings.size(), 1);
    QVERIFY2(out.warnings.at(0).contains(QStringLiteral("from a to p")) &&
                 out.warnings.at(0).contains(QStringLiteral("1 note written hollow")),
             qPrintable(out.warnings.at(0)));
    QVERIFY(body(out.text).at(1).contains(QStringLiteral("mark=")));
}

void TestGabcWriter::nameThatCannotBeWritten() {
    const Interchange& s = shippedInterchange();
    Chant c = chantOf({syllable("x", {neume("punctum", {"f"})})});
    c.fullName = QStringLiteral("two\nlines");
    const GabcExport out = exportGabc(c, s.catalogue, s.table);
    // The newline in the name is written as a space, so the header field stays on one line. A
    // warning names the field.
    QVERIFY(QString::fromUtf8(out.text).startsWith(QStringLiteral("name: two lines;\n")));
    QCOMPARE(out.warnings.size(), 1);
    QVERIFY(out.warnings.at(0).contains(QStringLiteral("name")));
}

}  // namespace test_gabc_writer

// This main runs the test object without creating a GUI application.
QTEST_GUILESS_MAIN(test_gabc_writer::TestGabcWriter)
#include "test_gabc_writer.moc"

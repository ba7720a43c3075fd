// Where a chant's margin labels, texts and neumes go, on a window and on the printer, as the
// layout places them and the painter draws them, read back from a recording surface with its fixed text metrics (82.5 twips a
// character in the window's 8.25 pt default face).
#include "render/displayed_neumes.h"
#include "render/paint_chant.h"
#include "render/recording_surface.h"
#include "render/syllable_rows.h"
#include "render_fixtures.h"

#include <QtTest>

namespace test_layout_chant {

using namespace chant;
using namespace chanttest;

namespace {

QStringList lines(const RecordingSurface& s) {
    QStringList out = formatOps(s.ops()).split(QLatin1Char('\n'));
    out.removeAll(QString());
    return out;
}

const QString W = QStringLiteral("\"MS Sans Serif\" 8.3 0 ");
const QString P = QStringLiteral("\"Helvetica\" 10 0 ");

QString t(const QString& x, const QString& y, const QString& font, const QString& text) {
    return QStringLiteral("text %1 %2 %3\"%4\"").arg(x, y, font, text);
}
QString glyph(const QString& x, const QString& y, const QString& g) {
    return QStringLiteral("text %1 %2 \"TestNeumes\" 12 0 \"%3\"").arg(x, y, g);
}

// n syllables "a", each with one punctum.
Chant punctumRun(int n, bool withVerses = false) {
    Chant c = chantOf("Run", {});
    for (int i = 0; i < n; ++i)
        c.syllables.push_back(syllable("a", {neumeWithNotes(1, 1)}, withVerses));
    return c;
}

}  // namespace

class TestLayoutChant : public QObject {
    Q_OBJECT
private slots:
    void verseOnFirstSyllable();
    void syllableWithoutNeumesContinuesAfterItsText();
    void phraseMark();
    void rowBreaksAtWidthLess1000();
    void syllableKeepsItsNeumesInOneRow_data();
    void syllableKeepsItsNeumesInOneRow();
    void syllableWiderThanARowBreaksInsideItsNeumes();
    void textsStayApartAndNeumesTogether_data();
    void textsStayApartAndNeumesTogether();
    void notesLayout();
    void emptyChant();
    void printerPageBreaks();
    void printerNeumeRowOnANewPage();
    void windowGrowthCapped();
    void tableFilledOnlyOnWindowsWithNeumes();
};

void TestLayoutChant::verseOnFirstSyllable() {
    const NeumeCatalogue catalogue = renderCatalogue();
    const Chant c = chantOf("Puer natus", {syllable("Pu", {neumeWithNotes(1, 1)}, true, true),
                                           syllable("er", {neumeWithNotes(2, 2)})});
    RecordingSurface window(9930, 19650);
    const float y = displayChant(window, catalogue, c, false).lastRowY;
    QCOMPARE(lines(window),
             (QStringList{"cls", "caption \"Puer natus\"",
                          t("5", "500", W, "v 1 "), t("5", "750", W, " 1 "),
                          t("5", "1000", W, " 1 "),
                          // a verse start shows no "[" even with its phrase flag
                          t("400", "1000", W, "Pu"), glyph("400", "750", "A"), "newline",
                          // the next syllable continues the row: no margin labels
                          t("800", "1000", W, "er"), glyph("800", "750", "P"), "newline"}));
    QCOMPARE(window.ops().at(2).kind, SurfaceOp::Kind::Show);
    QCOMPARE(y, 750.0f);
}

void TestLayoutChant::syllableWithoutNeumesContinuesAfterItsText() {
    const NeumeCatalogue catalogue = renderCatalogue();
    // "Alpha" ends at 400 + 5 x 82.5 = 812.5, the next syllable starts the text gap (120)
    // behind it; "bexxxxxxxx" (10 characters) ends at 1757.5, right of its one neume.
    const Chant c = chantOf("C", {syllable("Alpha", {}, true),
                                  syllable("bexxxxxxxx", {neumeWithNotes(1, 1)}),
                                  syllable("c", {neumeWithNotes(1, 1)})});
    RecordingSurface window(9930, 19650);
    displayChant(window, catalogue, c, false);
    QCOMPARE(lines(window).mid(2),
             (QStringList{t("5", "500", W, "v 1 "), t("5", "750", W, " 1 "),
                          t("5", "1000", W, " 1 "), t("400", "1000", W, "Alpha"),
                          t("932.5", "1000", W, "bexxxxxxxx"), glyph("932.5", "750", "A"),
                          "newline", t("1877.5", "1000", W, "c"),
                          glyph("1877.5", "750", "A"), "newline"}));
}

void TestLayoutChant::phraseMark() {
    const NeumeCatalogue catalogue = renderCatalogue();
    const Chant c = chantOf("C", {syllable("a", {neumeWithNotes(1, 1)}, true),
                                  syllable("ve", {neumeWithNotes(1, 1)}, false, true)});
    RecordingSurface window(9930, 19650);
    displayChant(window, catalogue, c, false);
    const QStringList all = lines(window);
    const qsizetype bracket = all.indexOf(t("800", "1000", W, "["));
    QVERIFY(bracket > 0);
    QCOMPARE(all.at(bracket + 1), t("882.5", "1000", W, "ve"));
    QCOMPARE(all.at(bracket + 2), glyph("800", "750", "A"));
}

void TestLayoutChant::rowBreaksAtWidthLess1000() {
    const NeumeCatalogue catalogue = renderCatalogue();
    // Width 3000: a syllable starting at x = 2000 still fits, one at 2400 starts a row.
    RecordingSurface window(3000, 19650);
    const float y = displayChant(window, catalogue, punctumRun(6), false).lastRowY;
    QStringList glyphs;
    for (const SurfaceOp& op : window.texts()) {
        if (op.face == "TestNeumes")
            glyphs << formatTwips(op.x) + "," + formatTwips(op.y);
    }
    QCOMPARE(glyphs, (QStringList{"400,500", "800,500", "1200,500", "1600,500", "2000,500",
                                  "400,1100"}));
    const QStringList all = lines(window);
    // The new row's margin: the next neume's number, then the syllable's number 250 lower.
    const qsizetype row2 = all.indexOf(t("5", "1100", W, " 6 "));
    QVERIFY(row2 > 0);
    QCOMPARE(all.at(row2 + 1), t("5", "1350", W, " 6 "));
    QCOMPARE(all.at(row2 + 2), t("400", "1350", W, "a"));
    QCOMPARE(y, 1100.0f);
}

// Three syllables of one punctum fill a row of width 3000 to x = 1600; the fourth
// syllable keeps its text and neumes in the row only when all of them fit there.
void TestLayoutChant::syllableKeepsItsNeumesInOneRow_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("neumes");
    QTest::addColumn<QString>("textAt");
    QTest::addColumn<QStringList>("glyphsAt");
    QTest::newRow("fits") << "lo" << 2 << "1600,750" << QStringList{"1600,500", "2000,500"};
    // At 1600 its third neume would stand at 2400, past 3000 - 1000.
    QTest::newRow("its neumes would run on")
        << "longtext" << 3 << "400,1350" << QStringList{"400,1100", "800,1100", "1200,1100"};
    // Its neume fits, but the text (12 x 82.5) would end at 2590, past 3000 - 700.
    QTest::newRow("its text would run past the row's end")
        << "longertextxx" << 1 << "400,1350" << QStringList{"400,1100"};
    // Wider than a row: it starts a row of its own and only then breaks inside.
    QTest::newRow("wider than a row")
        << "w" << 6 << "400,1350"
        << QStringList{"400,1100", "800,1100", "1200,1100", "1600,1100", "2000,1100",
                       "400,1700"};
}

void TestLayoutChant::syllableKeepsItsNeumesInOneRow() {
    QFETCH(QString, text);
    QFETCH(int, neumes);
    QFETCH(QString, textAt);
    QFETCH(QStringList, glyphsAt);
    const NeumeCatalogue catalogue = renderCatalogue();
    const Neume p = neumeWithNotes(1, 1);
    Chant c = chantOf("C", {syllable("a", {p}), syllable("b", {p}), syllable("c", {p}),
                            syllable(text, {})});
    for (int n = 0; n < neumes; ++n)
        c.syllables.back().neumes.push_back(p);
    RecordingSurface window(3000, 19650);
    displayChant(window, catalogue, c, false);
    const std::vector<SurfaceOp> texts = window.texts();
    QString drawnTextAt;
    QStringList glyphs;
    for (const SurfaceOp& op : texts) {
        const QString at = formatTwips(op.x) + "," + formatTwips(op.y);
        if (op.text == text)
            drawnTextAt = at;
        if (op.face == "TestNeumes")
            glyphs << at;
    }
    QCOMPARE(drawnTextAt, textAt);
    QCOMPARE(glyphs.mid(3), glyphsAt);
    QCOMPARE(glyphs.mid(0, 3), (QStringList{"400,500", "800,500", "1200,500"}));
}

// The rows of a syllable wider than a row: every row its neumes run into shows the next
// neume's number and the syllable's number in the margin.
void TestLayoutChant::syllableWiderThanARowBreaksInsideItsNeumes() {
    const NeumeCatalogue catalogue = renderCatalogue();
    const Neume p = neumeWithNotes(1, 1);
    const Chant c = chantOf("C", {syllable("a", {p}),
                                  syllable("longtext", {p, p, p, p, p, p}), syllable("d", {p})});
    RecordingSurface window(3000, 19650);
    displayChant(window, catalogue, c, false);
    const QStringList all = lines(window);
    const qsizetype text2 = all.indexOf(t("400", "1350", W, "longtext"));
    QVERIFY(text2 > 0);
    // It starts a row of its own with its labels, then neume 7 opens the next one.
    QCOMPARE(all.mid(text2 - 2, 2), (QStringList{t("5", "1100", W, " 2 "), t("5", "1350", W, " 2 ")}));
    QCOMPARE(all.mid(text2 + 9, 8),
             (QStringList{glyph("2000", "1100", "A"), "newline",
                          t("5", "1700", W, " 7 "), t("5", "1950", W, " 2 "),
                          glyph("400", "1700", "A"), "newline",
                          // the text's end lies in an earlier row: the next syllable simply
                          // follows the neume
                          t("800", "1950", W, "d"), glyph("800", "1700", "A")}));
}

void TestLayoutChant::textsStayApartAndNeumesTogether_data() {
    QTest::addColumn<float>("width");
    QTest::addColumn<bool>("notes");
    QTest::newRow("neume display") << 9930.0f << false;
    QTest::newRow("notes display") << 9930.0f << true;
    QTest::newRow("narrow neume display") << 3500.0f << false;
    QTest::newRow("narrow notes display") << 4000.0f << true;
}

// A long chant of texts of every width (some wider than their neumes, some a little
// narrower, some without neumes), phrase marks and verses: in every row the next
// syllable's first print (its "[" or its text) starts at least the text gap behind the
// text before it, and every syllable's glyphs share its text's row.
void TestLayoutChant::textsStayApartAndNeumesTogether() {
    QFETCH(float, width);
    QFETCH(bool, notes);
    const NeumeCatalogue catalogue = renderCatalogue();
    Chant c = chantOf("Mixed", {});
    quint32 seed = 12345;
    const auto next = [&seed](quint32 n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % n;
    };
    for (int i = 0; i < 300; ++i) {
        Syllable s;
        const int letters = 1 + static_cast<int>(next(9));
        for (int k = 0; k < letters; ++k)
            s.text += QChar(u'a' + static_cast<char16_t>(next(20)));
        s.verse = i % 40 == 0;
        s.phrase = next(6) == 0;
        const int neumes = static_cast<int>(next(4));
        for (int n = 0; n < neumes; ++n)
            s.neumes.push_back(neumeWithNotes(static_cast<qint16>(1 + next(3)),
                                              1 + static_cast<int>(next(3))));
        c.syllables.push_back(s);
    }
    RecordingSurface window(width, 19650);
    displayChant(window, catalogue, c, notes);

    // Each syllable's prints, found in drawing order: its "[" (if any), its text, its glyphs.
    const std::vector<SurfaceOp> texts = window.texts();
    size_t at = 0;
    float previousEnd = -1;
    float previousY = -1;
    int checkedPairs = 0;
    for (int i = 1; i <= c.syllableCount(); ++i) {
        const Syllable& s = c.syllable(i);
        while (at < texts.size() && !(texts[at].x >= kRowStart && texts[at].text == s.text))
            ++at;
        QVERIFY2(at < texts.size(), qPrintable(QStringLiteral("syllable %1").arg(i)));
        const SurfaceOp& text = texts[at];
        float start = text.x;
        if (at > 0 && texts[at - 1].text == "[" && texts[at - 1].y == text.y)
            start = texts[at - 1].x;
        if (text.y == previousY) {
            QVERIFY2(start >= previousEnd + kSyllableTextGap,
                     qPrintable(QStringLiteral("syllable %1 starts at %2, the text before ends "
                                               "at %3").arg(i).arg(start).arg(previousEnd)));
            ++checkedPairs;
        }
        previousEnd = text.x + static_cast<float>(s.text.size()) * 82.5f;
        previousY = text.y;
        QVERIFY(previousEnd <= width - kNoteRoom);
        int glyphs = 0;
        for (++at; at < texts.size() && glyphs < s.neumeCount(); ++at) {
            if (texts[at].face != "TestNeumes")
                continue;
            ++glyphs;
            QCOMPARE(texts[at].y, text.y - 250);
            QVERIFY(texts[at].x <= width - kNeumeRoom);
        }
        QCOMPARE(glyphs, s.neumeCount());
    }
    QVERIFY(checkedPairs > 100);
}

void TestLayoutChant::notesLayout() {
    const NeumeCatalogue catalogue = renderCatalogue();
    Neume pes = neumeWithNotes(2, 0);
    pes.notes = {note(RelPos::Up, NoteLength::Normal, 'a'), note(RelPos::Down, NoteLength::Short)};
    const Chant c = chantOf("C", {syllable("a", {pes}, true), syllable("b", {pes})});
    RecordingSurface window(9930, 9630);
    DisplayedNeumeTable table;
    displayChant(window, catalogue, c, true, &table);
    QStringList glyphsAndNotes;
    for (const SurfaceOp& op : window.texts()) {
        if (op.x >= 400)
            glyphsAndNotes << formatTwips(op.x) + "," + formatTwips(op.y) + " " + op.text;
    }
    // Notes 500 under the glyph, 250 apart; the next neume 400 after the last note.
    QCOMPARE(glyphsAndNotes,
             (QStringList{"400,1000 a", "400,750 P", "400,1250 +", "400,1450 N", "400,1650 a",
                          "650,1250 -", "650,1450 S", "1300,1000 b", "1300,750 P",
                          "1300,1250 +", "1300,1450 N", "1300,1650 a", "1550,1250 -",
                          "1550,1450 S"}));
    QCOMPARE(table.count(), 2);
    QCOMPARE(table.at(2).x, 1300.0f);
}

void TestLayoutChant::emptyChant() {
    const NeumeCatalogue catalogue = renderCatalogue();
    const Chant c = chantOf("Nothing \"here\"", {});
    RecordingSurface window(9930, 19650);
    displayChant(window, catalogue, c, false);
    QCOMPARE(lines(window), (QStringList{"cls", "caption \"Nothing \\\"here\\\"\""}));

    RecordingSurface printer = RecordingSurface::printer();
    printChant(printer, catalogue, c, false);
    QCOMPARE(lines(printer),
             (QStringList{"newline", t("0", "0", P, "Chant fullname: Nothing \\\"here\\\""),
                          "newline"}));
}

void TestLayoutChant::printerPageBreaks() {
    const NeumeCatalogue catalogue = renderCatalogue();
    // Width 1500: every syllable starts a row, 600 apart: 500, 1100, ..., 14900 for
    // syllable 25; syllable 26 would start at 15500, below 15000, so it opens a page at 100.
    RecordingSurface printer = RecordingSurface::printer(1500, 16838);
    const float y = printChant(printer, catalogue, punctumRun(27), false).lastRowY;
    const QStringList all = lines(printer);
    QCOMPARE(all.mid(0, 3), (QStringList{"newline", t("0", "0", P, "Chant fullname: Run"),
                                         "newline"}));
    QCOMPARE(all.count("newpage"), 1);
    QVERIFY(all.contains(glyph("400", "14900", "A")));
    const qsizetype page = all.indexOf("newpage");
    QCOMPARE(all.mid(page + 1, 4),
             (QStringList{t("5", "100", P, " 26 "), t("5", "350", P, " 26 "),
                          t("400", "350", P, "a"), glyph("400", "100", "A")}));
    QCOMPARE(all.filter("Chant fullname").size(), 1);  // no heading on the new page
    QCOMPARE(y, 700.0f);
}

void TestLayoutChant::printerNeumeRowOnANewPage() {
    const NeumeCatalogue catalogue = renderCatalogue();
    // With notes rows are 1600 apart: syllable 10 starts at 14900. Its second neume runs
    // into a row at 16500, past 15500: the page ends first, and the row's margin labels go
    // on the new page with the neume.
    Chant c = punctumRun(10);
    c.syllables.back().neumes.push_back(neumeWithNotes(1, 1));
    RecordingSurface printer = RecordingSurface::printer(1500, 16838);
    printChant(printer, catalogue, c, true);
    const QStringList all = lines(printer);
    QVERIFY(all.contains(glyph("400", "14900", "A")));
    QVERIFY(all.contains(t("400", "15400", P, "+")));
    const qsizetype page = all.indexOf("newpage");
    QVERIFY(page > 0);
    QCOMPARE(all.mid(page + 1, 3),
             (QStringList{t("5", "100", P, " 11 "), t("5", "350", P, " 10 "),
                          glyph("400", "100", "A")}));
    QCOMPARE(all.count("newpage"), 1);
}

void TestLayoutChant::windowGrowthCapped() {
    const NeumeCatalogue catalogue = renderCatalogue();
    // Verse syllables: each row 850 lower than the one before. Syllable 23 starts at
    // 19200, past 19650 - 1250, and grows the window to 24200.
    RecordingSurface window(9930, 19650);
    const float y = displayChant(window, catalogue, punctumRun(120, true), false).lastRowY;
    QStringList heights = lines(window).filter(QRegularExpression("^height "));
    QVERIFY(heights.size() > 2);
    QCOMPARE(heights.first(), QStringLiteral("height 24200"));
    QCOMPARE(heights.last(), QStringLiteral("height 80000"));
    float previous = 19650;
    for (const SurfaceOp& op : window.ops()) {
        if (op.kind == SurfaceOp::Kind::Height) {
            QVERIFY(op.height > previous);
            previous = op.height;
        }
    }
    QCOMPARE(window.height(), 80000.0f);
    QVERIFY(y > 80000);  // the layout goes on below the grown area
}

void TestLayoutChant::tableFilledOnlyOnWindowsWithNeumes() {
    const NeumeCatalogue catalogue = renderCatalogue();
    Neume marked = neumeWithNotes(2, 2);
    marked.intervals = "3";
    const Chant withNeumes =
        chantOf("A", {syllable("a", {neumeWithNotes(1, 1), marked}, true), syllable("b", {}),
                      syllable("c", {neumeWithNotes(3, 2)})});
    const Chant withoutNeumes = chantOf("B", {syllable("x", {}, true), syllable("y", {})});

    DisplayedNeumeTable old;
    old.filled = true;
    old.entries = {DisplayedNeume{neumeWithNotes(4, 0), 10, 20, true}};

    {
        DisplayedNeumeTable table = old;
        RecordingSurface window(9930, 19650);
        displayChant(window, catalogue, withNeumes, false, &table);
        QVERIFY(table.filled);
        QCOMPARE(table.count(), 3);
        QCOMPARE(table.at(2).neume, marked);
        QStringList positions;
        for (const DisplayedNeume& e : table.entries) {
            QVERIFY(!e.selected);
            positions << formatTwips(e.x) + "," + formatTwips(e.y);
        }
        QStringList drawn;
        for (const SurfaceOp& op : window.texts()) {
            if (op.face == "TestNeumes")
                drawn << formatTwips(op.x) + "," + formatTwips(op.y);
        }
        QCOMPARE(positions, drawn);
    }
    {
        DisplayedNeumeTable table = old;
        RecordingSurface window(9930, 19650);
        displayChant(window, catalogue, withoutNeumes, false, &table);
        QCOMPARE(table.count(), 1);
        QVERIFY(table.at(1).selected);
    }
    {
        DisplayedNeumeTable table;
        RecordingSurface window(9930, 19650);
        displayChant(window, catalogue, withoutNeumes, false, &table);
        QVERIFY(!table.filled);
    }
}

}  // namespace test_layout_chant

QTEST_GUILESS_MAIN(test_layout_chant::TestLayoutChant)
#include "test_layout_chant.moc"

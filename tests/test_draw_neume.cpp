// The glyph and labels drawn for a neume, its notes, and the row, page and window rules
// of neume and note drawing, read back from a recording surface.
#include "render/draw_neume.h"
#include "render/recording_surface.h"
#include "render_fixtures.h"

#include <QtTest>

Q_DECLARE_METATYPE(chant::Neume)

using namespace chant;
using namespace chanttest;

namespace {

QStringList textLines(const RecordingSurface& s) {
    QStringList lines;
    for (const SurfaceOp& op : s.texts())
        lines << formatOp(op);
    return lines;
}

QStringList allLines(const RecordingSurface& s) {
    QStringList lines = formatOps(s.ops()).split(QLatin1Char('\n'));
    lines.removeAll(QString());
    return lines;
}

Neume flagged(qint16 type, int notes, bool liquescent, bool quilisma) {
    Neume n = neumeWithNotes(type, notes);
    n.liquescent = liquescent;
    n.quilisma = quilisma;
    return n;
}

Neume withDetails(Neume n, qint16 kind, const TaggedValue& details,
                  const QString& intervals = QString()) {
    n.detailKind = kind;
    n.details = details;
    n.intervals = intervals;
    return n;
}

Neume withIntervals(Neume n, const QString& intervals) {
    n.intervals = intervals;
    return n;
}

const QString G = QStringLiteral("text 1000 2000 \"TestNeumes\" 12 0 ");
QString label(const QString& x, const QString& s) {
    return QStringLiteral("text %1 1900 \"Times New Roman\" 6 1 \"%2\"").arg(x, s);
}

}  // namespace

class TestDrawNeume : public QObject {
    Q_OBJECT
private slots:
    void glyphAndLabels_data();
    void glyphAndLabels();
    void neumeLabelsTexts_data();
    void neumeLabelsTexts();
    void fontRestoredAfterwards();
    void notesUnderTheGlyph();
    void notesOutsideTheVocabularies();
    void letterBoxesOnePerNote();
    void rowBreaks();
    void printerPageBreaks();
    void windowGrowth_data();
    void windowGrowth();
};

// Every neume drawn at (1000, 2000) on a wide window; the lines are the text operations.
void TestDrawNeume::glyphAndLabels_data() {
    QTest::addColumn<Neume>("neume");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("plain") << neumeWithNotes(1, 1) << QStringList{G + "\"A\""};
    QTest::newRow("detail glyph carries the detail, no text")
        << withDetails(neumeWithNotes(1, 1), 0, TaggedValue::integer(1))
        << QStringList{G + "\"B\""};
    QTest::newRow("liquescent glyph, no l") << flagged(2, 2, true, false)
                                            << QStringList{G + "\"L\""};
    QTest::newRow("liquescent without glyph: plain and l")
        << flagged(1, 1, true, false) << QStringList{G + "\"A\"", label("1100", "l")};
    QTest::newRow("liquescent without glyph, detail c: detail glyph and l")
        << withDetails(flagged(1, 1, true, false), 0, TaggedValue::integer(1))
        << QStringList{G + "\"B\"", label("1100", "l")};
    QTest::newRow("both flags, quilisma glyph: no q, an l")
        << flagged(2, 2, true, true) << QStringList{G + "\"Q\"", label("1100", "l")};
    QTest::newRow("both flags, no quilisma glyph: plain, q and l at one place")
        << flagged(3, 2, true, true)
        << QStringList{G + "\"V\"", label("1100", "q"), label("1100", "l")};
    QTest::newRow("quilisma without glyph, free details after the q")
        << withDetails(flagged(1, 1, false, true), 2, TaggedValue::text("xy"))
        << QStringList{G + "\"A\"", label("1100", "q"), label("1160", "xy")};
    QTest::newRow("ep with its glyph: no details text")
        << withDetails(neumeWithNotes(2, 2), 0, TaggedValue::integer(3))
        << QStringList{G + "\"E\""};
    QTest::newRow("ep without glyph: d in the neume font at 10")
        << withDetails(neumeWithNotes(1, 1), 0, TaggedValue::integer(3))
        << QStringList{G + "\"A\"", "text 1200 1860 \"TestNeumes\" 10 0 \"d\""};
    QTest::newRow("ep then intervals continue after the d")
        << withDetails(neumeWithNotes(1, 1), 0, TaggedValue::integer(3), "6")
        << QStringList{G + "\"A\"", "text 1200 1860 \"TestNeumes\" 10 0 \"d\"",
                       "text 1300 1900 \"Times New Roman\" 6 1 \"6\""};
    QTest::newRow("free text beginning with ep is a d too")
        << withDetails(neumeWithNotes(1, 1), 2, TaggedValue::text("epx"))
        << QStringList{G + "\"A\"", "text 1200 1860 \"TestNeumes\" 10 0 \"d\""};
    QTest::newRow("joined is a j")
        << withDetails(neumeWithNotes(1, 1), 2, TaggedValue::text("joined"))
        << QStringList{G + "\"A\"", label("1110", "j")};
    QTest::newRow("Joined (case counts) is written out")
        << withDetails(neumeWithNotes(1, 1), 2, TaggedValue::text("Joined"))
        << QStringList{G + "\"A\"", label("1110", "Joined")};
    QTest::newRow("named detail without glyph")
        << withDetails(neumeWithNotes(3, 2), 0, TaggedValue::integer(5))
        << QStringList{G + "\"V\"", label("1110", "ornata")};
    QTest::newRow("per-note details reduced")
        << withDetails(neumeWithNotes(1, 1), 1, TaggedValue::text("c13tel2"))
        << QStringList{G + "\"A\"", label("1110", "c13l2")};
    QTest::newRow("intervals alone") << withIntervals(neumeWithNotes(1, 1), "2")
                                     << QStringList{G + "\"A\"", label("1110", "2")};
    QTest::newRow("intervals after details")
        << withDetails(neumeWithNotes(1, 1), 2, TaggedValue::text("xy"), "3")
        << QStringList{G + "\"A\"", label("1110", "xy"), label("1230", "3")};
    QTest::newRow("intervals after the l")
        << withIntervals(flagged(1, 1, true, false), "4")
        << QStringList{G + "\"A\"", label("1100", "l"), label("1160", "4")};
    QTest::newRow("changed note count: a lone star") << neumeWithNotes(1, 2)
                                                     << QStringList{G + "\"A\"", label("1110", "*")};
    QTest::newRow("changed note count after intervals")
        << withIntervals(neumeWithNotes(1, 0), "5")
        << QStringList{G + "\"A\"", label("1110", "5*")};
    QTest::newRow("negative detail code never picks a flag glyph")
        << withDetails(neumeWithNotes(2, 2), 0, TaggedValue::integer(-1))
        << QStringList{G + "\"P\""};
    QTest::newRow("glyph code outside 1..255 draws nothing") << neumeWithNotes(4, 0)
                                                             << QStringList{};
    QTest::newRow("labels still drawn without a glyph")
        << withIntervals(neumeWithNotes(4, 0), "7") << QStringList{label("1110", "7")};
    QTest::newRow("no type") << neumeWithNotes(0, 0) << QStringList{};
    QTest::newRow("type unknown to the catalogue") << neumeWithNotes(99, 0) << QStringList{};
}

void TestDrawNeume::glyphAndLabels() {
    QFETCH(Neume, neume);
    QFETCH(QStringList, expected);
    const NeumeCatalogue catalogue = renderCatalogue();
    RecordingSurface surface(9930, 19650);
    float x = 1000;
    float y = 2000;
    drawNeume(neume, surface, catalogue, x, y, false, 600, false, false);
    QCOMPARE(textLines(surface), expected);
    QCOMPARE(x, 1000.0f);
    QCOMPARE(y, 2000.0f);
}

void TestDrawNeume::neumeLabelsTexts_data() {
    QTest::addColumn<Neume>("neume");
    QTest::addColumn<QString>("details");
    QTest::addColumn<QString>("intervals");
    const Neume punctum = neumeWithNotes(1, 1);
    QTest::newRow("code 0") << withDetails(punctum, 0, TaggedValue::integer(0)) << "" << "";
    QTest::newRow("empty") << withDetails(punctum, 0, TaggedValue()) << "" << "";
    QTest::newRow("c") << withDetails(punctum, 0, TaggedValue::integer(1)) << "c" << "";
    QTest::newRow("t") << withDetails(punctum, 0, TaggedValue::integer(2)) << "t" << "";
    QTest::newRow("ep") << withDetails(punctum, 0, TaggedValue::integer(3)) << "ep" << "";
    QTest::newRow("L") << withDetails(punctum, 0, TaggedValue::integer(4)) << "L" << "";
    QTest::newRow("named") << withDetails(neumeWithNotes(3, 2), 0, TaggedValue::integer(5))
                           << "ornata" << "";
    QTest::newRow("named beyond the type's names")
        << withDetails(neumeWithNotes(3, 2), 0, TaggedValue::integer(30)) << "" << "";
    QTest::newRow("negative code") << withDetails(punctum, 0, TaggedValue::integer(-4)) << ""
                                   << "";
    QTest::newRow("c13tel2") << withDetails(punctum, 1, TaggedValue::text("c13tel2"))
                             << "c13l2" << "";
    QTest::newRow("cte3l") << withDetails(punctum, 1, TaggedValue::text("cte3l")) << "e3"
                           << "";
    QTest::newRow("letter before 0 goes") << withDetails(punctum, 1, TaggedValue::text("c0"))
                                          << "0" << "";
    QTest::newRow("free text unchanged")
        << withDetails(punctum, 2, TaggedValue::text("c13tel2")) << "c13tel2" << "";
    QTest::newRow("odd kind is text") << withDetails(punctum, 7, TaggedValue::integer(12))
                                      << "12" << "";
    QTest::newRow("intervals") << withIntervals(punctum, "2-3") << "" << "2-3";
    QTest::newRow("star") << withIntervals(neumeWithNotes(1, 3), "2-3") << "" << "2-3*";
}

void TestDrawNeume::neumeLabelsTexts() {
    QFETCH(Neume, neume);
    QFETCH(QString, details);
    QFETCH(QString, intervals);
    const NeumeLabelTexts labels = neumeLabels(neume, renderCatalogue());
    QCOMPARE(labels.details, details);
    QCOMPARE(labels.intervals, intervals);
}

void TestDrawNeume::fontRestoredAfterwards() {
    const NeumeCatalogue catalogue = renderCatalogue();
    RecordingSurface surface(9930, 19650);
    surface.setFontName("Fixed Face");
    surface.setFontSize(14);
    surface.setFontItalic(true);
    float x = 1000;
    float y = 2000;
    drawNeume(withDetails(flagged(1, 1, true, true), 2, TaggedValue::text("xy"), "3"),
              surface, catalogue, x, y, false, 600, false, false);
    QCOMPARE(surface.font(), (SurfaceFont{"Fixed Face", 0, false}));
}

void TestDrawNeume::notesUnderTheGlyph() {
    const NeumeCatalogue catalogue = renderCatalogue();
    RecordingSurface surface(9930, 19650);
    Neume pes = neumeWithNotes(2, 0);
    pes.notes = {note(1, 0, 'a'), note(5, 1, 0)};
    float x = 1000;
    float y = 2000;
    drawNeume(pes, surface, catalogue, x, y, false, 1600, true, false);
    const QString f = QStringLiteral("\"MS Sans Serif\" 8.3 0 ");
    QCOMPARE(allLines(surface),
             (QStringList{G + "\"P\"", "newline",
                          "text 1000 2500 " + f + "\"+\"", "newline",
                          "text 1000 2700 " + f + "\"N\"", "newline",
                          "text 1000 2900 " + f + "\"a\"", "newline",
                          "text 1250 2500 " + f + "\"-\"", "newline",
                          "text 1250 2700 " + f + "\"L\"", "newline"}));
    QCOMPARE(x, 1500.0f);
    QCOMPARE(y, 2000.0f);
}

void TestDrawNeume::notesOutsideTheVocabularies() {
    const NeumeCatalogue catalogue = renderCatalogue();
    RecordingSurface surface(9930, 19650);
    Neume odd = neumeWithNotes(0, 0);
    odd.notes = {note(-1, 3, 300), note(10, -1, -5), note(9, 2, 255)};
    float x = 1000;
    float y = 2000;
    drawNeume(odd, surface, catalogue, x, y, false, 1600, true, false);
    QStringList strings;
    for (const SurfaceOp& op : surface.texts())
        strings << op.text;
    // No glyph for a neume without a type, only its "*": its note count is not the
    // (empty) template's.
    QCOMPARE(strings, (QStringList{"*", "?", "", "?", "", ".5-", "S", QString(QChar(255))}));
}

void TestDrawNeume::letterBoxesOnePerNote() {
    const NeumeCatalogue catalogue = renderCatalogue();
    RecordingSurface surface(9930, 19650);
    Neume pes = neumeWithNotes(2, 0);
    pes.notes = {note(1, 0, 'c'), note(5, 1, 0), note(3, 2, 999)};
    float x = 8900;
    float y = 2000;
    drawNeume(pes, surface, catalogue, x, y, false, 1600, true, true);
    QStringList boxes;
    for (const SurfaceOp& op : surface.ops()) {
        if (op.kind == SurfaceOp::Kind::Box)
            boxes << formatOp(op);
        // The marks go into the boxes: nothing is printed on a note's third line.
        if (op.kind == SurfaceOp::Kind::Text)
            QVERIFY2(op.y != 2900 && op.y != 4500, qPrintable(formatOp(op)));
    }
    // The third note passes Width - 700 and moves to the next row with its box.
    QCOMPARE(boxes, (QStringList{"box 8900 3000 \"c\"", "box 9150 3000 \"\"",
                                 "box 400 4600 \"\""}));
    QCOMPARE(x, 650.0f);
    QCOMPARE(y, 3600.0f);
}

void TestDrawNeume::rowBreaks() {
    const NeumeCatalogue catalogue = renderCatalogue();
    {
        // The glyph passes Width - 1000: a new row.
        RecordingSurface surface(9930, 19650);
        float x = 8931;
        float y = 2000;
        drawNeume(neumeWithNotes(1, 1), surface, catalogue, x, y, false, 600, false, false);
        QCOMPARE(surface.texts().at(0).x, 400.0f);
        QCOMPARE(surface.texts().at(0).y, 2600.0f);
        QCOMPARE(x, 400.0f);
        QCOMPARE(y, 2600.0f);
    }
    {
        // At Width - 1000 exactly it stays; with noWrap it stays anyway.
        RecordingSurface surface(9930, 19650);
        float x = 8930;
        float y = 2000;
        drawNeume(neumeWithNotes(1, 1), surface, catalogue, x, y, false, 600, false, false);
        float x2 = 9500;
        drawNeume(neumeWithNotes(1, 1), surface, catalogue, x2, y, true, 600, true, false);
        QCOMPARE(surface.texts().at(0).x, 8930.0f);
        QCOMPARE(surface.texts().at(1).x, 9500.0f);
        QCOMPARE(surface.texts().at(2).x, 9500.0f);  // the note, not wrapped either
        QCOMPARE(y, 2000.0f);
    }
}

void TestDrawNeume::printerPageBreaks() {
    const NeumeCatalogue catalogue = renderCatalogue();
    {
        RecordingSurface printer = RecordingSurface::printer();
        float x = 1000;
        float y = 15500;
        drawNeume(neumeWithNotes(1, 1), printer, catalogue, x, y, false, 600, false, false);
        // 15500 is still on the page.
        QCOMPARE(allLines(printer).first(),
                 QStringLiteral("text 1000 15500 \"TestNeumes\" 12 0 \"A\""));
        float y2 = 15501;
        drawNeume(neumeWithNotes(1, 1), printer, catalogue, x, y2, false, 600, false, false);
        QCOMPARE(printer.ops().at(2).kind, SurfaceOp::Kind::NewPage);
        QCOMPARE(printer.texts().at(1).y, 100.0f);
        QCOMPARE(y2, 100.0f);
    }
    {
        // A note pushed into the next row below 16000 starts a new page at 700.
        RecordingSurface printer = RecordingSurface::printer(12240, 20000);
        Neume pes = neumeWithNotes(2, 3);
        float x = 11200;
        float y = 15000;
        drawNeume(pes, printer, catalogue, x, y, false, 1600, true, false);
        QStringList lines = allLines(printer);
        QCOMPARE(lines.at(0), QStringLiteral("text 11200 15000 \"TestNeumes\" 12 0 \"P\""));
        const qsizetype page = lines.indexOf("newpage");
        QVERIFY(page > 0);
        QCOMPARE(lines.at(page + 1),
                 QStringLiteral("text 400 700 \"Helvetica\" 10 0 \"+\""));
        QCOMPARE(y, 200.0f);
        // A window never gets a new page.
        RecordingSurface window(12240, 20000);
        float wx = 11200;
        float wy = 15000;
        drawNeume(pes, window, catalogue, wx, wy, false, 1600, true, false);
        QVERIFY(!allLines(window).contains("newpage"));
    }
}

void TestDrawNeume::windowGrowth_data() {
    QTest::addColumn<float>("startHeight");
    QTest::addColumn<float>("y");
    QTest::addColumn<bool>("drawNotes");
    QTest::addColumn<bool>("noWrap");
    QTest::addColumn<QStringList>("heights");
    // Before the glyph and before each note: y > Height - 1000 grows the window to
    // y + 5000, never beyond 80000.
    QTest::newRow("room enough") << 5000.f << 1000.f << true << false << QStringList{};
    QTest::newRow("note needs room") << 3000.f << 1600.f << true << false
                                     << QStringList{"height 7100"};
    QTest::newRow("glyph needs room") << 3000.f << 2500.f << false << false
                                      << QStringList{"height 7500"};
    QTest::newRow("capped") << 75000.f << 76000.f << false << false
                            << QStringList{"height 80000"};
    QTest::newRow("noWrap never grows") << 3000.f << 2500.f << true << true
                                        << QStringList{};
}

void TestDrawNeume::windowGrowth() {
    QFETCH(float, startHeight);
    QFETCH(float, y);
    QFETCH(bool, drawNotes);
    QFETCH(bool, noWrap);
    QFETCH(QStringList, heights);
    const NeumeCatalogue catalogue = renderCatalogue();
    RecordingSurface surface(9930, startHeight);
    float x = 1000;
    drawNeume(neumeWithNotes(1, 1), surface, catalogue, x, y, noWrap, 1600, drawNotes, false);
    QStringList got;
    for (const SurfaceOp& op : surface.ops()) {
        if (op.kind == SurfaceOp::Kind::Height)
            got << formatOp(op);
    }
    QCOMPARE(got, heights);
}

QTEST_GUILESS_MAIN(TestDrawNeume)
#include "test_draw_neume.moc"

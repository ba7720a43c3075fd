// The glyph and labels laid out for a neume, its notes, and the row, page and window rules
// of neumes and notes, drawn as a syllable's only neume and read back from a recording
// surface.
#include "render/chant_layout.h"
#include "render/neume_labels.h"
#include "render/paint_chant.h"
#include "render/recording_surface.h"
#include "render_fixtures.h"

#include <QtTest>

Q_DECLARE_METATYPE(chant::Neume)

namespace test_draw_neume {

using namespace chant;
using namespace chanttest;

namespace {

// Where a neume is laid out and drawn.
struct Target {
    // When true, the layout uses printed page geometry and is painted page by page, so a row that
    // runs past the page bottom emits a "newpage"; when false it is painted on a growing window.
    bool paged = false;
    // The defaults set the row break threshold at 9930 - 1000 = 8930, which rowBreaks probes at
    // 8930 and 8931.
    float width = 9930;
    float height = 19650;
    // Overrides the geometry's own row height, so a row break moves y by exactly this amount: 2000
    // becomes 2600 in rowBreaks.
    float rowHeight = 600;
    // Turns on the per-note lines drawn under the glyph. The tests that use notes pass 1600 as the
    // row height so those lines fit in one row.
    bool notes = false;
    // With notes on, each note's mark is drawn into a box rather than as a third text line under
    // the note.
    bool letterBoxes = false;
};

// Lays `neume` out at (x, y) as `target` says and draws it as a syllable's only neume (on
// a window, or on pages), measured by and drawn on a recording surface; x and y end where
// the layout left them. The syllable's own drawing (clearing, caption, its empty text) is
// left out of the operations returned.
std::vector<SurfaceOp> drawNeume(const Neume& neume, const Target& target, float& x, float& y) {
    // One surface serves both for measuring during layout and for recording the paint calls, so
    // positions and drawn operations come from the same metrics.
    RecordingSurface surface(target.width, target.height);
    PageGeometry geometry = target.paged ? PageGeometry::printed(target.width, target.notes)
                                         : PageGeometry::display(target.width, target.notes);
    // The geometry factories pick a row height of their own; this line replaces it with the
    // target's.
    geometry.rowHeight = target.rowHeight;
    const NoteStyle style{target.notes, target.letterBoxes, QSizeF(250, 420)};
    LayoutPlace place{x, y, 0};
    ChantLayout layout;
    layout.geometry = geometry;
    LaidSyllable syllable;
    syllable.neumes.push_back(
        layOutNeume(neume, renderCatalogue(), geometry, surface, style, place, layout.lines));
    layout.syllables.push_back(syllable);
    // The place is copied back straight after layout, because painting reads the laid-out
    // positions and does not move the place. The x and y the caller sees are therefore where the
    // next neume would start.
    x = place.x;
    y = place.y;
    // Paged and window painting differ in how they handle overflow: pages emit "newpage", while a
    // window emits height changes.
    if (target.paged)
        paintOnPages(layout, surface);
    else
        paintOnWindow(layout, QString(), surface);
    std::vector<SurfaceOp> ops = surface.ops();
    // The syllable's text is the first text drawn.
    const auto text = std::find_if(ops.begin(), ops.end(), [](const SurfaceOp& op) {
        return op.kind == SurfaceOp::Kind::Text;
    });
    // Everything up to and including the syllable's text is dropped, so the first remaining
    // operation is the neume's glyph (or its first label when there is no glyph). Expectations can
    // therefore start with G.
    ops.erase(ops.begin(), text + 1);
    return ops;
}

// Keeps only text operations, one formatted line each, so newlines, boxes and height changes do
// not disturb label checks.
QStringList textLines(const std::vector<SurfaceOp>& ops) {
    QStringList lines;
    for (const SurfaceOp& op : ops)
        if (op.kind == SurfaceOp::Kind::Text)
            lines << formatOp(op);
    return lines;
}

QStringList allLines(const std::vector<SurfaceOp>& ops) {
    // The formatted dump has one operation per line. Removing empty strings drops the blank entry
    // a trailing newline would leave.
    QStringList lines = formatOps(ops).split(QLatin1Char('\n'));
    lines.removeAll(QString());
    return lines;
}

// Sets the liquescent and quilisma flags on a neume that has the given type and note count.
// Whether the catalogue has a glyph for that flag combination decides between a flag glyph and
// "l"/"q" labels.
Neume flagged(qint16 type, int notes, bool liquescent, bool quilisma) {
    Neume n = neumeWithNotes(type, notes);
    n.liquescent = liquescent;
    n.quilisma = quilisma;
    return n;
}

// Intervals default to empty, so rows that only test details draw no interval label.
Neume withDetails(Neume n, DetailKind kind, const TaggedValue& details,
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

// The prefix of the glyph's text operation at (1000, 2000), in the catalogue's neume font at size
// 12. Each expectation appends the glyph character in quotes.
const QString G = QStringLiteral("text 1000 2000 \"TestNeumes\" 12 0 ");
// A label is drawn at y 1900, which is 100 above the glyph row at 2000, in Times New Roman size 6.
// Only its x and text vary from row to row.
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

    // Type 1 with one note matches its template, so only the plain glyph is drawn and no label
    // follows.
    QTest::newRow("plain") << neumeWithNotes(1, 1) << QStringList{G + "\"A\""};
    QTest::newRow("detail glyph carries the detail, no text")
        << withDetails(neumeWithNotes(1, 1), DetailKind::Code, TaggedValue::integer(1))
        << QStringList{G + "\"B\""};
    QTest::newRow("liquescent glyph, no l") << flagged(2, 2, true, false)
                                            << QStringList{G + "\"L\""};
    QTest::newRow("liquescent without glyph: plain and l")
        << flagged(1, 1, true, false) << QStringList{G + "\"A\"", label("1100", "l")};
    QTest::newRow("liquescent without glyph, detail c: detail glyph and l")
        << withDetails(flagged(1, 1, true, false), DetailKind::Code, TaggedValue::integer(1))
        << QStringList{G + "\"B\"", label("1100", "l")};
    // When a quilisma glyph exists it absorbs the q, but the liquescence still needs its own "l"
    // label.
    QTest::newRow("both flags, quilisma glyph: no q, an l")
        << flagged(2, 2, true, true) << QStringList{G + "\"Q\"", label("1100", "l")};
    // Both flag labels sit at 1100; the second does not advance past the first.
    QTest::newRow("both flags, no quilisma glyph: plain, q and l at one place")
        << flagged(3, 2, true, true)
        << QStringList{G + "\"V\"", label("1100", "q"), label("1100", "l")};
    // Free details follow the flag label: "q" at 1100, then "xy" at 1160.
    QTest::newRow("quilisma without glyph, free details after the q")
        << withDetails(flagged(1, 1, false, true), DetailKind::FreeText, TaggedValue::text("xy"))
        << QStringList{G + "\"A\"", label("1100", "q"), label("1160", "xy")};
    QTest::newRow("ep with its glyph: no details text")
        << withDetails(neumeWithNotes(2, 2), DetailKind::Code, TaggedValue::integer(3))
        << QStringList{G + "\"E\""};
    // Detail code 3 without a glyph of its own is drawn as "d" in the neume font at size 10, at
    // (1200, 1860), not as a small label.
    QTest::newRow("ep without glyph: d in the neume font at 10")
        << withDetails(neumeWithNotes(1, 1), DetailKind::Code, TaggedValue::integer(3))
        << QStringList{G + "\"A\"", "text 1200 1860 \"TestNeumes\" 10 0 \"d\""};
    // After the "d", the intervals label moves on to 1300.
    QTest::newRow("ep then intervals continue after the d")
        << withDetails(neumeWithNotes(1, 1), DetailKind::Code, TaggedValue::integer(3), "6")
        << QStringList{G + "\"A\"", "text 1200 1860 \"TestNeumes\" 10 0 \"d\"",
                       "text 1300 1900 \"Times New Roman\" 6 1 \"6\""};
    QTest::newRow("free text beginning with ep is a d too")
        << withDetails(neumeWithNotes(1, 1), DetailKind::FreeText, TaggedValue::text("epx"))
        << QStringList{G + "\"A\"", "text 1200 1860 \"TestNeumes\" 10 0 \"d\""};
    QTest::newRow("joined is a j")
        << withDetails(neumeWithNotes(1, 1), DetailKind::FreeText, TaggedValue::text("joined"))
        << QStringList{G + "\"A\"", label("1110", "j")};
    // Only the exact lowercase text "joined" becomes "j"; other spellings are drawn as written.
    QTest::newRow("Joined (case counts) is written out")
        << withDetails(neumeWithNotes(1, 1), DetailKind::FreeText, TaggedValue::text("Joined"))
        << QStringList{G + "\"A\"", label("1110", "Joined")};
    QTest::newRow("named detail without glyph")
        << withDetails(neumeWithNotes(3, 2), DetailKind::Code, TaggedValue::integer(5))
        << QStringList{G + "\"V\"", label("1110", "ornata")};
    // NoteString details are reduced before drawing, as traced in neumeLabelsTexts_data.
    QTest::newRow("per-note details reduced")
        << withDetails(neumeWithNotes(1, 1), DetailKind::NoteString, TaggedValue::text("c13tel2"))
        << QStringList{G + "\"A\"", label("1110", "c13l2")};
    QTest::newRow("intervals alone") << withIntervals(neumeWithNotes(1, 1), "2")
                                     << QStringList{G + "\"A\"", label("1110", "2")};
    // Intervals follow the details label: "xy" at 1110, then "3" at 1230.
    QTest::newRow("intervals after details")
        << withDetails(neumeWithNotes(1, 1), DetailKind::FreeText, TaggedValue::text("xy"), "3")
        << QStringList{G + "\"A\"", label("1110", "xy"), label("1230", "3")};
    QTest::newRow("intervals after the l")
        << withIntervals(flagged(1, 1, true, false), "4")
        << QStringList{G + "\"A\"", label("1100", "l"), label("1160", "4")};
    // Type 1's template has one note, so two notes add the "*" mark. With no intervals, the star
    // stands alone.
    QTest::newRow("changed note count: a lone star") << neumeWithNotes(1, 2)
                                                     << QStringList{G + "\"A\"", label("1110", "*")};
    // Zero notes also differ from the template, so the star is appended to the intervals: "5"
    // becomes "5*".
    QTest::newRow("changed note count after intervals")
        << withIntervals(neumeWithNotes(1, 0), "5")
        << QStringList{G + "\"A\"", label("1110", "5*")};
    // Type 2 with a negative code draws "P", the same glyph the pes draws with no details in
    // notesUnderTheGlyph.
    QTest::newRow("negative detail code never picks a flag glyph")
        << withDetails(neumeWithNotes(2, 2), DetailKind::Code, TaggedValue::integer(-1))
        << QStringList{G + "\"P\""};
    QTest::newRow("glyph code outside 1..255 draws nothing") << neumeWithNotes(4, 0)
                                                             << QStringList{};
    // Labels are drawn even when the glyph code leaves nothing to draw, and they keep their usual
    // x of 1110.
    QTest::newRow("labels still drawn without a glyph")
        << withIntervals(neumeWithNotes(4, 0), "7") << QStringList{label("1110", "7")};
    QTest::newRow("no type") << neumeWithNotes(0, 0) << QStringList{};
    QTest::newRow("type unknown to the catalogue") << neumeWithNotes(99, 0) << QStringList{};
}

// Runs each row of glyphAndLabels_data. The glyph must start at (1000, 2000) and leave the place
// there.
void TestDrawNeume::glyphAndLabels() {
    QFETCH(Neume, neume);
    QFETCH(QStringList, expected);
    float x = 1000;
    float y = 2000;
    QCOMPARE(textLines(drawNeume(neume, Target(), x, y)), expected);
    // At 1000 on a 9930-wide window no row break happens, and a single neume's layout leaves x and
    // y where they started.
    QCOMPARE(x, 1000.0f);
    QCOMPARE(y, 2000.0f);
}

void TestDrawNeume::neumeLabelsTexts_data() {
    QTest::addColumn<Neume>("neume");
    QTest::addColumn<QString>("details");
    QTest::addColumn<QString>("intervals");
    const Neume punctum = neumeWithNotes(1, 1);
    // Code 0 and an empty value both give no details text.
    QTest::newRow("code 0") << withDetails(punctum, DetailKind::Code, TaggedValue::integer(0)) << "" << "";
    QTest::newRow("empty") << withDetails(punctum, DetailKind::Code, TaggedValue()) << "" << "";
    QTest::newRow("c") << withDetails(punctum, DetailKind::Code, TaggedValue::integer(1)) << "c" << "";
    QTest::newRow("t") << withDetails(punctum, DetailKind::Code, TaggedValue::integer(2)) << "t" << "";
    QTest::newRow("ep") << withDetails(punctum, DetailKind::Code, TaggedValue::integer(3)) << "ep" << "";
    QTest::newRow("L") << withDetails(punctum, DetailKind::Code, TaggedValue::integer(4)) << "L" << "";
    QTest::newRow("named") << withDetails(neumeWithNotes(3, 2), DetailKind::Code, TaggedValue::integer(5))
                           << "ornata" << "";
    // Code 30 is beyond the names the catalogue gives type 3, so it yields no text rather than
    // failing.
    QTest::newRow("named beyond the type's names")
        << withDetails(neumeWithNotes(3, 2), DetailKind::Code, TaggedValue::integer(30)) << "" << "";
    QTest::newRow("negative code") << withDetails(punctum, DetailKind::Code, TaggedValue::integer(-4)) << ""
                                   << "";
    // NoteString reduction, traced by its results: "c13tel2" becomes "c13l2", "cte3l" becomes "e3"
    // and "c0" becomes "0". The same "c13tel2" stored as FreeText stays unchanged.
    QTest::newRow("c13tel2") << withDetails(punctum, DetailKind::NoteString, TaggedValue::text("c13tel2"))
                             << "c13l2" << "";
    QTest::newRow("cte3l") << withDetails(punctum, DetailKind::NoteString, TaggedValue::text("cte3l")) << "e3"
                           << "";
    QTest::newRow("letter before 0 goes") << withDetails(punctum, DetailKind::NoteString, TaggedValue::text("c0"))
                                          << "0" << "";
    QTest::newRow("free text unchanged")
        << withDetails(punctum, DetailKind::FreeText, TaggedValue::text("c13tel2")) << "c13tel2" << "";
    // A stored kind that maps to none of the named kinds is treated as text, so the integer 12 is
    // written as "12".
    QTest::newRow("odd kind is text") << withDetails(punctum, detailKindFromStored(7), TaggedValue::integer(12))
                                      << "12" << "";
    QTest::newRow("intervals") << withIntervals(punctum, "2-3") << "" << "2-3";
    // Three notes against type 1's one-note template append "*" to the intervals.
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

void TestDrawNeume::notesUnderTheGlyph() {
    // Type 2 has a two-note template (see "liquescent glyph" above), so the two notes set here
    // match it and no "*" is drawn.
    Neume pes = neumeWithNotes(2, 0);
    pes.notes = {note(RelPos::Up, NoteLength::Normal, 'a'),
                 note(RelPos::Down, NoteLength::Long, 0)};
    float x = 1000;
    float y = 2000;
    const std::vector<SurfaceOp> ops =
        drawNeume(pes, Target{false, 9930, 19650, 1600, true, false}, x, y);
    const QString f = QStringLiteral("\"MS Sans Serif\" 8.3 0 ");
    // Each note's column has up to three lines, 200 apart, starting 500 below the glyph: position
    // at 2500, length at 2700 and mark at 2900. The second note is 250 to the right. Its mark is
    // 0, so it has no third line.
    QCOMPARE(allLines(ops),
             (QStringList{G + "\"P\"", "newline",
                          "text 1000 2500 " + f + "\"+\"", "newline",
                          "text 1000 2700 " + f + "\"N\"", "newline",
                          "text 1000 2900 " + f + "\"a\"", "newline",
                          "text 1250 2500 " + f + "\"-\"", "newline",
                          "text 1250 2700 " + f + "\"L\"", "newline"}));
    // x advances by one 250-wide cell per note: 1000 + 2 × 250 = 1500.
    QCOMPARE(x, 1500.0f);
    QCOMPARE(y, 2000.0f);
}

void TestDrawNeume::notesOutsideTheVocabularies() {
    Neume odd = neumeWithNotes(0, 0);
    // Positions, lengths and marks outside the enums and the byte range are still drawn; the
    // expected strings below show what each becomes, including a 255 mark drawn as that character.
    odd.notes = {note(RelPos::NotInPattern, noteLengthFromStored(3), 300),
                 note(relPosFromStored(10), noteLengthFromStored(-1), -5),
                 note(RelPos::HalfDown, NoteLength::Short, 255)};
    float x = 1000;
    float y = 2000;
    QStringList strings;
    for (const SurfaceOp& op : drawNeume(odd, Target{false, 9930, 19650, 1600, true, false}, x, y))
        if (op.kind == SurfaceOp::Kind::Text)
            strings << op.text;
    // No glyph for a neume without a type, only its "*": its note count is not the
    // (empty) template's.
    QCOMPARE(strings, (QStringList{"*", "?", "", "?", "", ".5-", "S", QString(QChar(255))}));
}

void TestDrawNeume::letterBoxesOnePerNote() {
    Neume pes = neumeWithNotes(2, 0);
    pes.notes = {note(RelPos::Up, NoteLength::Normal, 'c'),
                 note(RelPos::Down, NoteLength::Long, 0),
                 note(RelPos::Same, NoteLength::Short, 999)};
    // Starts near the right edge so that the third note crosses the 9930 - 700 = 9230 limit.
    float x = 8900;
    float y = 2000;
    QStringList boxes;
    for (const SurfaceOp& op :
         drawNeume(pes, Target{false, 9930, 19650, 1600, true, true}, x, y)) {
        if (op.kind == SurfaceOp::Kind::Box)
            boxes << formatOp(op);
        // The marks go into the boxes: nothing is printed on a note's third line.
        if (op.kind == SurfaceOp::Kind::Text)
            QVERIFY2(op.y != 2900 && op.y != 4500, qPrintable(formatOp(op)));
    }
    // The third note passes Width - 700 and moves to the next row with its box.
    QCOMPARE(boxes, (QStringList{"box 8900 3000 \"c\"", "box 9150 3000 \"\"",
                                 "box 400 4600 \"\""}));
    // After the wrapped note, x is 400 + 250 = 650 and y is the new row, 2000 + 1600 = 3600.
    QCOMPARE(x, 650.0f);
    QCOMPARE(y, 3600.0f);
}

void TestDrawNeume::rowBreaks() {
    {
        // The glyph passes Width - 1000: a new row.
        float x = 8931;
        float y = 2000;
        const QStringList texts = textLines(drawNeume(neumeWithNotes(1, 1), Target(), x, y));
        QCOMPARE(texts.at(0), QStringLiteral("text 400 2600 \"TestNeumes\" 12 0 \"A\""));
        QCOMPARE(x, 400.0f);
        QCOMPARE(y, 2600.0f);
    }
    {
        // At Width - 1000 exactly it stays.
        float x = 8930;
        float y = 2000;
        const QStringList texts = textLines(drawNeume(neumeWithNotes(1, 1), Target(), x, y));
        QCOMPARE(texts.at(0), QStringLiteral("text 8930 2000 \"TestNeumes\" 12 0 \"A\""));
        QCOMPARE(y, 2000.0f);
    }
}

void TestDrawNeume::printerPageBreaks() {
    const Target a4{true, 11906, 16838, 600, false, false};
    {
        float x = 1000;
        float y = 15500;
        // 15500 is still on the page.
        QCOMPARE(allLines(drawNeume(neumeWithNotes(1, 1), a4, x, y)).first(),
                 QStringLiteral("text 1000 15500 \"TestNeumes\" 12 0 \"A\""));
        // One past 15500 breaks the page, and the glyph restarts at y 100 on the new page.
        float y2 = 15501;
        const QStringList lines = allLines(drawNeume(neumeWithNotes(1, 1), a4, x, y2));
        QCOMPARE(lines.mid(0, 2), (QStringList{"newpage",
                                              "text 1000 100 \"TestNeumes\" 12 0 \"A\""}));
        QCOMPARE(y2, 100.0f);
    }
    {
        // A note pushed into the next row below 16000 starts a new page at 700.
        Neume pes = neumeWithNotes(2, 3);
        float x = 11200;
        float y = 15000;
        const QStringList lines =
            allLines(drawNeume(pes, Target{true, 12240, 20000, 1600, true, false}, x, y));
        QCOMPARE(lines.at(0), QStringLiteral("text 11200 15000 \"TestNeumes\" 12 0 \"P\""));
        const qsizetype page = lines.indexOf("newpage");
        QVERIFY(page > 0);
        QCOMPARE(lines.at(page + 1),
                 QStringLiteral("text 400 700 \"Helvetica\" 10 0 \"+\""));
        // The layout ends at y 200 on the new page, after the note moved down.
        QCOMPARE(y, 200.0f);
        // A window never gets a new page.
        float wx = 11200;
        float wy = 15000;
        // The same overflow on a window never produces "newpage"; a window only grows.
        QVERIFY(!allLines(drawNeume(pes, Target{false, 12240, 20000, 1600, true, false}, wx, wy))
                     .contains("newpage"));
    }
}

void TestDrawNeume::windowGrowth_data() {
    QTest::addColumn<float>("startHeight");
    QTest::addColumn<float>("y");
    QTest::addColumn<bool>("drawNotes");
    QTest::addColumn<QStringList>("heights");
    // Before the glyph and before each note: y > Height - 1000 grows the window to
    // y + 5000, never beyond 80000.
    QTest::newRow("room enough") << 5000.f << 1000.f << true << QStringList{};
    // The glyph at 1600 is not past 3000 - 1000 = 2000, but the note line at 1600 + 500 = 2100 is,
    // so the height becomes 2100 + 5000 = 7100.
    QTest::newRow("note needs room") << 3000.f << 1600.f << true << QStringList{"height 7100"};
    QTest::newRow("glyph needs room") << 3000.f << 2500.f << false
                                      << QStringList{"height 7500"};
    // 76000 is past 74000, and 81000 is held to the 80000 cap.
    QTest::newRow("capped") << 75000.f << 76000.f << false << QStringList{"height 80000"};
}

void TestDrawNeume::windowGrowth() {
    QFETCH(float, startHeight);
    QFETCH(float, y);
    QFETCH(bool, drawNotes);
    QFETCH(QStringList, heights);
    float x = 1000;
    QStringList got;
    for (const SurfaceOp& op : drawNeume(neumeWithNotes(1, 1),
                                         Target{false, 9930, startHeight, 1600, drawNotes, false},
                                         x, y)) {
        if (op.kind == SurfaceOp::Kind::Height)
            got << formatOp(op);
    }
    QCOMPARE(got, heights);
}

}  // namespace test_draw_neume

QTEST_GUILESS_MAIN(test_draw_neume::TestDrawNeume)
#include "test_draw_neume.moc"

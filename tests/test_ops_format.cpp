// The lines of `chant-tool render --ops`: one per drawing operation, numbers with at most
// one decimal, strings quoted with `"` and `\` escaped; and what a print records.
#include "render/recording_surface.h"

#include <QtTest>

// Lets SurfaceOp be a QTest column and be fetched in lines().
Q_DECLARE_METATYPE(chant::SurfaceOp)

namespace test_ops_format {

using namespace chant;

namespace {

// Sets only the fields a text line prints; every other field keeps its default.
SurfaceOp textOp(float x, float y, const QString& face, float size, bool italic,
                 const QString& text) {
    SurfaceOp op;
    op.kind = SurfaceOp::Kind::Text;
    op.x = x;
    op.y = y;
    op.face = face;
    op.size = size;
    op.italic = italic;
    op.text = text;
    return op;
}

// Gives an op with only its kind set, for lines without operands or as a base that a row fills
// further.
SurfaceOp kindOp(SurfaceOp::Kind kind) {
    SurfaceOp op;
    op.kind = kind;
    return op;
}

}  // namespace

class TestOpsFormat : public QObject {
    Q_OBJECT
private slots:
    void numbers_data();
    void numbers();
    void strings_data();
    void strings();
    void lines_data();
    void lines();
    void showGivesNoLine();
    void linesFollowTheElements();
};

// formatTwips rounds to one decimal and drops a trailing ".0", so 399.96 gives "400". -0.04 rounds
// to zero and prints "0", not "-0".
void TestOpsFormat::numbers_data() {
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << 1000.f << "1000";
    QTest::newRow("zero") << 0.f << "0";
    QTest::newRow("half") << 82.5f << "82.5";
    QTest::newRow("two decimals round") << 1234.56f << "1234.6";
    QTest::newRow("nearly whole") << 399.96f << "400";
    QTest::newRow("negative") << -3.f << "-3";
    QTest::newRow("tiny negative is 0") << -0.04f << "0";
    QTest::newRow("large") << 80000.f << "80000";
    // 0.25 and -0.25 are exact in float, so these rows test the half-way rule itself: 0.3 and
    // -0.3.
    QTest::newRow("a half tenth rounds away from zero") << 0.25f << "0.3";
    QTest::newRow("negative half tenth") << -0.25f << "-0.3";
    QTest::newRow("negative with a decimal") << -82.5f << "-82.5";
}

void TestOpsFormat::numbers() {
    QFETCH(float, value);
    QFETCH(QString, text);
    QCOMPARE(formatTwips(value), text);
}

// quoteOpString wraps the text in quotes and puts a backslash before each quote and backslash.
// Control characters and 0x7f become \x with two lowercase hex digits, and other characters are
// kept.
void TestOpsFormat::strings_data() {
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("quoted");
    QTest::newRow("plain") << "Alleluia" << "\"Alleluia\"";
    QTest::newRow("empty") << "" << "\"\"";
    QTest::newRow("quote") << "say \"ah\"" << "\"say \\\"ah\\\"\"";
    QTest::newRow("backslash") << "a\\b" << "\"a\\\\b\"";
    // Each character is escaped on its own, so the two raw characters become four.
    QTest::newRow("backslash before quote") << "\\\"" << "\"\\\\\\\"\"";
    QTest::newRow("control characters") << QString("a\nb") + QChar(1) << "\"a\\x0ab\\x01\"";
    QTest::newRow("letters beyond ASCII stay") << QString::fromUtf8("ré ÿ") << QString::fromUtf8("\"ré ÿ\"");
    QTest::newRow("beyond 16 bits stays") << QString::fromUtf8("€𝄞") << QString::fromUtf8("\"€𝄞\"");
    QTest::newRow("delete") << QString(QChar(0x7f)) << "\"\\x7f\"";
    // 0xD834 is followed by 'a' rather than a low surrogate, and 0xDD1E has no high surrogate
    // before it, so each becomes '?'.
    QTest::newRow("surrogate without partner")
        << QString(QChar(0xD834)) + "a" + QChar(0xDD1E) << "\"?a?\"";
}

void TestOpsFormat::strings() {
    QFETCH(QString, raw);
    QFETCH(QString, quoted);
    QCOMPARE(quoteOpString(raw), quoted);
}

void TestOpsFormat::lines_data() {
    QTest::addColumn<SurfaceOp>("op");
    QTest::addColumn<QString>("line");
    QTest::newRow("text") << textOp(5, 500, "MS Sans Serif", 8.25f, false, "v 1 ")
                          << "text 5 500 \"MS Sans Serif\" 8.3 0 \"v 1 \"";
    QTest::newRow("italic label") << textOp(1110.5f, 1900, "Times New Roman", 6, true, "c13l2")
                                  << "text 1110.5 1900 \"Times New Roman\" 6 1 \"c13l2\"";
    QTest::newRow("quote in a face and a text")
        << textOp(0, 0, "A \"B\"", 12, false, "x\\") << "text 0 0 \"A \\\"B\\\"\" 12 0 \"x\\\\\"";
    QTest::newRow("newline") << kindOp(SurfaceOp::Kind::NewLine) << "newline";
    QTest::newRow("newpage") << kindOp(SurfaceOp::Kind::NewPage) << "newpage";
    QTest::newRow("cls") << kindOp(SurfaceOp::Kind::Cls) << "cls";
    SurfaceOp height = kindOp(SurfaceOp::Kind::Height);
    height.height = 24200;
    QTest::newRow("height") << height << "height 24200";
    SurfaceOp caption = kindOp(SurfaceOp::Kind::Caption);
    caption.text = "Puer \"natus\"";
    QTest::newRow("caption") << caption << "caption \"Puer \\\"natus\\\"\"";
    // A box line carries x, y and the text but not the width or height; 2100.25 rounds to 2100.3.
    SurfaceOp box = kindOp(SurfaceOp::Kind::Box);
    box.x = 400;
    box.y = 2100.25f;
    box.text = "\"";
    QTest::newRow("box") << box << "box 400 2100.3 \"\\\"\"";
}

void TestOpsFormat::lines() {
    QFETCH(SurfaceOp, op);
    QFETCH(QString, line);
    QCOMPARE(formatOp(op), line);
}

// formatOps ends every line with a newline and writes nothing for Show.
void TestOpsFormat::showGivesNoLine() {
    const std::vector<SurfaceOp> ops{kindOp(SurfaceOp::Kind::Cls), kindOp(SurfaceOp::Kind::Show),
                                     kindOp(SurfaceOp::Kind::NewLine)};
    QCOMPARE(formatOps(ops), QStringLiteral("cls\nnewline\n"));
}

// The recording surface's lines follow the elements drawn: a glyph's, a note's and a
// heading's texts and a note-entry page's labels and texts end a line; a letter box is a
// box line with its letter; other rectangles give no line.
void TestOpsFormat::linesFollowTheElements() {
    RecordingSurface surface(9930, 19650);
    const SurfaceFont w{"MS Sans Serif", 8.25f, false};
    const SurfaceFont g{"TestNeumes", 12, false};
    // The calls go through the DrawingSurface reference, the interface a renderer draws on.
    DrawingSurface& drawing = surface;
    // Wraps one text in beginElement and endElement so that the surface knows which element the
    // text belongs to.
    const auto draw = [&drawing](DrawnElement element, float x, float y, const QString& text,
                                 const SurfaceFont& font) {
        drawing.beginElement(element);
        drawing.drawText(x, y, text, font);
        drawing.endElement();
    };
    draw(DrawnElement::MarginLabel, 5, 500, " 1 ", w);
    draw(DrawnElement::SyllableText, 400, 750, "Pu", w);
    draw(DrawnElement::Glyph, 400, 500, "A", g);
    draw(DrawnElement::NeumeLabel, 510, 400, "c", SurfaceFont{"Times New Roman", 6, true});
    draw(DrawnElement::NoteSymbol, 400, 1000, "+", w);
    // The letter given to beginElement, not the rectangle's size, appears in the box line.
    drawing.beginElement(DrawnElement::LetterBox, "c");
    drawing.drawRect(QRectF(400, 1500, 250, 420));
    drawing.endElement();
    // A rectangle drawn outside any element is expected to record nothing.
    drawing.drawRect(QRectF(0, 0, 10, 10));
    draw(DrawnElement::EntryText, 400, 2000, "er", w);
    draw(DrawnElement::Heading, 0, 0, "Chant fullname: X", SurfaceFont{"Helvetica", 10, false});
    // Margin labels, syllable texts and neume labels add no newline. Glyphs, note symbols and
    // entry texts end a line, and a heading has a newline both before and after it.
    QCOMPARE(formatOps(surface.ops()),
             QStringLiteral("text 5 500 \"MS Sans Serif\" 8.3 0 \" 1 \"\n"
                            "text 400 750 \"MS Sans Serif\" 8.3 0 \"Pu\"\n"
                            "text 400 500 \"TestNeumes\" 12 0 \"A\"\nnewline\n"
                            "text 510 400 \"Times New Roman\" 6 1 \"c\"\n"
                            "text 400 1000 \"MS Sans Serif\" 8.3 0 \"+\"\nnewline\n"
                            "box 400 1500 \"c\"\n"
                            "text 400 2000 \"MS Sans Serif\" 8.3 0 \"er\"\nnewline\n"
                            "newline\ntext 0 0 \"Helvetica\" 10 0 \"Chant fullname: X\"\n"
                            "newline\n"));
    // Without fonts: 82.5 twips a character and lines of 198 twips at 8.25 pt.
    QCOMPARE(surface.textWidth(w, "v 1 "), 330.0f);
    QCOMPARE(surface.lineHeight(w), 198.0f);
}

}  // namespace test_ops_format

QTEST_GUILESS_MAIN(test_ops_format::TestOpsFormat)
#include "test_ops_format.moc"

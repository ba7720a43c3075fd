// The lines of `chant-tool render --ops`: one per drawing operation, numbers with at most
// one decimal, strings quoted with `"` and `\` escaped; and what a print records.
#include "render/recording_surface.h"

#include <QtTest>

using namespace chant;

namespace {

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

SurfaceOp kindOp(SurfaceOp::Kind kind) {
    SurfaceOp op;
    op.kind = kind;
    return op;
}

}  // namespace

Q_DECLARE_METATYPE(chant::SurfaceOp)

class TestOpsFormat : public QObject {
    Q_OBJECT
private slots:
    void numbers_data();
    void numbers();
    void strings_data();
    void strings();
    void lines_data();
    void lines();
    void showAndEndDocGiveNoLine();
    void printRecordsOneTextPerPrint();
};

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
    QTest::newRow("a half tenth rounds away from zero") << 0.25f << "0.3";
    QTest::newRow("negative half tenth") << -0.25f << "-0.3";
    QTest::newRow("negative with a decimal") << -82.5f << "-82.5";
}

void TestOpsFormat::numbers() {
    QFETCH(float, value);
    QFETCH(QString, text);
    QCOMPARE(formatTwips(value), text);
}

void TestOpsFormat::strings_data() {
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("quoted");
    QTest::newRow("plain") << "Alleluia" << "\"Alleluia\"";
    QTest::newRow("empty") << "" << "\"\"";
    QTest::newRow("quote") << "say \"ah\"" << "\"say \\\"ah\\\"\"";
    QTest::newRow("backslash") << "a\\b" << "\"a\\\\b\"";
    QTest::newRow("backslash before quote") << "\\\"" << "\"\\\\\\\"\"";
    QTest::newRow("control characters") << QString("a\nb") + QChar(1) << "\"a\\x0ab\\x01\"";
    QTest::newRow("letters beyond ASCII stay") << QString::fromUtf8("ré ÿ") << QString::fromUtf8("\"ré ÿ\"");
    QTest::newRow("beyond 16 bits stays") << QString::fromUtf8("€𝄞") << QString::fromUtf8("\"€𝄞\"");
    QTest::newRow("delete") << QString(QChar(0x7f)) << "\"\\x7f\"";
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

void TestOpsFormat::showAndEndDocGiveNoLine() {
    const std::vector<SurfaceOp> ops{kindOp(SurfaceOp::Kind::Cls), kindOp(SurfaceOp::Kind::Show),
                                     kindOp(SurfaceOp::Kind::NewLine),
                                     kindOp(SurfaceOp::Kind::EndDoc)};
    QCOMPARE(formatOps(ops), QStringLiteral("cls\nnewline\n"));
}

void TestOpsFormat::printRecordsOneTextPerPrint() {
    // Window defaults: 8.25 pt, 82.5 twips a character, lines of 198 twips.
    RecordingSurface surface(9930, 19650);
    surface.CurrentX = 5;
    surface.CurrentY = 500;
    surface.print({"v", 1}, false);
    surface.print({7, -7}, false);
    surface.print({}, true);
    surface.print("x", true);
    surface.setFontName("Helvetica");
    surface.setFontSize(10);
    surface.setFontItalic(true);
    surface.print("y", false);
    QCOMPARE(formatOps(surface.ops()),
             QStringLiteral("text 5 500 \"MS Sans Serif\" 8.3 0 \"v 1 \"\n"
                            // after "v 1 " (4 characters): 5 + 330
                            "text 335 500 \"MS Sans Serif\" 8.3 0 \" 7 -7 \"\n"
                            "newline\n"
                            // a print that ends the line goes back to x 0, one line lower
                            "text 0 698 \"MS Sans Serif\" 8.3 0 \"x\"\n"
                            "newline\n"
                            "text 0 896 \"Helvetica\" 10 1 \"y\"\n"));
    QCOMPARE(surface.CurrentX, 100.0f);
    QCOMPARE(surface.CurrentY, 896.0f);
}

QTEST_GUILESS_MAIN(TestOpsFormat)
#include "test_ops_format.moc"

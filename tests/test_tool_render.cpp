// chant-tool render as a user runs it: the drawing operations with --ops, the PNG, PDF
// and SVG files, and the usage errors.
#include "catalogue/catalogue_loader.h"
#include "files/chant_file.h"
#include "render/paint_chant.h"
#include "render/recording_surface.h"

#include "render_fixtures.h"
#include "support/support.h"
#include "support/tool_run.h"

#include <QImage>
#include <QtTest>

namespace test_tool_render {

using chanttest::ToolRun;

namespace {

// chant-tool render with the mini catalogue, or with `catalogueArgs` instead (none: the
// shipped catalogue beside it).
ToolRun runRender(const QStringList& args,
                  const QStringList& catalogueArgs = {"--catalogue", chanttest::dataPath("mini.dat")}) {
    // The catalogue options come before the command name. With empty catalogueArgs the tool finds
    // its shipped catalogue by itself.
    return chanttest::runTool(catalogueArgs + QStringList{"render"} + args);
}

}  // namespace

class TestToolRender : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void ops();
    void opsWithNotesOnANarrowWindow();
    void opsOfALongChantAreTheLayoutsOperations();
    void opsThatCannotBeWrittenFail();
    void png();
    void pdf();
    void svg();
    void svgNeumesLookAsInThePngWithoutTheFont();
    void staffPictures();
    void errors_data();
    void errors();
    void picturesWithoutTheGuiBuild();

private:
    QTemporaryDir dir_;
    QString file_;
};

// Chant 1 "Puer \"natus\"": a verse syllable "Pu" with a punctum and a pes, then "er" with a
// clivis. Chant 2: 30 syllables of one punctum each.
void TestToolRender::initTestCase() {
    QVERIFY2(QFileInfo::exists(QStringLiteral(CHANT_BIN_DIR "/chant-tool")),
             "chant-tool has not been built");
    QVERIFY(dir_.isValid());
    using namespace chanttest;
    // Chant 2, "Long", starts without syllables and gets its 30 in the loop below.
    std::vector<chant::Chant> chants{
        chantOf("Puer \"natus\"", {syllable("Pu", {neumeWithNotes(1, 1), neumeWithNotes(2, 2)}, true),
                                   syllable("er", {neumeWithNotes(3, 2)})}),
        chantOf("Long", {})};
    for (int i = 1; i <= 30; ++i)
        chants[1].syllables.push_back(syllable(QStringLiteral("s%1").arg(i), {neumeWithNotes(1, 1)}, i == 1));
    file_ = dir_.filePath(QStringLiteral("render.cht"));
    QFile file(file_);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Serialized with renderCatalogue, but runRender has the tool read it with mini.dat.
    file.write(chant::serializeChants(chants, renderCatalogue()));
}

void TestToolRender::ops() {
    const ToolRun run = runRender({file_, "--chant", "1", "--ops"});
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(!run.errText().contains("message"), qPrintable(run.errText()));
    const QStringList lines = run.outText().split('\n', Qt::SkipEmptyParts);
    // Font, size and third field shared by the verse and syllable texts in this layout.
    const QString w = QStringLiteral("\"MS Sans Serif\" 8.3 0 ");
    // The layout opens by clearing the surface, then the escaped caption. Next come the label "v 1
    // " and two " 1 " texts at x 5 and y 500, 750 and 1000, then the syllable "Pu" at x 400.
    QCOMPARE(lines.mid(0, 6),
             (QStringList{"cls", "caption \"Puer \\\"natus\\\"\"", "text 5 500 " + w + "\"v 1 \"",
                          "text 5 750 " + w + "\" 1 \"", "text 5 1000 " + w + "\" 1 \"",
                          "text 400 1000 " + w + "\"Pu\""}));
    // Glyph texts are checked by their prefix only; their characters come from the catalogue.
    QVERIFY(lines.at(6).startsWith("text 400 750 \"MiniNeumes\" 12 0 \""));
    // A newline operation separates the two neumes of "Pu": the first at x 400 and the second at x
    // 800, both at y 750.
    QCOMPARE(lines.at(7), QStringLiteral("newline"));
    QVERIFY(lines.at(8).startsWith("text 800 750 \"MiniNeumes\" 12 0 \""));
    QVERIFY(lines.contains("text 1200 1000 " + w + "\"er\""));
}

void TestToolRender::opsWithNotesOnANarrowWindow() {
    const ToolRun run =
        runRender({file_, "--chant", "2", "--notes", "--width", "3000", "--ops"});
    QCOMPARE(run.exitCode, 0);
    const QStringList lines = run.outText().split('\n', Qt::SkipEmptyParts);
    // With notes a punctum takes 650: s1 at 400, s2 at 1050, s3 at 1700; s4 would start at
    // 2350, past 3000 - 1000, so it opens a row 1600 lower (the verse start put the first
    // row at 750).
    QVERIFY(lines.contains("text 1700 1000 \"MS Sans Serif\" 8.3 0 \"s3\""));
    // s4 opens the second row at 750 + 1600 = 2350, and its text sits 250 lower at 2600, just as
    // s3's text at 1000 sits below the first row at 750.
    QVERIFY(lines.contains("text 400 2600 \"MS Sans Serif\" 8.3 0 \"s4\""));
    // A second text of that row, 500 below its top.
    QVERIFY(lines.contains("text 400 2850 \"MS Sans Serif\" 8.3 0 \"+\""));
    // The notes window starts 9630 high; the row at 8750 grows it.
    QCOMPARE(lines.filter("height").first(), QStringLiteral("height 13750"));
}

// Far more lines than go out at once: what the tool prints is the layout's operations,
// line for line, byte for byte.
void TestToolRender::opsOfALongChantAreTheLayoutsOperations() {
    using namespace chanttest;
    // Quotes and a backslash in the name, and an "é" and a tab in every syllable, put the escaping
    // of each printed text to the test.
    chant::Chant chant = chantOf("Long \"quoted\" \\ name", {});
    // 1500 syllables of two neumes each. The third argument flags syllables 1, 101, 201 and so on,
    // and the fourth flags 1, 11, 21 and so on.
    for (int i = 1; i <= 1500; ++i)
        chant.syllables.push_back(syllable(QString::fromUtf8("é%1\t").arg(i),
                                           {neumeWithNotes(2, 2), neumeWithNotes(1, 1)},
                                           i % 100 == 1, i % 10 == 1));
    const QString path = dir_.filePath(QStringLiteral("long.cht"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(chant::serializeChants({chant}, renderCatalogue()));
    file.close();

    chant::NeumeCatalogue catalogue;
    chant::ReadError error;
    // The same mini.dat that runRender passes, so the layout made here is the one the tool makes.
    QVERIFY(chant::readCatalogueFile(chanttest::dataPath("mini.dat"), catalogue, &error));
    chant::ChantStore store;
    QVERIFY(chant::readChantFile(path, catalogue, store, {}, &error));
    for (const bool notes : {false, true}) {
        // 9930 wide in both cases; 9630 high with notes, the starting height of the notes window,
        // and 19650 without.
        chant::RecordingSurface surface(9930, notes ? 9630 : 19650);
        chant::displayChant(surface, catalogue, store.chant(1), notes);
        const QString expected = chant::formatOps(surface.ops());
        // Guards that the chant really is long enough for the comparison to cover a large output.
        QVERIFY(expected.size() > 200000);

        QStringList args{path, "--chant", "1", "--ops"};
        if (notes)
            args << "--notes";
        const ToolRun run = runRender(args);
        QCOMPARE(run.exitCode, 0);
        // Not even a message may appear on standard error.
        QCOMPARE(run.errText(), QString());
        // The lengths are compared first, so a truncated output fails with two numbers; full
        // equality follows as a plain QVERIFY.
        QCOMPARE(run.outText().size(), expected.size());
        QVERIFY(run.outText() == expected);
    }
}

// A full disk is no success.
void TestToolRender::opsThatCannotBeWrittenFail() {
    // /dev/full accepts writes only to fail them with "No space left on device"; systems without
    // it skip this test.
    if (!QFileInfo::exists(QStringLiteral("/dev/full")))
        QSKIP("no /dev/full here");
    QProcess process;
    // Only standard output goes to /dev/full, so the message on standard error can still be read.
    process.setStandardOutputFile(QStringLiteral("/dev/full"));
    process.start(QStringLiteral(CHANT_BIN_DIR "/chant-tool"),
                  {"--catalogue", chanttest::dataPath("mini.dat"), "render", file_, "--chant", "2",
                   "--ops"});
    QVERIFY(process.waitForFinished(60000));
    // The failed write has to give status 1 and the system's error text.
    QCOMPARE(process.exitCode(), 1);
    QCOMPARE(QString::fromUtf8(process.readAllStandardError()).trimmed(),
             QStringLiteral("chant-tool: cannot write the drawing operations: No space left on "
                            "device"));
}

void TestToolRender::png() {
    const QString path = dir_.filePath("puer.png");
    const ToolRun run = runRender({file_, "--chant", "1", "--png", path});
    QCOMPARE(run.exitCode, 0);
    QImage image(path);
    // At 15 twips a pixel, the 9930 × 19650 window becomes 662 × 1310.
    QCOMPARE(image.size(), QSize(662, 1310));
    bool ink = false;
    // Any pixel darker than mid-grey in the strip y 30–80, x 0–100 shows that the picture is more
    // than a blank page.
    for (int y = 30; y < 80 && !ink; ++y)
        for (int x = 0; x < 100 && !ink; ++x)
            ink = qGray(image.pixel(x, y)) < 128;
    QVERIFY(ink);

    const QString narrow = dir_.filePath("narrow.png");
    QCOMPARE(runRender({file_, "--chant", "2", "--notes", "--width", "3000", "--png", narrow}).exitCode,
             0);
    // 3000 twips / 15 = 200 pixels.
    QCOMPARE(QImage(narrow).width(), 200);
}

void TestToolRender::pdf() {
    const QString path = dir_.filePath("puer.pdf");
    const ToolRun run = runRender({file_, "--chant", "1", "--notes", "--pdf", path});
    QCOMPARE(run.exitCode, 0);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Checked before the optional pdftotext step, so the header is tested even where that step is
    // skipped.
    QVERIFY(file.read(5) == "%PDF-");
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed: the PDF's text cannot be read back");
    QProcess process;
    process.start(pdftotext, {path, "-"});
    QVERIFY(process.waitForFinished(30000));
    // pdftotext writes the PDF's text to standard output ("-"); with --notes that text holds the
    // full-name line, quotes kept.
    QVERIFY(QString::fromUtf8(process.readAllStandardOutput())
                .contains("Chant fullname: Puer \"natus\""));
}

void TestToolRender::svg() {
    const QString path = dir_.filePath("puer.svg");
    const ToolRun run = runRender({file_, "--chant", "1", "--svg", path});
    QCOMPARE(run.exitCode, 0);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString svg = QString::fromUtf8(file.readAll());
    QVERIFY(svg.startsWith("<?xml"));
    // The title's quotes become &quot; in the XML.
    QVERIFY(svg.contains("<title>Puer &quot;natus&quot;</title>"));
    QVERIFY(svg.contains(">Pu</text>"));
    // The mini catalogue's face is installed nowhere: no outlines, its glyphs stay texts.
    QVERIFY(svg.contains("font-family=\"'MiniNeumes', sans-serif\""));
    QVERIFY(svg.trimmed().endsWith("</svg>"));
}

// The sample Kyrie with the shipped catalogue and its neume font: the SVG names the neume
// font nowhere, places an outline for every print in it, and drawn by rsvg-convert (which has
// no access to the program's built-in neume font) shows every neume as the program's own
// PNG does.
void TestToolRender::svgNeumesLookAsInThePngWithoutTheFont() {
    // An empty catalogueArgs ({}) means the shipped catalogue and its font, the same neumes.dat
    // that is read in-process below.
    const QString sample = QStringLiteral(CHANT_SOURCE_DIR "/resources/samples/kyrie.cht");
    const QString svgPath = dir_.filePath("kyrie.svg");
    const QString pngPath = dir_.filePath("kyrie.png");
    QCOMPARE(runRender({sample, "--chant", "1", "--svg", svgPath}, {}).exitCode, 0);
    QCOMPARE(runRender({sample, "--chant", "1", "--png", pngPath}, {}).exitCode, 0);
    QFile file(svgPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString svg = QString::fromUtf8(file.readAll());
    QVERIFY(!svg.contains("Sangall"));

    chant::NeumeCatalogue catalogue;
    chant::ReadError error;
    QVERIFY(chant::readCatalogueFile(QStringLiteral(CHANT_BIN_DIR "/neumes.dat"), catalogue, &error));
    chant::ChantStore store;
    QVERIFY(chant::readChantFile(sample, catalogue, store, {}, &error));
    // Every print in the neume font: the glyphs, and the episema drawn in it.
    chant::RecordingSurface layout(9930, 19650);
    // The same layout the tool draws without --notes, in the 9930 × 19650 window.
    chant::displayChant(layout, catalogue, store.chant(1), false);
    qsizetype glyphPrints = 0;
    for (const chant::SurfaceOp& op : layout.texts())
        glyphPrints += op.face == catalogue.glyphFontName;
    // More than 20 prints, so the comparison below covers a real number of neumes.
    QVERIFY(glyphPrints > 20);
    QList<QPointF> placed;
    // Each print should become a <use> of a path by id at x, y; the captures are the id and the
    // two coordinates.
    const QRegularExpression use(R"re(<use xlink:href="#(n\d+)" x="([-\d.]+)" y="([-\d.]+)"/>)re");
    for (auto m = use.globalMatch(svg); m.hasNext();) {
        const QRegularExpressionMatch match = m.next();
        // Each id used must be defined as a path whose data starts with a move, "M".
        QVERIFY2(svg.contains(QStringLiteral("<path id=\"%1\" d=\"M").arg(match.captured(1))),
                 qPrintable(match.captured(1)));
        placed << QPointF(match.captured(2).toDouble(), match.captured(3).toDouble());
    }
    // One <use> per glyph print, with none dropped and none added.
    QCOMPARE(placed.size(), glyphPrints);

    const QString rsvg = QStandardPaths::findExecutable("rsvg-convert");
    // The structural checks above still run where rsvg-convert is missing.
    if (rsvg.isEmpty())
        QSKIP("rsvg-convert (librsvg2-bin) is not installed: the SVG cannot be drawn");
    const QString drawnPath = dir_.filePath("kyrie-svg.png");
    QProcess process;
    process.start(rsvg, {svgPath, "-o", drawnPath});
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 0);
    // Both pictures are made 8-bit grey so that one threshold, 128, serves for both.
    const QImage drawn = QImage(drawnPath).convertToFormat(QImage::Format_Grayscale8);
    const QImage program = QImage(pngPath).convertToFormat(QImage::Format_Grayscale8);
    QVERIFY(!drawn.isNull() && !program.isNull());
    const QRegularExpressionMatch box =
        QRegularExpression(R"(viewBox="([-\d.]+) ([-\d.]+) )").match(svg);
    QVERIFY(box.hasMatch());
    // The viewBox's first two numbers are its origin; subtracting them maps SVG coordinates onto
    // the drawn picture.
    const QPointF origin(box.captured(1).toDouble(), box.captured(2).toDouble());

    // Each glyph area (20 x 16 pixels from its top-left): nearly every dark pixel of
    // one picture has a dark pixel at most one pixel away in the other (the two pictures
    // stand half a pixel apart at most).
    const auto dark = [](const QImage& image, int x, int y) {
        // Pixels outside the picture count as light, so areas at the edge need no clipping.
        return image.rect().contains(x, y) && qGray(image.pixel(x, y)) < 128;
    };
    const auto darkNear = [&dark](const QImage& image, int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (dark(image, x + dx, y + dy))
                    return true;
        return false;
    };
    // The share of `a`'s dark pixels in the area that `b` matches.
    const auto matched = [&](const QImage& a, QPoint atA, const QImage& b, QPoint atB) {
        int darkPixels = 0;
        int near = 0;
        for (int dy = 0; dy < 16; ++dy) {
            for (int dx = 0; dx < 20; ++dx) {
                if (!dark(a, atA.x() + dx, atA.y() + dy))
                    continue;
                ++darkPixels;
                near += darkNear(b, atB.x() + dx, atB.y() + dy);
            }
        }
        // An area with no dark pixel in `a` counts as fully matched, 1.0, so empty areas never
        // fail.
        return darkPixels == 0 ? 1.0 : double(near) / darkPixels;
    };
    const auto inked = [&dark](const QImage& image, QPoint at) {
        for (int dy = 0; dy < 16; ++dy)
            for (int dx = 0; dx < 20; ++dx)
                if (dark(image, at.x() + dx, at.y() + dy))
                    return true;
        return false;
    };
    int inkedAreas = 0;
    for (const QPointF& at : placed) {
        // Positions are in twips, at 15 a pixel: x 1500 lands on pixel 100 of the program's PNG.
        // For the drawn SVG the viewBox origin is subtracted first.
        const QPoint inProgram = (at / 15).toPoint();
        const QPoint inDrawn = ((at - origin) / 15).toPoint();
        const double programMatched = matched(program, inProgram, drawn, inDrawn);
        const double drawnMatched = matched(drawn, inDrawn, program, inProgram);
        // Both directions must reach 0.8, so a picture fails whether it has ink the other lacks or
        // lacks ink the other has.
        QVERIFY2(programMatched >= 0.8 && drawnMatched >= 0.8,
                 qPrintable(QStringLiteral("neume at %1,%2: %3 and %4 matched")
                                .arg(at.x()).arg(at.y()).arg(programMatched).arg(drawnMatched)));
        inkedAreas += inked(program, inProgram);
    }
    // Only the episema's area lies apart from its glyph.
    QVERIFY(inkedAreas >= placed.size() - 1);
}

// The melody on a staff as PNG, PDF and SVG.
void TestToolRender::staffPictures() {
    const QString png = dir_.filePath("staff.png");
    QCOMPARE(runRender({file_, "--chant", "1", "--staff", "--png", png}).exitCode, 0);
    const QImage image(png);
    // The same 9930-twip width as without --staff: 662 pixels.
    QCOMPARE(image.width(), 662);
    // The staff's lines, clef and texts in black, the notes without letters in grey.
    int dark = 0;
    int grey = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int g = qGray(image.pixel(x, y));
            dark += g < 100;
            // Two separate bands: grey below 100 counts as black and 120 to 160 as grey, while the
            // values in between count as neither.
            grey += g >= 120 && g <= 160;
        }
    }
    QVERIFY2(dark > 200 && grey > 50, qPrintable(QStringLiteral("%1 %2").arg(dark).arg(grey)));

    const QString pdf = dir_.filePath("staff.pdf");
    QCOMPARE(runRender({file_, "--chant", "1", "--staff", "--pdf", pdf}).exitCode, 0);
    QFile pdfFile(pdf);
    QVERIFY(pdfFile.open(QIODevice::ReadOnly));
    QVERIFY(pdfFile.read(5) == "%PDF-");

    const QString svgPath = dir_.filePath("staff.svg");
    QCOMPARE(runRender({file_, "--chant", "1", "--staff", "--svg", svgPath}).exitCode, 0);
    QFile svgFile(svgPath);
    QVERIFY(svgFile.open(QIODevice::ReadOnly));
    const QString svg = QString::fromUtf8(svgFile.readAll());
    // The staff SVG groups notes and syllables, gives each syllable's group 1-based chant and
    // syllable numbers as data attributes, and draws <line> elements.
    QVERIFY(svg.contains("<g class=\"note"));
    QVERIFY(svg.contains("<g class=\"syl\" data-chant=\"1\" data-syllable=\"1\">"));
    QVERIFY(svg.contains("<line "));
}

void TestToolRender::errors_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("err");
    // FILE, MISSING and NOWHERE are placeholders that errors() replaces with real paths. Usage
    // errors exit with 2 and file problems with 1.
    QTest::newRow("no output") << QStringList{"FILE", "--chant", "1"} << 2
                               << "render needs FILE.cht, --chant N and one of";
    QTest::newRow("two outputs") << QStringList{"FILE", "--chant", "1", "--ops", "--png", "x.png"}
                                 << 2 << "render takes one of --ops, --pdf, --png, --svg";
    QTest::newRow("no chant number") << QStringList{"FILE", "--ops"} << 2 << "--chant N";
    QTest::newRow("chant 0") << QStringList{"FILE", "--chant", "0", "--ops"} << 2
                             << "--chant takes a chant number from 1";
    QTest::newRow("width not a number") << QStringList{"FILE", "--chant", "1", "--width", "wide", "--ops"}
                                        << 2 << "--width takes twips";
    // A width of 10 twips is refused with the same message as a non-number.
    QTest::newRow("width too small") << QStringList{"FILE", "--chant", "1", "--width", "10", "--ops"}
                                     << 2 << "--width takes twips";
    QTest::newRow("unknown option") << QStringList{"FILE", "--chant", "1", "--ops", "--colour"} << 2
                                    << "unknown option \"--colour\"";
    QTest::newRow("no such chant") << QStringList{"FILE", "--chant", "3", "--ops"} << 2
                                   << "there is no chant 3 (the file holds 2)";
    // The empty expected text is contained in any output, so this row checks only the status 1 and
    // the empty standard output.
    QTest::newRow("file missing") << QStringList{"MISSING", "--chant", "1", "--ops"} << 1 << "";
    QTest::newRow("notes and staff")
        << QStringList{"FILE", "--chant", "1", "--notes", "--staff", "--ops"} << 2
        << "render takes one of --notes, --staff";
    QTest::newRow("PDF not writable")
        << QStringList{"FILE", "--chant", "1", "--pdf", "NOWHERE"} << 1
        << "x.pdf: cannot be written: No such file or directory";
    // NOWHERE always ends in x.pdf, so the PNG row's message names x.pdf too.
    QTest::newRow("PNG not writable")
        << QStringList{"FILE", "--chant", "1", "--png", "NOWHERE"} << 1
        << "x.pdf: cannot be written: No such file or directory";
}

void TestToolRender::errors() {
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, err);
    args.replaceInStrings("FILE", file_);
    args.replaceInStrings("MISSING", dir_.filePath("missing.cht"));
    // A path inside a folder that does not exist, so writing there fails with "No such file or
    // directory".
    args.replaceInStrings("NOWHERE", dir_.filePath("no/such/folder/x.pdf"));
    const ToolRun run = runRender(args);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.errText().contains(err), qPrintable(run.errText()));
    QVERIFY(run.outText().isEmpty());
}

// chant-tool draws pictures through chant-tool-gui beside it; without it, it says so.
void TestToolRender::picturesWithoutTheGuiBuild() {
    // A folder holding only the copied chant-tool, so no chant-tool-gui stands beside it.
    QTemporaryDir alone;
    const QString tool = alone.filePath(QStringLiteral("chant-tool"));
    QVERIFY(QFile::copy(QStringLiteral(CHANT_BIN_DIR "/chant-tool"), tool));
    // Adds the owner's execute permission so that the copy can be started.
    QVERIFY(QFile::setPermissions(tool, QFile::permissions(tool) | QFileDevice::ExeOwner));
    QProcess process;
    process.start(tool, {"--catalogue", chanttest::dataPath("mini.dat"), "render", file_,
                         "--chant", "1", "--png", alone.filePath(QStringLiteral("x.png"))});
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 1);
    QCOMPARE(QString::fromUtf8(process.readAllStandardError()).trimmed(),
             QStringLiteral("chant-tool: drawing with fonts needs %1: No such file or directory")
                 .arg(alone.filePath(QStringLiteral("chant-tool-gui"))));
    // The failed PNG run leaves no file behind.
    QVERIFY(!QFileInfo::exists(alone.filePath(QStringLiteral("x.png"))));

    // The operations need no drawing with fonts.
    process.start(tool, {"--catalogue", chanttest::dataPath("mini.dat"), "render", file_,
                         "--chant", "1", "--ops"});
    // The same QProcess is started a second time, after the first run has finished; --ops succeeds
    // without chant-tool-gui.
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 0);
    QVERIFY(process.readAllStandardOutput().startsWith("cls\ncaption"));
}

}  // namespace test_tool_render

QTEST_GUILESS_MAIN(test_tool_render::TestToolRender)
#include "test_tool_render.moc"

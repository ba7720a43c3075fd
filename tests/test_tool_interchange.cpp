// chant-tool export and import as a user runs them: the files they write, their warnings
// on standard error ("FILE: warning: ..."), their errors and exit status, and outputs left
// untouched when anything fails.
#include "support/support.h"
#include "support/tool_run.h"

#include <QTemporaryDir>
#include <QtTest>

namespace test_tool_interchange {

using chanttest::fileBytes;
using chanttest::writeFile;
using chanttest::ToolRun;
using chanttest::runTool;

namespace {

// The sample shipped with the sources. The expected MEI titles below show its base name "kyrie"
// and its first chant's full name "Kyrie of the sample collection".
const QString kSample = QStringLiteral(CHANT_SOURCE_DIR "/resources/samples/kyrie.cht");

}  // namespace

class TestToolInterchange : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void exportAndImportBack();
    void exportMei();
    void meiRoundTrip_data();
    void meiRoundTrip();
    void importTellsMeiByContent();
    void exportVolpiano();
    void catalogueWithoutTable();
    void warningsOnStandardError();
    void failures_data();
    void failures();
    void outputUntouchedOnFailure();

private:
    // Lives as long as the test object, so every slot writes into one shared folder. File names
    // are kept distinct between slots, and rt.mei is rewritten by each row of meiRoundTrip.
    QTemporaryDir dir_;
    QString path(const QString& name) const { return dir_.filePath(name); }
};

void TestToolInterchange::initTestCase() {
    QVERIFY2(QFileInfo::exists(QStringLiteral(CHANT_BIN_DIR "/chant-tool")),
             "chant-tool has not been built");
    // GABC export looks for this table beside the catalogue; catalogueWithoutTable shows what the
    // tool does without one.
    QVERIFY2(QFileInfo::exists(QStringLiteral(CHANT_BIN_DIR "/neumes.nabc")),
             "the NABC table is not beside chant-tool");
    QVERIFY(dir_.isValid());
}

void TestToolInterchange::exportAndImportBack() {
    // A GABC export takes one chant; without --chant it is a usage error (see failures).
    const ToolRun exported = runTool({"export", kSample, "--gabc", path("k.gabc"), "--chant", "1"});
    QCOMPARE(exported.exitCode, 0);
    QVERIFY2(exported.err.isEmpty(), exported.err.constData());
    // A successful export prints nothing on standard output.
    QVERIFY(exported.out.isEmpty());
    const QByteArray gabc = fileBytes(path("k.gabc"));
    // Spot checks on the header and on the first syllable's line; the dump comparison below covers
    // the rest.
    QVERIFY(gabc.startsWith("name: Kyrie of the sample collection;\n"));
    QVERIFY(gabc.contains("\nKy(fh|pe|/hr!g|cl) %@ n2 rel=?,-\n"));

    const ToolRun imported = runTool({"import", path("k.gabc"), path("k.cht")});
    QCOMPARE(imported.exitCode, 0);
    QVERIFY2(imported.err.isEmpty(), imported.err.constData());
    // The chant comes back as the sample holds it.
    QCOMPARE(runTool({"dump", path("k.cht")}).out, runTool({"dump", kSample}).out);
}

void TestToolInterchange::exportMei() {
    ToolRun run = runTool({"export", kSample, "--mei", path("all.mei")});
    QCOMPARE(run.exitCode, 0);
    QByteArray mei = fileBytes(path("all.mei"));
    // Without --chant, every chant goes into one file titled with the file's base name, one mdiv
    // per chant, numbered from 1 and labelled with its short name.
    QVERIFY(mei.contains("<title>kyrie</title>"));
    QVERIFY(mei.contains("<mdiv xml:id=\"m1\" n=\"1\" label=\"Kyrie\""));

    run = runTool({"export", kSample, "--mei", path("one.mei"), "--chant", "1"});
    QCOMPARE(run.exitCode, 0);
    mei = fileBytes(path("one.mei"));
    // With --chant 1 the title becomes that chant's full name.
    QVERIFY(mei.contains("<title>Kyrie of the sample collection</title>"));
}

void TestToolInterchange::meiRoundTrip_data() {
    QTest::addColumn<QString>("file");
    // The same round trip runs on the shipped sample and on the letters fixture.
    QTest::newRow("sample") << kSample;
    QTest::newRow("letters") << QStringLiteral(CHANT_TEST_DATA_DIR "/letters.cht");
}

// What the MEI export writes comes back equal in everything a chant holds: the dumps of the
// file and of the file imported from its MEI are the same, byte for byte.
void TestToolInterchange::meiRoundTrip() {
    QFETCH(QString, file);
    QCOMPARE(runTool({"export", file, "--mei", path("rt.mei")}).exitCode, 0);
    const ToolRun imported = runTool({"import", path("rt.mei"), path("rt.cht")});
    QCOMPARE(imported.exitCode, 0);
    // The import must also be silent, with no warning on standard error.
    QCOMPARE(imported.err, QByteArray());
    const ToolRun before = runTool({"dump", file});
    const ToolRun after = runTool({"dump", path("rt.cht")});
    // Only the first dump's status is checked; a failed second dump shows up as a mismatch of the
    // outputs.
    QCOMPARE(before.exitCode, 0);
    QCOMPARE(after.out, before.out);
}

void TestToolInterchange::importTellsMeiByContent() {
    // MEI under a GABC name is read as MEI; a GABC score under an MEI name as GABC.
    QCOMPARE(runTool({"export", kSample, "--mei", path("really-mei.gabc")}).exitCode, 0);
    // Although the file is named .gabc, it holds MEI and must import with status 0.
    ToolRun run = runTool({"import", path("really-mei.gabc"), path("a.cht")});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(runTool({"dump", path("a.cht")}).out.contains("\"shortName\":\"Kyrie\""));
    // A minimal GABC score: a header with "name", the "%%" separator, then a clef and two
    // syllables.
    QVERIFY(writeFile(path("really-gabc.mei"), "name: G;\n%%\n(c4) Ky(f)ri(g)\n"));
    run = runTool({"import", path("really-gabc.mei"), path("b.cht")});
    QCOMPARE(run.exitCode, 0);
    // The GABC header's "name" becomes the chant's full name.
    QVERIFY(runTool({"dump", path("b.cht")}).out.contains("\"fullName\":\"G\""));
    // A broken MEI file: one message with its line; no output.
    QVERIFY(writeFile(path("broken.mei"), "<?xml version=\"1.0\"?>\n<mei>\n<music><body><mdiv>\n<syllable>"));
    run = runTool({"import", path("broken.mei"), path("c.cht")});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.startsWith((path("broken.mei") + QStringLiteral(":4: not well-formed XML")).toUtf8()),
             run.err.constData());
    // A failed import creates no output file.
    QVERIFY(!QFileInfo::exists(path("c.cht")));
}

void TestToolInterchange::exportVolpiano() {
    // Volpiano export works without --chant.
    ToolRun run = runTool({"export", kSample, "--volpiano", path("k.txt")});
    QCOMPARE(run.exitCode, 0);
    const QByteArray line = fileBytes(path("k.txt"));
    // The clef, Ky: a pes f-h (its two notes together) and a clivis whose first note has no
    // letter (left out), ri: the torculus' first note h, e: no letter, and the chant's end.
    QVERIFY2(line.startsWith("1---fh-g--h--6------6---3---"), line.constData());
    QVERIFY(line.endsWith("---4\n"));
    // The file holds a single line with exactly one newline.
    QCOMPARE(line.count('\n'), 1);
    // Notes without letters are skipped rather than failing the export: the status stays 0 and
    // their count goes to standard error as a warning.
    QVERIFY2(run.err.contains(": warning: 46 notes without a letter left out"), run.err.constData());

    run = runTool({"export", kSample, "--volpiano", path("c.txt"), "--contour"});
    QCOMPARE(run.exitCode, 0);
    // With --contour a different line is written, checked here by its start only.
    QVERIFY2(fileBytes(path("c.txt")).startsWith("nund nud n n ndu "), fileBytes(path("c.txt")).constData());

    run = runTool({"export", kSample, "--mei", path("x.mei"), "--contour"});
    // --contour next to any format but Volpiano is a usage error, status 2.
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.err.contains("--contour goes with --volpiano"));
}

void TestToolInterchange::catalogueWithoutTable() {
    // A catalogue of one's own without a table beside it: the score has no glyphs, and
    // the tool says so.
    QVERIFY(QFile::copy(chanttest::shippedCataloguePath(), path("own.dat")));
    const ToolRun run = runTool({"--catalogue", path("own.dat"), "export", kSample, "--gabc",
                                 path("own.gabc"), "--chant", "1"});
    QCOMPARE(run.exitCode, 0);
    const QString err = QString::fromUtf8(run.err);
    // The table's expected name is the catalogue's with .nabc in place of .dat (own.dat becomes
    // own.nabc). The warning is headed by the output file's name, and the export still succeeds.
    QCOMPARE(err.trimmed(), path("own.gabc") + QStringLiteral(": warning: there is no NABC table (") +
                                path("own.nabc") + QStringLiteral("): no neume has a glyph above its notes"));

    // Its own table beside it is read; a malformed one stops the export.
    QVERIFY(writeFile(path("own.nabc"), "type virga vi\ntype pes\n"));
    const ToolRun bad = runTool({"--catalogue", path("own.dat"), "export", kSample, "--gabc",
                                 path("own2.gabc"), "--chant", "1"});
    QCOMPARE(bad.exitCode, 1);
    QCOMPARE(QString::fromUtf8(bad.err).trimmed(),
             path("own.nabc") + QStringLiteral(":2: expected \"type\", a type name and its glyph"));
    // The malformed table stops the export before own2.gabc is written.
    QVERIFY(!QFileInfo::exists(path("own2.gabc")));
}

void TestToolInterchange::warningsOnStandardError() {
    const QByteArray score = "name: W;\nnabc-lines: 1;\n%%\n(c4) a(ixi|pu) <b>b</b>(f|vi)\n";
    QVERIFY(writeFile(path("w.gabc"), score));
    const ToolRun run = runTool({"import", path("w.gabc"), path("w.cht")});
    QCOMPARE(run.exitCode, 0);
    const QStringList lines = QString::fromUtf8(run.err).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    for (const QString& line : lines)
        QVERIFY2(line.startsWith(path("w.gabc") + QStringLiteral(": warning: line 4: ")),
                 qPrintable(line));
    QVERIFY(QFileInfo::exists(path("w.cht")));

    // A score wrong on every line: the first 200 warnings, then how many more.
    QByteArray noisy = "name: N;\nnabc-lines: 1;\n%%\n(c4)\n";
    for (int i = 0; i < 250; ++i)
        noisy += "a(f&|pu)\n";
    QVERIFY(writeFile(path("n.gabc"), noisy));
    const ToolRun many = runTool({"import", path("n.gabc"), path("n.cht")});
    QCOMPARE(many.exitCode, 0);
    const QStringList manyLines =
        QString::fromUtf8(many.err).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // 200 warnings plus one summary line, which counts the 250 − 200 = 50 that were held back.
    QCOMPARE(manyLines.size(), 201);
    QCOMPARE(manyLines.first(),
             path("n.gabc") + QStringLiteral(": warning: line 5: \"&\" in the notes is not "
                                             "understood and left out"));
    QCOMPARE(manyLines.last(),
             path("n.gabc") + QStringLiteral(": warning: and 50 more warnings like these"));
}

void TestToolInterchange::failures_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("err");
    const QString missing = dir_.filePath(QStringLiteral("missing.cht"));
    // Usage errors take status 2, while files that cannot be read or written take status 1. The
    // expected text need only appear somewhere in standard error.
    QTest::newRow("gabc without a chant number")
        << QStringList{"export", kSample, "--gabc", "x.gabc"} << 2 << "needs --chant N";
    QTest::newRow("gabc and mei at once")
        << QStringList{"export", kSample, "--gabc", "x.gabc", "--mei", "x.mei", "--chant", "1"}
        << 2 << "one of --gabc, --mei, --volpiano, --cantus-csv and --midi";
    QTest::newRow("no such chant")
        << QStringList{"export", kSample, "--mei", "x.mei", "--chant", "9"} << 2
        << "there is no chant 9";
    QTest::newRow("bad chant number")
        << QStringList{"export", kSample, "--mei", "x.mei", "--chant", "x"} << 2
        << "--chant takes a chant number";
    QTest::newRow("unknown option") << QStringList{"export", kSample, "--pdf", "x.pdf"} << 2
                                    << "unknown option";
    QTest::newRow("missing chant file")
        << QStringList{"export", missing, "--mei", "x.mei"} << 1 << "missing.cht";
    QTest::newRow("import takes two files") << QStringList{"import", "a.gabc"} << 2
                                            << "takes 2 file names";
    // A chant file is not MEI by its content, so it is read as GABC and fails at its first column,
    // where a header field belongs.
    QTest::newRow("import of no score")
        << QStringList{"import", kSample, "x.cht"} << 1
        << kSample + QStringLiteral(":1: column 1: expected a header field");
    QTest::newRow("import of a folder")
        << QStringList{"import", dir_.path(), "x.cht"} << 1 << "is a folder, not a file";
    QTest::newRow("output cannot be written")
        << QStringList{"export", kSample, "--mei", "/nonexistent/folder/x.mei"} << 1
        << "cannot be written";
}

void TestToolInterchange::failures() {
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, err);
    const ToolRun run = runTool(args);
    QCOMPARE(run.exitCode, exitCode);
    // Standard error is printed when the check fails.
    QVERIFY2(QString::fromUtf8(run.err).contains(err), run.err.constData());
}

void TestToolInterchange::outputUntouchedOnFailure() {
    // A file already at the output path shows whether a failed import leaves it as it was.
    QVERIFY(writeFile(path("keep.cht"), "old contents"));
    QVERIFY(writeFile(path("bad.gabc"), "name: B;\nnabc-lines: 1;\n%%\n(c4) a(f|pu) b)(f|un)\n"));
    const ToolRun run = runTool({"import", path("bad.gabc"), path("keep.cht")});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(QString::fromUtf8(run.err).trimmed(),
             path("bad.gabc") + QStringLiteral(":4: column 15: expected text or \"(\", got \")\""));
    // The failed import neither replaced nor truncated the existing file.
    QCOMPARE(fileBytes(path("keep.cht")), QByteArray("old contents"));
}

}  // namespace test_tool_interchange

// As in the other tool tests, main() needs no GUI application.
QTEST_GUILESS_MAIN(test_tool_interchange::TestToolInterchange)
#include "test_tool_interchange.moc"

// chant-tool as a user runs it: exit status, standard output and standard error of its
// catalogue, dump, check and convert commands, and its usage errors. The expected JSON
// lies in tests/data/*.json (checked by hand against the fixtures they come from).
#include "support/support.h"

#include <QtTest>

namespace {

struct ToolRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

ToolRun runTool(const QStringList& args) {
    QProcess process;
    process.start(QStringLiteral(CHANT_BIN_DIR "/chant-tool"), args);
    ToolRun run;
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

QString data(const QString& name) { return chanttest::dataPath(name); }

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class TestChantTool : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void commands_data();
    void commands();
    void badCatalogue();
    void defaultCatalogueBesideTheTool();
    void convertWritesTheProgramsBytes();
    void convertLeavesOutputOnFailure();
    void usageErrors_data();
    void usageErrors();
};

void TestChantTool::initTestCase() {
    QVERIFY2(QFileInfo::exists(QStringLiteral(CHANT_BIN_DIR "/chant-tool")),
             "chant-tool has not been built");
}

void TestChantTool::commands_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");
    const QString mini = data("mini.dat");
    QTest::newRow("catalogue") << QStringList{"catalogue", mini} << 0
                               << fileBytes(data("mini.json")) << QByteArray();
    QTest::newRow("dump") << QStringList{"--catalogue", mini, "dump", data("small.cht")} << 0
                          << fileBytes(data("small.json")) << QByteArray();
    QTest::newRow("dump lists messages")
        << QStringList{"dump", data("messages.cht"), "--catalogue=" + mini} << 0
        << fileBytes(data("messages.json")) << QByteArray();
    QTest::newRow("check") << QStringList{"--catalogue", mini, "check", data("small.cht")} << 0
                           << QByteArray("chants 1, syllables 2, neumes 3, notes 4, messages 0\n")
                           << QByteArray();
    const QByteArray messages = data("messages.cht").toUtf8();
    QTest::newRow("check with messages")
        << QStringList{"--catalogue", mini, "check", data("messages.cht")} << 0
        << QByteArray("chants 1, syllables 1, neumes 2, notes 2, messages 4\n")
        << messages + ": Bad neume name\n" + messages + ": Bad details\n" + messages +
               ": Bad relpos\n" + messages + ": Bad long\n";
    const QByteArray truncatedError =
        data("truncated.cht").toUtf8() +
        ":9: chant 1, syllable 1, neume 1: the file ends early: expected the liquescent flag\n";
    QTest::newRow("check of a truncated file")
        << QStringList{"--catalogue", mini, "check", data("truncated.cht")} << 1 << QByteArray()
        << truncatedError;
    QTest::newRow("dump of a truncated file")
        << QStringList{"--catalogue", mini, "dump", data("truncated.cht")} << 1 << QByteArray()
        << truncatedError;
    QTest::newRow("missing chant file")
        << QStringList{"--catalogue", mini, "check", "/no/such/file.cht"} << 1 << QByteArray()
        << QByteArray("/no/such/file.cht: cannot be opened: No such file or directory\n");
    QTest::newRow("missing catalogue")
        << QStringList{"--catalogue", "/no/such/neumes.dat", "dump", data("small.cht")} << 1
        << QByteArray()
        << QByteArray("/no/such/neumes.dat: cannot be opened: No such file or directory\n");
    QTest::newRow("help") << QStringList{"--help"} << 0 << QByteArray("usage: chant-tool")
                          << QByteArray();
}

void TestChantTool::commands() {
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);
    const ToolRun run = runTool(args);
    QCOMPARE(run.exitCode, exitCode);
    if (QTest::currentDataTag() == QLatin1String("help"))
        QVERIFY(run.out.startsWith(out));
    else
        QCOMPARE(run.out, out);
    QCOMPARE(run.err, err);
}

void TestChantTool::badCatalogue() {
    // A catalogue that would send the program to its open dialog.
    QTemporaryDir dir;
    const QString path = dir.filePath("bad.dat");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("1,\"F\"\r\n\"t\",1,3,0,0,1,0,0,0,0,0,\"+ + +\"\r\n\"d\",\"012\"\r\n");
    file.close();
    const ToolRun catalogue = runTool({"catalogue", path});
    QCOMPARE(catalogue.exitCode, 1);
    QCOMPARE(catalogue.out, QByteArray());
    const QByteArray error = path.toUtf8() +
                             ":3: type 1 \"t\": expected a digit for note 3 of the pattern of "
                             "detail \"d\" (at character 5), found a space\n";
    QCOMPARE(catalogue.err, error);
    const ToolRun check = runTool({"--catalogue", path, "check", data("small.cht")});
    QCOMPARE(check.exitCode, 1);
    QCOMPARE(check.err, error);
}

void TestChantTool::defaultCatalogueBesideTheTool() {
    // A file of no chants reads with any catalogue, so this shows only that the one beside
    // chant-tool is found and loads.
    QTemporaryDir dir;
    const QString path = dir.filePath("none.cht");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("0\r\n");
    file.close();
    const ToolRun run = runTool({"check", path});
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, QByteArray("chants 0, syllables 0, neumes 0, notes 0, messages 0\n"));
}

void TestChantTool::convertWritesTheProgramsBytes() {
    QTemporaryDir dir;
    // The same chant, laid out several items a line, unquoted where it may be.
    const QString in = dir.filePath("in.cht");
    QFile file(in);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("1,\"Alleluia \"\"Dies sanctificatus\"\"\",Alleluia,2\n"
               "Al,#TRUE#,#TRUE#,2\n"
               "pes,#FALSE#,#FALSE#,0,rotundus,0,a2,2,?,Long a,+,Normal\n"
               "clivis,#TRUE#,#FALSE#,1,\"c1tel\",2,free text,1,-,Short\n"
               "le,#FALSE#,#TRUE#,1\n"
               "punctum,#FALSE#,#FALSE#,2,,0,\"\",1,=,Normal p\n");
    file.close();
    const QString out = dir.filePath("out.cht");
    const ToolRun run = runTool({"--catalogue", data("mini.dat"), "convert", in, out});
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(fileBytes(out), fileBytes(data("small.cht")));
}

void TestChantTool::convertLeavesOutputOnFailure() {
    QTemporaryDir dir;
    const QString out = dir.filePath("out.cht");
    QFile file(out);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("precious\r\n");
    file.close();
    const ToolRun run =
        runTool({"--catalogue", data("mini.dat"), "convert", data("truncated.cht"), out});
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.err.startsWith(data("truncated.cht").toUtf8() + ":9: "));
    QCOMPARE(fileBytes(out), QByteArray("precious\r\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"out.cht"});
}

void TestChantTool::usageErrors_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("firstLine");
    QTest::newRow("nothing") << QStringList{} << QByteArray("chant-tool: no command given");
    QTest::newRow("unknown command")
        << QStringList{"frobnicate"} << QByteArray("chant-tool: unknown command \"frobnicate\"");
    QTest::newRow("check without a file")
        << QStringList{"check"} << QByteArray("chant-tool: check takes 1 file name, got 0");
    QTest::newRow("dump with two files")
        << QStringList{"dump", "a.cht", "b.cht"}
        << QByteArray("chant-tool: dump takes 1 file name, got 2");
    QTest::newRow("convert with one file")
        << QStringList{"convert", "a.cht"}
        << QByteArray("chant-tool: convert takes 2 file names, got 1");
    QTest::newRow("unknown option")
        << QStringList{"check", "--fast", "a.cht"}
        << QByteArray("chant-tool: unknown option \"--fast\"");
    QTest::newRow("catalogue option without its file")
        << QStringList{"check", "a.cht", "--catalogue"}
        << QByteArray("chant-tool: --catalogue needs a FILE");
}

void TestChantTool::usageErrors() {
    QFETCH(QStringList, args);
    QFETCH(QByteArray, firstLine);
    const ToolRun run = runTool(args);
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(run.err.left(run.err.indexOf('\n')), firstLine);
    QVERIFY(run.err.contains("\nusage: chant-tool"));
}

QTEST_GUILESS_MAIN(TestChantTool)
#include "test_chant_tool.moc"

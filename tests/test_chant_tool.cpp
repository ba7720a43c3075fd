// chant-tool as a user runs it: exit status, standard output and standard error of its
// catalogue, dump, check and convert commands, and its usage errors. The expected JSON
// lies in tests/data/*.json (checked by hand against the fixtures they come from).
#include "support/support.h"
#include "support/tool_run.h"

#include <QtTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#endif

namespace test_chant_tool {

using chanttest::fileBytes;
using chanttest::writeFile;
using chanttest::ToolRun;
using chanttest::runTool;

namespace {

QString data(const QString& name) { return chanttest::dataPath(name); }

// One chant of one syllable with `neumes` punctums whose one note has neither a relative
// position nor a length: two reader messages a neume.
QByteArray floodOfMessages(int neumes) {
    // The items sit comma-separated, several to a line, which the reader accepts as
    // convertWritesTheProgramsBytes shows. The last item of the syllable line is its neume count,
    // so it has to equal the loop count below. For example, floodOfMessages(20000) gives 20000
    // neume lines and so 40000 messages, the figure floodOfMessagesIsCapped expects.
    QByteArray bytes = "1\r\nF,S,1\r\nT,#TRUE#,#TRUE#," + QByteArray::number(neumes) + "\r\n";
    for (int i = 0; i < neumes; ++i)
        bytes += "punctum,#FALSE#,#FALSE#,0,,0,,1,,\r\n";
    return bytes;
}

// Everything in a folder, hidden files too.
QStringList filesIn(const QString& folder) {
    // Hidden and System are included so that a leftover dot-file or non-regular entry beside the
    // output would show up. That makes a comparison against the expected names a real check that
    // nothing else was left behind.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

}  // namespace

// Each slot runs the built chant-tool as its own process through runTool and compares its exit
// code, standard output and standard error byte for byte. Each _data slot supplies the rows for
// the slot of the same name.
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
    void floodOfMessagesIsCapped_data();
    void floodOfMessagesIsCapped();
    void encodingsSaidOutLoud_data();
    void encodingsSaidOutLoud();
    void onlyRegularFilesAreRead_data();
    void onlyRegularFilesAreRead();
    void convertOnAFullDiskKeepsOutput_data();
    void convertOnAFullDiskKeepsOutput();
    void usageErrors_data();
    void usageErrors();
    void convertWritesOnlyRegularFiles();
    void outputThatCannotBeWrittenFails_data();
    void outputThatCannotBeWrittenFails();
};

// Fails once, before any row runs, if the binary is missing under the build-time CHANT_BIN_DIR.
// Without it, every later test would fail with a less telling mismatch.
void TestChantTool::initTestCase() {
    QVERIFY2(QFileInfo::exists(QStringLiteral(CHANT_BIN_DIR "/chant-tool")),
             "chant-tool has not been built");
}

// Each row gives the arguments, the exit code, standard output and standard error. The rows place
// --catalogue before or after the command, and in both the separate and the "=" form, so every one
// of these spellings has to parse.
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
    // Reader messages come out as "PATH: text", with no line number, while errors (as for
    // truncated.cht below) come out as "PATH:LINE: text".
    const QByteArray messages = data("messages.cht").toUtf8();
    QTest::newRow("check with messages")
        << QStringList{"--catalogue", mini, "check", data("messages.cht")} << 0
        << QByteArray("chants 1, syllables 1, neumes 2, notes 2, messages 4\n")
        << messages + ": Bad neume name\n" + messages + ": Bad details\n" + messages +
               ": Bad relpos\n" + messages + ": Bad long\n";
    // check and dump report the same error for this file, exit with 1 and print nothing on
    // standard output.
    const QByteArray truncatedError =
        data("truncated.cht").toUtf8() +
        ":9: chant 1, syllable 1, neume 1: the file ends early: expected the liquescent flag\n";
    QTest::newRow("check of a truncated file")
        << QStringList{"--catalogue", mini, "check", data("truncated.cht")} << 1 << QByteArray()
        << truncatedError;
    QTest::newRow("dump of a truncated file")
        << QStringList{"--catalogue", mini, "dump", data("truncated.cht")} << 1 << QByteArray()
        << truncatedError;
    // The text after "cannot be opened:" is the system's own error string. It is the same for a
    // chant file and for a catalogue.
    QTest::newRow("missing chant file")
        << QStringList{"--catalogue", mini, "check", "/no/such/file.cht"} << 1 << QByteArray()
        << QByteArray("/no/such/file.cht: cannot be opened: No such file or directory\n");
    QTest::newRow("missing catalogue")
        << QStringList{"--catalogue", "/no/such/neumes.dat", "dump", data("small.cht")} << 1
        << QByteArray()
        << QByteArray("/no/such/neumes.dat: cannot be opened: No such file or directory\n");
    // Only the start of the help text is given, because commands() compares this row by prefix.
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
    // Matched by data tag: the help row is checked with startsWith, so the rest of the usage text
    // may change without this row failing.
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
    // With the same bad catalogue, check fails with an error identical to the catalogue command's,
    // so the catalogue is loaded and rejected before the chant file matters.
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
    // There is no --catalogue option, so the tool has to find a catalogue of its own.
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
    // Lines end in LF alone. A doubled quote inside quotes stands for one quote. Fields may be
    // left unquoted or empty. The output must still equal small.cht byte for byte, so the writer
    // always produces its own layout whatever the input's.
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
    // Only out.cht remains, so a failed convert leaves no partial or temporary file beside the
    // output.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"out.cht"});
}

void TestChantTool::floodOfMessagesIsCapped_data() {
    QTest::addColumn<QString>("command");
    QTest::newRow("check") << "check";
    QTest::newRow("dump") << "dump";
    QTest::newRow("convert") << "convert";
}

// floodOfMessages(20000) yields 20000 neumes with two messages each.
void TestChantTool::floodOfMessagesIsCapped() {
    // 40000 messages: the first 200 are printed, the rest counted.
    QFETCH(QString, command);
    QTemporaryDir dir;
    const QString path = dir.filePath("flood.cht");
    QVERIFY(writeFile(path, floodOfMessages(20000)));
    QStringList args{"--catalogue", data("mini.dat"), command, path};
    // convert alone takes a second file name, the output.
    if (command == QLatin1String("convert"))
        args << dir.filePath("out.cht");
    QElapsedTimer timer;
    timer.start();
    const ToolRun run = runTool(args);
    // The whole run, 40000 messages included, must finish within 20000 ms.
    QVERIFY2(timer.elapsed() < 20000, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(run.exitCode, 0);

    const QByteArray relPos = path.toUtf8() + ": Bad relpos\n";
    const QByteArray length = path.toUtf8() + ": Bad long\n";
    // 100 pairs make the 200 printed lines. The tail counts the rest: 40000 − 200 = 39800.
    QByteArray listed = (relPos + length).repeated(100);
    listed += path.toUtf8() + ": and 39800 more\n";
    // dump puts its messages into the JSON instead of standard error. Only the list is capped at
    // 200, while messageCount and the neumes keep their full numbers.
    if (command == QLatin1String("dump")) {
        QCOMPARE(run.err, QByteArray());
        const QByteArray messages = "\"Bad relpos\",\"Bad long\"";
        // The output is compact JSON with no spaces, ending in the messages list, then
        // messageCount, then a newline.
        QVERIFY(run.out.endsWith(",\"messages\":[" + (messages + ',').repeated(99) + messages +
                                 "],\"messageCount\":40000}\n"));
        const QJsonDocument json = QJsonDocument::fromJson(run.out);
        QCOMPARE(json["messages"].toArray().size(), 200);
        QCOMPARE(json["messageCount"].toInt(), 40000);
        QCOMPARE(json["chants"][0]["syllables"][0]["neumes"].toArray().size(), 20000);
    } else {
        QCOMPARE(run.err, listed);
        if (command == QLatin1String("check"))
            QCOMPARE(run.out, QByteArray("chants 1, syllables 1, neumes 20000, notes 20000, "
                                         "messages 40000\n"));
        else
            QVERIFY(fileBytes(dir.filePath("out.cht")).size() > 20000 * 30);
    }
}

void TestChantTool::encodingsSaidOutLoud_data() {
    // encodingsSaidOutLoud replaces FILE with the path of a temporary file holding the row's
    // bytes.
    QTest::addColumn<QStringList>("args");  // FILE stands for the file, CAT for the catalogue
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");   // FILE stands for the file's path
    const QByteArray kyrie =
        "1\r\n\"Kyri\xE9\"\r\n\"K\"\r\n1\r\n\"Ky\"\r\n#TRUE#\r\n#TRUE#\r\n0\r\n";
    const QByteArray summary = "chants 1, syllables 1, neumes 0, notes 0, messages 0\n";
    QTest::newRow("Windows-1252 chant file")
        << QStringList{"--catalogue", data("mini.dat"), "check", "FILE"} << kyrie << 0 << summary
        << QByteArray("FILE:2: not UTF-8; the file was read as Windows-1252\n");
    // Replacing E9 with C3 A9 makes the bytes UTF-8. After the byte-order mark the file then reads
    // with no notice at all.
    QTest::newRow("UTF-8 with a byte-order mark")
        << QStringList{"--catalogue", data("mini.dat"), "check", "FILE"}
        << "\xEF\xBB\xBF" + QByteArray(kyrie).replace("\xE9", "\xC3\xA9") << 0 << summary
        << QByteArray();
    QTest::newRow("UTF-16 chant file")
        << QStringList{"--catalogue", data("mini.dat"), "dump", "FILE"}
        << QByteArray("\xFF\xFE" "1\0\r\0\n\0", 8) << 1 << QByteArray()
        << QByteArray("FILE:1: the file is UTF-16 text (it begins with a UTF-16 byte-order mark); "
                      "only UTF-8 and Windows-1252 files are read\n");
    QTest::newRow("two byte-order marks")
        << QStringList{"--catalogue", data("mini.dat"), "check", "FILE"}
        << "\xEF\xBB\xBF\xEF\xBB\xBF" + kyrie << 1 << QByteArray()
        << QByteArray("FILE:1: a second UTF-8 byte-order mark (the bytes EF BB BF) follows the "
                      "first\n");
    QByteArray catalogue = fileBytes(data("mini.dat"));
    catalogue.replace("\"pes\"", "\"p\xE9s\"");
    QTest::newRow("Windows-1252 catalogue")
        << QStringList{"--catalogue", "FILE", "check", data("small.cht")} << catalogue << 0
        << QByteArray("chants 1, syllables 2, neumes 3, notes 4, messages 2\n")
        << "FILE:3: not UTF-8; the file was read as Windows-1252\n" + data("small.cht").toUtf8() +
               ": Bad neume name\n" + data("small.cht").toUtf8() + ": Bad details\n";
}

void TestChantTool::encodingsSaidOutLoud() {
    QFETCH(QStringList, args);
    QFETCH(QByteArray, file);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);
    QTemporaryDir dir;
    const QString path = dir.filePath("f");
    QVERIFY(writeFile(path, file));
    args.replaceInStrings(QStringLiteral("FILE"), path);
    const ToolRun run = runTool(args);
    // The fetched err is a copy, so replacing FILE in it does not touch the row's data.
    QCOMPARE(run.err, err.replace("FILE", path.toUtf8()));
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(run.out, out);
}

void TestChantTool::onlyRegularFilesAreRead_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("err");
    QTest::newRow("endless device")
        << QStringList{"--catalogue", data("mini.dat"), "check", "/dev/zero"}
        << QByteArray("/dev/zero: is a device, not a file\n");
    QTest::newRow("endless device as the catalogue")
        << QStringList{"--catalogue", "/dev/zero", "check", data("small.cht")}
        << QByteArray("/dev/zero: is a device, not a file\n");
    QTest::newRow("folder")
        << QStringList{"--catalogue", data("mini.dat"), "dump", CHANT_TEST_DATA_DIR}
        << QByteArray(CHANT_TEST_DATA_DIR ": is a folder, not a file\n");
}

void TestChantTool::onlyRegularFilesAreRead() {
    QFETCH(QStringList, args);
    QFETCH(QByteArray, err);
    QElapsedTimer timer;
    timer.start();
    const ToolRun run = runTool(args);
    // /dev/zero never ends, so a run that returns within 10000 ms shows the device was refused
    // instead of read.
    QVERIFY(timer.elapsed() < 10000);
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(run.err, err);
}

void TestChantTool::convertOnAFullDiskKeepsOutput_data() {
    QTest::addColumn<int>("size");      // about as many bytes to write
    QTest::addColumn<qint64>("limit");  // most bytes a file may take
    // The writer hands pieces of 64 KB to the file.
    QTest::newRow("first piece") << 30000 << qint64(4096);
    // The first 65536-byte piece fits under the limit of 65536 + 4096. The next piece, of about
    // 10000 bytes, does not.
    QTest::newRow("last piece, under 16 KB") << 65536 + 10000 << qint64(65536 + 4096);
    // The limit is one byte, so no write can succeed.
    QTest::newRow("no room at all") << 100 << qint64(1);
}

void TestChantTool::convertOnAFullDiskKeepsOutput() {
#ifdef Q_OS_UNIX
    QFETCH(int, size);
    QFETCH(qint64, limit);
    QTemporaryDir dir;
    QByteArray chant = fileBytes(data("small.cht"));
    // Everything up to the first LF is the chant count, so what is left is one chant that can be
    // repeated.
    chant.remove(0, chant.indexOf('\n') + 1);  // its chant count
    // The + 1 makes at least one chant even when size is smaller than a chant, as in the 100-byte
    // row. It also makes the input hold at least size bytes of chants.
    const int chants = size / int(chant.size()) + 1;
    const QString in = dir.filePath("in.cht");
    QVERIFY(writeFile(in, QByteArray::number(chants) + "\r\n" + chant.repeated(chants)));
    const QString out = dir.filePath("out.cht");
    QVERIFY(writeFile(out, "precious\r\n"));
    // runTool's second argument is the file-size limit of the row's limit column. The system's
    // text for going past it, "File too large", has to appear in the error.
    const ToolRun run = runTool({"--catalogue", data("mini.dat"), "convert", in, out}, limit);
    QCOMPARE(run.err, out.toUtf8() + ": cannot be written: File too large\n");
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(fileBytes(out), QByteArray("precious\r\n"));
    // out.cht keeps its old bytes, and no other file, hidden ones included, is left in the folder.
    QCOMPARE(filesIn(dir.path()), (QStringList{"in.cht", "out.cht"}));
#else
    QSKIP("needs a file-size limit");
#endif
}

void TestChantTool::usageErrors_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("firstLine");
    // Every usage error exits with 2, prints nothing on standard output, and puts its own message
    // on the first line of standard error with the usage text after it.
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
    // The first line is everything before the first LF.
    QCOMPARE(run.err.left(run.err.indexOf('\n')), firstLine);
    QVERIFY(run.err.contains("\nusage: chant-tool"));
}

// A named pipe (as a device would be, /dev/null for one) is no file to save onto: refused
// before anything is written, and still a pipe afterwards.
void TestChantTool::convertWritesOnlyRegularFiles() {
    QTemporaryDir dir;
    const QString out = dir.filePath("out.cht");
    // A FIFO is made where the output is to go. Creating it must succeed, or the rest of the test
    // means nothing.
    QCOMPARE(::mkfifo(QFile::encodeName(out).constData(), 0644), 0);
    const ToolRun run =
        runTool({"--catalogue", data("mini.dat"), "convert", data("small.cht"), out});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.err, out.toUtf8() + ": cannot be written: it is a named pipe, not a regular "
                                     "file\n");
    struct stat info {};
    QCOMPARE(::lstat(QFile::encodeName(out).constData(), &info), 0);
    // The entry is still a FIFO, so the tool did not replace it with a regular file.
    QVERIFY(S_ISFIFO(info.st_mode));
    // Hidden and System are listed so that any stray file left beside the pipe would show up.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList{"out.cht"});
}

// Standard output on a full disk: every command says so with the system's words and
// fails, whether the output fits the stream's buffer or not.
void TestChantTool::outputThatCannotBeWrittenFails_data() {
    QTest::addColumn<QStringList>("args");
    const QString mini = data("mini.dat");
    const QString letters = data("letters.cht");
    // The folder is static so that it outlives this _data function. A local QTemporaryDir would
    // delete large.cht before the rows run.
    static QTemporaryDir dir;
    const QString large = dir.filePath("large.cht");
    // 3000 neumes make dump's output large enough to go past a stream buffer, unlike dump of
    // small.cht.
    QVERIFY(writeFile(large, floodOfMessages(3000)));
    QTest::newRow("dump") << QStringList{"--catalogue", mini, "dump", data("small.cht")};
    QTest::newRow("dump, large") << QStringList{"--catalogue", mini, "dump", large};
    QTest::newRow("catalogue") << QStringList{"catalogue", mini};
    QTest::newRow("check") << QStringList{"--catalogue", mini, "check", data("small.cht")};
    QTest::newRow("check --letters")
        << QStringList{"--catalogue", mini, "check", letters, "--letters"};
    QTest::newRow("stats") << QStringList{"--catalogue", mini, "stats", letters};
    QTest::newRow("search") << QStringList{"--catalogue", mini, "search", letters, "--text", "KYRIE"};
    QTest::newRow("pages")
        << QStringList{"--catalogue", mini, "pages", letters, "--chant", "1", "--steps", "enter"};
    QTest::newRow("help") << QStringList{"--help"};
}

void TestChantTool::outputThatCannotBeWrittenFails() {
    QFETCH(QStringList, args);
    if (!QFileInfo::exists(QStringLiteral("/dev/full")))
        QSKIP("no /dev/full here");
    // A run with ordinary output has to succeed and print something. Its standard error is then
    // the baseline for the failing run.
    const ToolRun written = runTool(args);
    QCOMPARE(written.exitCode, 0);
    QVERIFY(!written.out.isEmpty());

    QProcess process;
    // Every write to /dev/full fails with "No space left on device".
    process.setStandardOutputFile(QStringLiteral("/dev/full"));
    process.start(QStringLiteral(CHANT_BIN_DIR "/chant-tool"), args);
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 1);
    const QByteArray err = process.readAllStandardError();
    // What the command says about its input stays; the failure comes last, once.
    QVERIFY2(err.endsWith("chant-tool: standard output: No space left on device\n"),
             err.constData());
    // The failure is reported once, not once per failed write.
    QCOMPARE(err.count("standard output"), 1);
    // 53 is the length of "chant-tool: standard output: No space left on device\n": 12 + 17 + 23 +
    // 1. What comes before it has to equal the standard error of the ordinary run.
    QCOMPARE(err.left(err.size() - 53), written.err);
}

}  // namespace test_chant_tool

QTEST_GUILESS_MAIN(test_chant_tool::TestChantTool)
#include "test_chant_tool.moc"

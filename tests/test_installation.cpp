// The installed tree, as `cmake --install` lays it out in a fresh prefix: the files are
// there, the desktop validators find nothing wrong with them, the installed programs
// answer --version and --help and find their catalogue, NABC table and drawing helper,
// a chant file is known by its name and its first lines, and the bash completion offers
// what chant-tool takes.
#include "support/support.h"

#include <QtTest>

namespace test_installation {

using chanttest::fileBytes;
using chanttest::writeFile;

namespace {

// The application id names the desktop entry, the metainfo file and the icons alike.
const QString kAppId = QStringLiteral("org.chantentry.ChantEntry");
// The version and the install folders are fixed when the test is built; installed() joins each
// folder to the temporary prefix.
const QString kVersion = QStringLiteral(CHANT_VERSION);
const QString kBin = QStringLiteral(CHANT_INSTALL_BINDIR);
const QString kShare = QStringLiteral(CHANT_INSTALL_DATADIR);

// exitCode stays -1 when the program did not finish, could not start, or did not exit normally.
struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs a program and collects both of its outputs after it ends. An empty folder keeps the current
// working folder, and the environment defaults to this process's own.
Run run(const QString& program, const QStringList& args, const QString& folder = {},
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(environment);
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    process.start(program, args);
    Run result;
    // The wait is at most two minutes. It also fails when the program cannot be started, for
    // example when it is missing, so callers then see -1 and empty output.
    if (!process.waitForFinished(120000)) {
        qWarning("%s did not finish: %s", qPrintable(program), qPrintable(process.errorString()));
        return result;
    }
    // A crash turns into -1, so it can never pass as exit code 0.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

}  // namespace

// initTestCase installs into prefix_ first; every later slot reads the files from that installed
// tree, not from the build.
class TestInstallation : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void filesPresent_data();
    void filesPresent();
    void iconSizes();
    void validators_data();
    void validators();
    void desktopEntryNamesWhatIsInstalled();
    void versions_data();
    void versions();
    void installedToolFindsItsFiles_data();
    void installedToolFindsItsFiles();
    void chantFileType_data();
    void chantFileType();
    void completion_data();
    void completion();
    void completionAndManPageKnowEveryCommand();

private:
    // Every path passed in is resolved inside the temporary prefix.
    QString installed(const QString& path) const { return prefix_.filePath(path); }
    QString tool() const { return installed(kBin + "/chant-tool"); }
    // The words bash offers after `line` (the last word, "" or not, is the one completed).
    QStringList completions(const QString& line);

    // prefix_ is the fresh install root, and work_ holds the sample copy, the outputs, the
    // file-type user folder and the completion fixtures. runtime_ serves as the tool's runtime
    // folder. Each is removed with the test object.
    QTemporaryDir prefix_;
    QTemporaryDir work_;
    QTemporaryDir runtime_;
    QString sample_;
};

// The whole build is installed by cmake --install into the empty prefix; on failure both outputs
// are the message.
void TestInstallation::initTestCase() {
    QVERIFY(prefix_.isValid());
    const Run install = run(QStringLiteral(CMAKE_COMMAND),
                            {"--install", CHANT_BUILD_DIR, "--prefix", prefix_.path()});
    QVERIFY2(install.exitCode == 0, install.out + install.err);
    // The tool works on a copy of the sample in work_, so no test writes into the source tree.
    sample_ = work_.filePath("kyrie.cht");
    QVERIFY(QFile::copy(QStringLiteral(CHANT_SOURCE_DIR "/resources/samples/kyrie.cht"), sample_));

    // The desktop's file types, as a package's trigger leaves them: our package beside the
    // system's. Set before anything in this process asks for a file type.
    QVERIFY(QDir().mkpath(work_.filePath("data-home")));
    // This compiles the installed mime/packages XML into the database files under the prefix's
    // share/mime. A failure is only logged, and the file-type checks later fail instead.
    const Run mime = run("update-mime-database", {installed(kShare + "/mime")});
    if (mime.exitCode != 0)
        qWarning("update-mime-database: %s", mime.err.constData());
    // An empty data home keeps the user's own file types out of the test. The prefix's share comes
    // before /usr/share in the data folders, so QMimeDatabase finds the installed type together
    // with the system's.
    qputenv("XDG_DATA_HOME", QFile::encodeName(work_.filePath("data-home")));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(installed(kShare)) + ":/usr/share");
}

// Each row is a path inside the prefix and whether it must exist there.
void TestInstallation::filesPresent_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("present");
    const QString data = kShare + "/chant-entry/";
    const QString helpers = QStringLiteral(CHANT_INSTALL_LIBEXECDIR "/chant-entry/");
    const QString man = QStringLiteral(CHANT_INSTALL_MANDIR "/man1/");
    const QStringList files{
        kBin + "/chant-entry",
        kBin + "/chant-tool",
        helpers + "chant-tool-gui",
        data + "neumes.dat",
        data + "neumes.nabc",
        kShare + "/applications/" + kAppId + ".desktop",
        kShare + "/metainfo/" + kAppId + ".metainfo.xml",
        kShare + "/mime/packages/chant-entry-mime.xml",
        kShare + "/icons/hicolor/scalable/apps/" + kAppId + ".svg",
        kShare + "/icons/hicolor/48x48/apps/" + kAppId + ".png",
        man + "chant-entry.1",
        man + "chant-tool.1",
        kShare + "/bash-completion/completions/chant-tool",
    };
    // The path itself names the row, so a failure says which file is missing.
    for (const QString& file : files)
        QTest::newRow(qPrintable(file)) << file << true;
    // Only the programs go to bin/.
    for (const QString file : {"chant-tool-gui", "neumes.dat", "neumes.nabc"})
        QTest::newRow(qPrintable("not " + kBin + "/" + file)) << kBin + "/" + file << false;
}

// A false row passes only if the name is absent from the prefix's bin folder.
void TestInstallation::filesPresent() {
    QFETCH(QString, path);
    QFETCH(bool, present);
    QCOMPARE(QFileInfo::exists(installed(path)), present);
}

// Every PNG is the size its folder names, and each is drawn (not blank).
void TestInstallation::iconSizes() {
    // Only folders named like "48x48" match the pattern; "scalable" does not. At least six sizes
    // must be installed.
    const QString icons = installed(kShare + "/icons/hicolor");
    const QStringList sizes = QDir(icons).entryList({"*x*"}, QDir::Dirs);
    QVERIFY(sizes.size() >= 6);
    for (const QString& size : sizes) {
        const QImage image(icons + "/" + size + "/apps/" + kAppId + ".png");
        QVERIFY2(!image.isNull(), qPrintable(size));
        // The side is read from the folder name, so "48x48" must hold a 48 by 48 image.
        const int side = size.section('x', 0, 0).toInt();
        QCOMPARE(image.size(), QSize(side, side));
        // The centre pixel must differ from the corner pixel; an image filled with one colour
        // fails.
        QVERIFY(image.pixel(side / 2, side / 2) != image.pixel(0, 0));
    }
}

// Each row gives a validator and its arguments; each validator is given the installed file, not
// the one in the source tree.
void TestInstallation::validators_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("args");
    QTest::newRow("desktop entry")
        << "desktop-file-validate"
        << QStringList{installed(kShare + "/applications/" + kAppId + ".desktop")};
    // --no-net keeps the check offline, and --no-color keeps the output plain for the line match
    // below.
    QTest::newRow("metainfo") << "appstreamcli"
                              << QStringList{"validate", "--no-net", "--no-color",
                                             installed(kShare + "/metainfo/" + kAppId +
                                                       ".metainfo.xml")};
    const QString man = QStringLiteral(CHANT_INSTALL_MANDIR "/man1/");
    // man -l renders the local page, and --warnings sends formatting warnings to standard error,
    // which must stay empty.
    for (const QString page : {"chant-entry.1", "chant-tool.1"})
        QTest::newRow(qPrintable(page))
            << "man" << QStringList{"--warnings", "-l", installed(man + page)};
    // xmllint --noout prints nothing for well-formed XML.
    QTest::newRow("file type") << "xmllint"
                               << QStringList{"--noout",
                                              installed(kShare +
                                                        "/mime/packages/chant-entry-mime.xml")};
}

// Each validator passes the installed file and says nothing about it but success.
void TestInstallation::validators() {
    QFETCH(QString, program);
    QFETCH(QStringList, args);
    // A missing validator skips only its own row.
    if (QStandardPaths::findExecutable(program).isEmpty())
        QSKIP(qPrintable(program + " is not installed (scripts/install-deps.sh --tests)"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A fixed page width and the C.UTF-8 locale make man's rendering independent of the terminal
    // and the user's language.
    environment.insert("MANWIDTH", "80");
    environment.insert("LC_ALL", "C.UTF-8");
    const Run result = run(program, args, {}, environment);
    QVERIFY2(result.exitCode == 0, result.out + result.err);
    // Any text on standard error fails the row, even with exit code 0.
    QCOMPARE(QString::fromUtf8(result.err), QString());
    if (program == "appstreamcli") {
        // Errors, warnings and remarks each have a line (pedantic hints are only counted).
        QVERIFY2(result.out.contains("Validation was successful"), result.out);
        // A line beginning with "E: ", "W: " or "I: " is a finding, and any finding fails the
        // check.
        QVERIFY2(!QRegularExpression("^[EWI]: ", QRegularExpression::MultilineOption)
                      .match(QString::fromUtf8(result.out))
                      .hasMatch(),
                 result.out);
    }
    else if (program == "man")
        QVERIFY(result.out.contains("SYNOPSIS"));
    else
        QCOMPARE(QString::fromUtf8(result.out), QString());
}

// The validators look at one file at a time; the names that tie the files together are
// checked here: the program the entry starts, its icon, the file type it opens.
void TestInstallation::desktopEntryNamesWhatIsInstalled() {
    // Every line with an '=' becomes a key and its value. The value is everything after the first
    // '=', so values that hold '=' stay whole; a key repeated later in the file replaces the
    // earlier one.
    QHash<QString, QString> entry;
    const QString text =
        QString::fromUtf8(fileBytes(installed(kShare + "/applications/" + kAppId + ".desktop")));
    for (const QString& line : text.split('\n'))
        if (line.contains('='))
            entry.insert(line.section('=', 0, 0), line.section('=', 1));
    const QString exec = entry.value("Exec");
    // The first word of Exec is the program, and it must be executable in the installed bin
    // folder.
    QVERIFY(QFileInfo(installed(kBin + "/" + exec.section(' ', 0, 0))).isExecutable());
    QCOMPARE(exec.section(' ', 1), QStringLiteral("%F"));  // several chant files at once
    const QString icon = entry.value("Icon");
    QVERIFY(QFileInfo::exists(installed(kShare + "/icons/hicolor/scalable/apps/" + icon + ".svg")));
    QVERIFY(QFileInfo::exists(installed(kShare + "/icons/hicolor/48x48/apps/" + icon + ".png")));
    // Only the first type of the ';'-separated MimeType list is checked.
    const QString type = entry.value("MimeType").section(';', 0, 0);
    // The database here is the one set up in initTestCase, so an unknown type means the installed
    // XML was not compiled or not found.
    const QMimeType known = QMimeDatabase().mimeTypeForName(type);
    QVERIFY2(known.isValid(), qPrintable(type + " is not the installed file type"));
    QVERIFY(known.globPatterns().contains("*.cht"));
    const QByteArray metainfo =
        fileBytes(installed(kShare + "/metainfo/" + kAppId + ".metainfo.xml"));
    // The metainfo must declare the same file type and point at this desktop entry.
    QVERIFY(metainfo.contains("<mediatype>" + type.toUtf8() + "</mediatype>"));
    QVERIFY(metainfo.contains("<launchable type=\"desktop-id\">" + kAppId.toUtf8() + ".desktop<"));
}

// Each program gets two rows: --version must print exactly its name, the version and a newline;
// --help only has to begin with "usage: " and the name.
void TestInstallation::versions_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("output");
    for (const QString program : {"chant-entry", "chant-tool"}) {
        QTest::newRow(qPrintable(program + " --version"))
            << program << "--version" << program + " " + kVersion + "\n";
        QTest::newRow(qPrintable(program + " --help"))
            << program << "--help" << "usage: " + program + " ";
    }
}

// Both programs answer without a display (no platform is named here).
void TestInstallation::versions() {
    QFETCH(QString, program);
    QFETCH(QString, option);
    QFETCH(QString, output);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Taking out all three leaves the process with no platform named and no display to connect to.
    environment.remove("QT_QPA_PLATFORM");
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    const Run result = run(installed(kBin + "/" + program), {option}, {}, environment);
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(QString::fromUtf8(result.err), QString());
    // The version line is compared whole, newline included; the help only by its start.
    if (option == "--version")
        QCOMPARE(QString::fromUtf8(result.out), output);
    else
        QVERIFY2(result.out.startsWith(output.toUtf8()), result.out);

    // The man page and the metainfo's newest release name the same version.
    if (option == "--version" && program == "chant-tool") {
        const QByteArray page = fileBytes(installed(CHANT_INSTALL_MANDIR "/man1/chant-tool.1"));
        // The man page's title line must quote "chant-entry" followed by the version.
        QVERIFY(page.contains("\"chant-entry " + kVersion.toUtf8() + "\""));
        const QByteArray metainfo =
            fileBytes(installed(kShare + "/metainfo/" + kAppId + ".metainfo.xml"));
        // The first "<release " in the file counts as the newest; it cannot be at position 0,
        // since the XML header comes first.
        const qsizetype release = metainfo.indexOf("<release ");
        QVERIFY(release > 0);
        QVERIFY2(metainfo.mid(release).startsWith("<release version=\"" + kVersion.toUtf8() + "\""),
                 "the newest release of the metainfo is not the project's version");
    }
}

// The installed chant-tool reads the catalogue from the share folder, draws through the
// helper in the libexec folder, and exports with the NABC table beside the catalogue.
void TestInstallation::installedToolFindsItsFiles_data() {
    // SAMPLE and OUT in the arguments are placeholders. written names the file the command must
    // produce; it is empty for check, which only prints.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("written");
    QTest::newRow("check") << QStringList{"check", "SAMPLE"} << QString();
    QTest::newRow("render a PNG")
        << QStringList{"render", "SAMPLE", "--chant", "1", "--png", "OUT"} << "kyrie.png";
    QTest::newRow("export GABC")
        << QStringList{"export", "SAMPLE", "--gabc", "OUT", "--chant", "1"} << "kyrie.gabc";
}

void TestInstallation::installedToolFindsItsFiles() {
    QFETCH(QStringList, args);
    QFETCH(QString, written);
    args.replaceInStrings("SAMPLE", sample_);
    // check has no OUT, so the empty file name there is never used.
    args.replaceInStrings("OUT", work_.filePath(written));
    // Started from elsewhere, so that nothing beside the build's programs is taken.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_RUNTIME_DIR", runtime_.path());  // a folder Qt accepts, 0700
    // The tool runs with work_ as its working folder and takes its files only from where it is
    // installed.
    const Run result = run(tool(), args, work_.path(), environment);
    QVERIFY2(result.exitCode == 0, result.err);
    QCOMPARE(QString::fromUtf8(result.err), QString());
    if (written.isEmpty())
        QVERIFY2(result.out.startsWith("chants 1, syllables "), result.out);
    else
        QVERIFY(QFileInfo(work_.filePath(written)).size() > 0);
}

// Each row gives a file name, the file's bytes and the type the database must report.
void TestInstallation::chantFileType_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("type");
    const QByteArray kyrie = fileBytes(QStringLiteral(CHANT_SOURCE_DIR "/resources/samples/kyrie.cht"));
    const QString chant = QStringLiteral("application/x-chant-collection");
    // The .cht extension decides the type even when the content does not look like a chant file.
    QTest::newRow("by its extension") << "kyrie.cht" << QByteArray("whatever") << chant;
    // Without an extension, the type comes from the sample's first lines alone.
    QTest::newRow("the program's file, without extension") << "kyrie" << kyrie << chant;
    // Twelve chants: a count of two digits.
    QByteArray twelve = kyrie;
    // The sample begins with a one-digit chant count, and replacing that first byte with "12"
    // gives a two-digit count.
    twelve.replace(0, 1, "12");
    QTest::newRow("a count of two digits") << "twelve" << twelve << chant;
    // A small file written by hand whose flag lines hold #FALSE# as well as #TRUE# must still be
    // recognised.
    QTest::newRow("a verse flag false")
        << "false"
        << QByteArray("1\r\n\"Full\"\r\n\"S\"\r\n1\r\n\"T\"\r\n#FALSE#\r\n#TRUE#\r\n0\r\n")
        << chant;
    // These two near misses, a count and a quote without flags, and flags without a leading count,
    // must stay plain text.
    QTest::newRow("a number and a quote, no flags")
        << "note" << QByteArray("3\r\n\"quoted\" said the note\r\nno more\r\n")
        << "text/plain";
    QTest::newRow("flags without the count")
        << "flags" << QByteArray("#TRUE#\r\n#FALSE#\r\n") << "text/plain";
}

void TestInstallation::chantFileType() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, type);
    const QString path = work_.filePath("types/" + name);
    QVERIFY(QDir().mkpath(work_.filePath("types")));
    QVERIFY(writeFile(path, bytes));
    // mimeTypeForFile looks at both the name and the content.
    const QMimeType found = QMimeDatabase().mimeTypeForFile(path);
    QCOMPARE(found.name(), type);
    // The chant type must be declared as a kind of plain text.
    if (type != "text/plain")
        QVERIFY(found.inherits("text/plain"));
}

// The line is split on single spaces, so a trailing space leaves an empty last word: "chant-tool "
// gives "chant-tool" and "", and completion starts from nothing.
QStringList TestInstallation::completions(const QString& line) {
    QStringList words = line.split(' ');
    // The script loads bash-completion's helpers, then the installed script given as $1, and
    // shifts that away so only the words remain. It sets COMP_WORDS, sets COMP_CWORD to the last
    // word's index, joins the words into COMP_LINE with the cursor at its end, calls _chant_tool,
    // and prints one reply per line.
    const QString script = QStringLiteral(
        "source /usr/share/bash-completion/bash_completion\n"
        "source \"$1\"\n"
        "shift\n"
        "COMP_WORDS=(\"$@\")\n"
        "COMP_CWORD=$(($# - 1))\n"
        "COMP_LINE=\"$*\"\n"
        "COMP_POINT=${#COMP_LINE}\n"
        "_chant_tool\n"
        "printf '%s\\n' \"${COMPREPLY[@]}\"\n");
    const Run result =
        run("bash", QStringList{"-c", script, "bash",
                                installed(kShare + "/bash-completion/completions/chant-tool")} +
                        words,
            work_.filePath("complete"));
    // Problems are only logged; the caller's comparison of the offered words decides the result.
    if (result.exitCode != 0 || !result.err.isEmpty())
        qWarning("bash: %s", result.err.constData());
    // Splitting drops the empty line after the last reply, and sorting makes the comparison
    // independent of the order bash offers them in.
    QStringList offered = QString::fromUtf8(result.out).split('\n', Qt::SkipEmptyParts);
    offered.sort();
    return offered;
}

void TestInstallation::completion_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("offered");
    // All eleven commands, sorted; an empty word after chant-tool must offer exactly these.
    const QStringList commands{"catalogue", "check",   "convert", "dump",   "export", "import",
                               "pages",     "propose", "render",  "search", "stats"};
    QTest::newRow("a command") << "chant-tool " << commands;
    QTest::newRow("a command begun") << "chant-tool re" << QStringList{"render"};
    // --catalogue takes the next word as its value, so the word after it is completed as a command
    // again.
    QTest::newRow("after the catalogue")
        << "chant-tool --catalogue my.dat ch" << QStringList{"check"};
    QTest::newRow("the tool's options")
        << "chant-tool --" << QStringList{"--catalogue", "--help", "--version"};
    QTest::newRow("render's options")
        << "chant-tool render a.cht --"
        << QStringList{"--catalogue", "--chant", "--notes", "--ops",  "--pdf",
                       "--png",       "--staff", "--svg",   "--width"};
    // --letters takes no value, so "--s" after it is completed as an option and gives --strict.
    QTest::newRow("check --letters is no value")
        << "chant-tool check a.cht --letters --s" << QStringList{"--strict"};
    // The folder also holds my.dat, score.gabc, old.mei and notes.txt, so each row shows which
    // extensions an argument accepts. Folders, here sub, are always offered.
    QTest::newRow("chant files") << "chant-tool dump " << QStringList{"a.cht", "sub"};
    QTest::newRow("a catalogue") << "chant-tool --catalogue " << QStringList{"my.dat", "sub"};
    QTest::newRow("import: the score, GABC or MEI")
        << "chant-tool import " << QStringList{"old.mei", "score.gabc", "sub"};
    QTest::newRow("import: then the chant file")
        << "chant-tool import score.gabc " << QStringList{"a.cht", "sub"};
    QTest::newRow("export's MEI") << "chant-tool export a.cht --mei " << QStringList{"old.mei", "sub"};
    QTest::newRow("propose's source")
        << "chant-tool propose a.cht --chant 1 --from "
        << QStringList{"notes.txt", "old.mei", "score.gabc", "sub"};
    // After --chant a number follows, so nothing at all is offered.
    QTest::newRow("a chant number takes no file") << "chant-tool stats a.cht --chant " << QStringList{};
    // With comma-separated steps, only the part after the last comma is completed, and the earlier
    // steps stay in front: "enter,f" gives "enter,first" and "enter,forward".
    QTest::newRow("the steps, one after another")
        << "chant-tool pages a.cht --chant 1 --steps enter,f"
        << QStringList{"enter,first", "enter,forward"};
}

void TestInstallation::completion() {
    QFETCH(QString, line);
    QFETCH(QStringList, offered);
    if (!QFileInfo::exists("/usr/share/bash-completion/bash_completion"))
        QSKIP("bash-completion is not installed (scripts/install-deps.sh --tests)");
    // The fixtures are one folder, sub, and five files of one byte each; only their names matter.
    const QDir folder(work_.filePath("complete"));
    QVERIFY(folder.mkpath("sub"));
    for (const QString file : {"a.cht", "my.dat", "score.gabc", "old.mei", "notes.txt"})
        QVERIFY(writeFile(folder.filePath(file), "x"));
    QCOMPARE(completions(line), offered);
}

// A command or an option added to chant-tool without its completion or its man page
// shows here: every command and every option the usage text names is offered, and has
// its entry in the man page.
void TestInstallation::completionAndManPageKnowEveryCommand() {
    if (!QFileInfo::exists("/usr/share/bash-completion/bash_completion"))
        QSKIP("bash-completion is not installed (scripts/install-deps.sh --tests)");
    // completions() runs bash in this folder, which must exist even when completion() has not run
    // before this slot.
    QVERIFY(QDir().mkpath(work_.filePath("complete")));
    const Run help = run(tool(), {"--help"});
    QCOMPARE(help.exitCode, 0);
    const QString usage = QString::fromUtf8(help.out);
    // The commands part runs from the line after "commands:" up to the first blank line of the
    // usage.
    const QString commandsPart = usage.section("commands:\n", 1).section("\n\n", 0, 0);
    QVERIFY(!commandsPart.isEmpty());
    const QString page = QString::fromUtf8(fileBytes(installed(CHANT_INSTALL_MANDIR "/man1/chant-tool.1")));
    // A command line begins with exactly two spaces and a word followed by a space. Lines indented
    // deeper start with a third space and do not match.
    const QRegularExpression commandLine(QStringLiteral("^  (\\w+) (.*)$"),
                                         QRegularExpression::MultilineOption);
    // An option is "--" followed by lowercase words joined by single hyphens, for example
    // "--chant".
    const QRegularExpression option(QStringLiteral("--[a-z]+(-[a-z]+)*"));
    QStringList commands;
    for (auto it = commandLine.globalMatch(commandsPart); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString command = match.captured(1);
        commands << command;
        // Each command needs a .BI line that starts with its name.
        QVERIFY2(page.contains(QRegularExpression("^\\.BI " + command + " ",
                                                  QRegularExpression::MultilineOption)),
                 qPrintable(command + " has no entry in the man page"));
        // Its usage may go on over the next lines, up to its summary.
        const QString usageOfCommand =
            commandsPart.mid(match.capturedStart(2)).section(QRegularExpression("\n {6}(?! )"), 0, 0);
        // Options are completed after a command and a file, as a user would type them.
        const QStringList offered = completions("chant-tool " + command + " a.cht --");
        for (auto o = option.globalMatch(usageOfCommand); o.hasNext();) {
            const QString name = o.next().captured(0);
            QVERIFY2(offered.contains(name), qPrintable(command + " " + name + " is not completed"));
            // man pages write hyphens as "\-", so "--chant" is looked for as "\-\-chant".
            QVERIFY2(page.contains(QString(name).replace("-", "\\-")),
                     qPrintable(command + " " + name + " is not in the man page"));
        }
    }
    commands.sort();
    // The sorted command list from the usage must equal the offered commands exactly, so a command
    // that is missing on either side fails.
    QCOMPARE(completions("chant-tool "), commands);
    // The options of the tool itself must appear in the usage and be offered on their own.
    for (const QString name : {"--catalogue", "--help", "--version"}) {
        QVERIFY(usage.contains(name));
        QVERIFY(completions("chant-tool --").contains(name));
    }
}

}  // namespace test_installation

QTEST_GUILESS_MAIN(test_installation::TestInstallation)
#include "test_installation.moc"

// chant-tool's check --letters, search and stats as a user runs them: standard output,
// standard error and exit status, on tests/data/letters.cht with the catalogue mini.dat.
//
// letters.cht holds two chants (letters after the symbols; the third note of "Kyrie"'s
// syllable "e" has none):
//   Kyrie:  Ky: pes ?f +e (liquescent, quadratus) | clivis ?h -g (quilisma, c);
//           ri: torculus -f +g -f; e: punctum -
//   Gloria: Gló: punctum ?c; ri: pes ?d =e; a: clivis ?d -c
#include "support/support.h"
#include "support/tool_run.h"

#include <QtTest>

namespace test_tool_analysis {

using chanttest::ToolRun;
using chanttest::runToolOnMiniCatalogue;

namespace {

// Path of the fixture described at the top; most rows run against it, and the "no chant 3" message
// below must begin with exactly this path.
QString letters() { return chanttest::dataPath(QStringLiteral("letters.cht")); }

// Lines written with ' for each " (easier to read in the tables below), each ended.
QByteArray lines(std::initializer_list<const char*> texts) {
    QByteArray out;
    // Each text gets its own newline, so a one-line list ends in exactly one '\n' and an empty
    // list gives an empty array.
    for (const char* text : texts)
        out += QByteArray(text).replace('\'', '"') + '\n';
    return out;
}

}  // namespace

// QtTest runs the slots in declaration order; each _data slot fills a table that the slot of the
// same name without the suffix runs row by row.
class TestToolAnalysis : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void commands_data();
    void commands();
    void usageErrors_data();
    void usageErrors();
    void unreadableFile();
};

void TestToolAnalysis::initTestCase() {
    // Every row starts the built binary from CHANT_BIN_DIR, so a missing build is reported once
    // here instead of failing every row.
    QVERIFY2(QFileInfo::exists(QStringLiteral(CHANT_BIN_DIR "/chant-tool")),
             "chant-tool has not been built");
}

void TestToolAnalysis::commands_data() {
    // Each row gives the arguments, the expected exit status and the exact bytes on standard
    // output; commands() also requires an empty standard error in every row.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("out");

    // The disagreement lines begin with the file's path as given on the command line, so that path
    // is spliced into the expected bytes as UTF-8.
    const QByteArray file = letters().toUtf8();
    // Traced from the fixture: Kyrie has 3 syllables, 4 neumes and 8 notes, Gloria 3, 3 and 5,
    // giving 6, 7 and 13; only Kyrie's last note lacks a letter, hence 12 of 13. Kyrie's "+" goes
    // from f down to e and Gloria's "=" from d up to e, the two disagreements, each named by
    // 1-based chant, syllable, neume and note.
    const QByteArray letterLines =
        "chants 2, syllables 6, neumes 7, notes 13, messages 0\n"
        "letters: 12 of 13 notes lettered, 2 disagreements\n" +
        file + ": chant 1 \"Kyrie\", syllable 1 \"Ky\", neume 1, note 2: \"+\" but f then e\n" +
        file + ": chant 2 \"Gloria\", syllable 2 \"ri\", neume 1, note 2: \"=\" but d then e\n";
    // Without --strict the disagreements are only reported and the exit status stays 0.
    QTest::newRow("check --letters") << QStringList{"check", letters(), "--letters"} << 0
                                     << letterLines;
    // --strict may stand before the file; the output is unchanged, and the disagreements turn the
    // status into 3.
    QTest::newRow("check --letters --strict")
        << QStringList{"check", "--strict", letters(), "--letters"} << 3 << letterLines;
    // --strict alone is no failure: small.cht has no disagreement, so the status is 0.
    QTest::newRow("check --letters --strict without findings")
        << QStringList{"check", chanttest::dataPath("small.cht"), "--letters", "--strict"} << 0
        << QByteArray("chants 1, syllables 2, neumes 3, notes 4, messages 0\n"
                      "letters: 2 of 4 notes lettered, 0 disagreements\n");

    // The query in capitals still finds "Ky ri e", so the text search ignores case; a text match
    // reports neume 0 and note 0, and the brackets in the excerpt mark the matched syllables.
    QTest::newRow("search --text")
        << QStringList{"search", letters(), "--text", "KYRIE"} << 0
        << lines({"{'chant':1,'shortName':'Kyrie','syllable':1,'neume':0,'note':0,"
                  "'excerpt':'[Ky ri e]'}"});
    // "gloria" has to find the syllables "Gló ri a", so the search also passes over the accent and
    // joins the syllables; QStringLiteral keeps the ó as UTF-8 in the expected bytes.
    QTest::newRow("search --text with an accent")
        << QStringList{"search", letters(), "--text", "gloria"} << 0
        << QStringLiteral("{\"chant\":2,\"shortName\":\"Gloria\",\"syllable\":1,\"neume\":0,"
                          "\"note\":0,\"excerpt\":\"[Gló ri a]\"}\n")
               .toUtf8();
    // Here "*" stands for any neume. A clivis after some neume occurs in Kyrie's "Ky" (pes,
    // clivis) and across Gloria's "ri" and "a" (pes, clivis); no other neighbouring pair ends in a
    // clivis. The position given is that of the first neume matched.
    QTest::newRow("search --neumes")
        << QStringList{"search", letters(), "--neumes", "* clivis"} << 0
        << lines({"{'chant':1,'shortName':'Kyrie','syllable':1,'neume':1,'note':0,"
                  "'excerpt':'[Ky(pes clivis)] ri e'}",
                  "{'chant':2,'shortName':'Gloria','syllable':2,'neume':1,'note':0,"
                  "'excerpt':'Gl\xc3\xb3 [ri(pes) a(clivis)]'}"});
    // "- + -" matches the torculus -f +g -f, reported from its first note: syllable 2, neume 1,
    // note 1.
    QTest::newRow("search --contour")
        << QStringList{"search", letters(), "--contour", "- + -"} << 0
        << lines({"{'chant':1,'shortName':'Kyrie','syllable':2,'neume':1,'note':1,"
                  "'excerpt':'Ky [ri(- + -)] e'}"});
    // The c on "Gló" and the d on "ri" lie in different syllables, so a run of letters may cross a
    // syllable boundary.
    QTest::newRow("search --letters across syllables")
        << QStringList{"search", letters(), "--letters", "cd"} << 0
        << lines({"{'chant':2,'shortName':'Gloria','syllable':1,'neume':1,'note':1,"
                  "'excerpt':'[Gl\xc3\xb3(c) ri(d)] a'}"});
    // The lettered notes run f e h g f g f and then c d e d c, where g is never followed by e;
    // nothing is printed and the status is still 0.
    QTest::newRow("search without a match")
        << QStringList{"search", letters(), "--letters", "ge"} << 0 << QByteArray();
    // With --transpose, "cdc" is read as a shape, one step up and then one down, at any pitch. It
    // matches Kyrie's f g f and Gloria's d e d, and the latter again spans "ri" and "a".
    QTest::newRow("search --letters --transpose")
        << QStringList{"search", letters(), "--transpose", "--letters", "cdc"} << 0
        << lines({"{'chant':1,'shortName':'Kyrie','syllable':2,'neume':1,'note':1,"
                  "'excerpt':'Ky [ri(f g f)] e'}",
                  "{'chant':2,'shortName':'Gloria','syllable':2,'neume':1,'note':1,"
                  "'excerpt':'Gl\xc3\xb3 [ri(d e) a(d)]'}"});

    // Gloria alone: the relPos counts are "?" 3 (c, d, d), "=" 1 and "-" 1, five notes, all
    // lettered. Keys whose count is 0 are still listed.
    QTest::newRow("stats of a chant")
        << QStringList{"stats", letters(), "--chant", "2"} << 0
        << lines({"{'chant':2,'shortName':'Gloria','chants':1,'syllables':3,'neumes':3,"
                  "'notes':5,'letteredNotes':5,'neumeTypes':["
                  "{'type':'punctum','count':1,'liquescent':0,'quilisma':0},"
                  "{'type':'pes','count':1,'liquescent':0,'quilisma':0},"
                  "{'type':'torculus','count':0,'liquescent':0,'quilisma':0},"
                  "{'type':'clivis','count':1,'liquescent':0,'quilisma':0}],"
                  "'untypedNeumes':{'count':0,'liquescent':0,'quilisma':0},"
                  "'details':{'c':0,'t':0,'ep':0,'long':0},'namedDetails':["
                  "{'type':'pes','detail':'quadratus','count':0},"
                  "{'type':'pes','detail':'rotundus','count':0}],"
                  "'noteMarks':{'c':0,'t':0,'epi':0,'long':0},'otherLengthTexts':0,"
                  "'unknownDetails':0,'relPos':{'?':3,'+':0,'?+':0,'=':1,'?-':0,'-':1,'++':0,"
                  "'--':0,'.5+':0,'.5-':0},'otherRelPos':0}"});
    // For the whole file the relPos counts add up to the 13 notes: "?" 5, "+" 2 (Kyrie's +e and
    // +g), "=" 1 and "-" 5. The liquescent pes, the quilisma clivis, its "c" detail and the
    // "quadratus" pes all come from Kyrie. Without --chant the object has no chant or shortName
    // key.
    QTest::newRow("stats of the file")
        << QStringList{"stats", letters()} << 0
        << lines({"{'chants':2,'syllables':6,'neumes':7,'notes':13,'letteredNotes':12,"
                  "'neumeTypes':["
                  "{'type':'punctum','count':2,'liquescent':0,'quilisma':0},"
                  "{'type':'pes','count':2,'liquescent':1,'quilisma':0},"
                  "{'type':'torculus','count':1,'liquescent':0,'quilisma':0},"
                  "{'type':'clivis','count':2,'liquescent':0,'quilisma':1}],"
                  "'untypedNeumes':{'count':0,'liquescent':0,'quilisma':0},"
                  "'details':{'c':1,'t':0,'ep':0,'long':0},'namedDetails':["
                  "{'type':'pes','detail':'quadratus','count':1},"
                  "{'type':'pes','detail':'rotundus','count':0}],"
                  "'noteMarks':{'c':0,'t':0,'epi':0,'long':0},'otherLengthTexts':0,"
                  "'unknownDetails':0,'relPos':{'?':5,'+':2,'?+':0,'=':1,'?-':0,'-':5,'++':0,"
                  "'--':0,'.5+':0,'.5-':0},'otherRelPos':0}"});
}

void TestToolAnalysis::commands() {
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, out);
    const ToolRun run = runToolOnMiniCatalogue(args);
    // Standard error is compared first, so a run that went wrong fails on its message rather than
    // on its output.
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.out, out);
    QCOMPARE(run.exitCode, exitCode);
}

// Each row pairs arguments with the first line of standard error. Every usage error must leave
// standard output empty and exit with status 2.
void TestToolAnalysis::usageErrors_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("problem");  // the first line on standard error

    // --strict is refused without --letters, though the commands table accepts it together with
    // --letters.
    QTest::newRow("--strict alone") << QStringList{"check", letters(), "--strict"}
                                    << "chant-tool: --strict goes with --letters";
    QTest::newRow("search without a query")
        << QStringList{"search", letters()}
        << "chant-tool: search needs FILE.cht and one of --text, --neumes, --contour, --letters";
    QTest::newRow("search with two queries")
        << QStringList{"search", letters(), "--text", "ky", "--letters", "f"}
        << "chant-tool: search takes one of --text, --neumes, --contour, --letters";
    // --transpose is refused next to --text; the commands table accepts it only together with
    // --letters.
    QTest::newRow("search --transpose with a text")
        << QStringList{"search", letters(), "--text", "ky", "--transpose"}
        << "chant-tool: --transpose goes with --letters";
    QTest::newRow("search option without its value")
        << QStringList{"search", letters(), "--neumes"} << "chant-tool: --neumes needs a value";
    QTest::newRow("search for an unknown neume")
        << QStringList{"search", letters(), "--neumes", "pes virga"}
        << "chant-tool: no neume type \"virga\" in the catalogue";
    QTest::newRow("search for j") << QStringList{"search", letters(), "--letters", "fj"}
                                  << "chant-tool: \"j\" is not a letter with a pitch (a to p "
                                     "without j)";
    QTest::newRow("search with an unknown option")
        << QStringList{"search", letters(), "--text", "ky", "--all"}
        << "chant-tool: unknown option \"--all\"";
    QTest::newRow("stats without a file") << QStringList{"stats"}
                                          << "chant-tool: stats needs FILE.cht";
    QTest::newRow("stats --chant 0") << QStringList{"stats", letters(), "--chant", "0"}
                                     << "chant-tool: --chant takes a chant number from 1, got "
                                        "\"0\"";
    // Unlike the other rows, this message begins with the file's path rather than "chant-tool:".
    QTest::newRow("stats of a chant the file lacks")
        << QStringList{"stats", letters(), "--chant", "3"}
        << letters() + ": there is no chant 3 (the file holds 2)";
}

void TestToolAnalysis::usageErrors() {
    QFETCH(QStringList, args);
    QFETCH(QString, problem);
    const ToolRun run = runToolOnMiniCatalogue(args);
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QByteArray());
    // Only the first line of standard error is compared; any lines after it are not checked.
    QCOMPARE(QString::fromUtf8(run.err).section(QLatin1Char('\n'), 0, 0), problem);
}

// Missing files and a truncated chant file all give status 1, apart from the usage errors' 2. The
// wording of the message is not checked, only that one is written and that standard output stays
// empty.
void TestToolAnalysis::unreadableFile() {
    for (const QStringList& args :
         {QStringList{"check", "--letters", "missing.cht"},
          QStringList{"search", "missing.cht", "--text", "ky"},
          QStringList{"stats", "missing.cht"},
          QStringList{"search", chanttest::dataPath("truncated.cht"), "--text", "ky"}}) {
        const ToolRun run = runToolOnMiniCatalogue(args);
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out, QByteArray());
        QVERIFY(!run.err.isEmpty());
    }
}

}  // namespace test_tool_analysis

// Builds main() around a QCoreApplication, since nothing here needs a GUI; the .moc include
// supplies what Q_OBJECT needs in a .cpp file.
QTEST_GUILESS_MAIN(test_tool_analysis::TestToolAnalysis)
#include "test_tool_analysis.moc"

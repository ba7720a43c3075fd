// The Cantus Database CSV: one row a chant in the columns the Cantus Database names, read
// back by Python's csv module as a scholar's script would read it; the full text in words,
// the incipit its first words, the Volpiano exactly the Volpiano export's line, empty
// cells where a chant has no value; and chant-tool's `export --cantus-csv` writing the
// same from a chant file with its properties beside it.
#include "facsimile/facsimile_saving.h"
#include "files/file_saver.h"
#include "interchange/cantus_csv_writer.h"
#include "interchange/volpiano_writer.h"
#include "interchange_fixtures.h"
#include "support/support.h"
#include "support/tool_run.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace test_cantus_csv {

using namespace chant;
using chanttest::shippedInterchange;

namespace {

// The header the export must write, in this order. pythonReadsEveryCell joins it with commas and
// compares it with the file's first line, so a renamed, added or reordered column fails there.
const QStringList kColumns{"siglum", "folio",    "sequence",  "incipit",     "feast",
                           "office", "genre",    "position",  "cantus_id",   "mode",
                           "finalis", "differentia", "fulltext", "volpiano"};

// The sample Kyrie as three chants of a St. Gall manuscript: two on one page, one with a
// value holding a comma, quotes and a line end, and one described by nothing.
std::vector<Chant> chantsOfCantatorium() {
    Chant kyrie = chanttest::sampleChant();
    // Words as a transcriber marks them: "Ky- ri- e " (hyphens and a space at the word's end).
    kyrie.syllable(1).text = QStringLiteral("Ky-");
    kyrie.syllable(2).text = QStringLiteral("ri-");
    kyrie.syllable(3).text = QStringLiteral("e ");
    ChantProperties& p = kyrie.properties;
    p.set(PropertyField::Siglum, QStringLiteral("CH-SGs 359"));
    p.set(PropertyField::Folio, QStringLiteral("p. 1"));
    p.set(PropertyField::Genre, QStringLiteral("Kyrie"));
    p.set(PropertyField::Mode, QStringLiteral("1"));
    p.set(PropertyField::Feast, QStringLiteral("Dominica, \"ad libitum\"\nin feriis"));
    p.set(PropertyField::CantusId, QStringLiteral("909000"));
    // The copy is made after the shared properties are set, so the second chant repeats the
    // siglum, folio and awkward feast. It adds a position and a differentia that starts with '=',
    // which the writer must escape.
    Chant second = kyrie;
    second.properties.set(PropertyField::Position, QStringLiteral("2"));
    second.properties.set(PropertyField::Differentia, QStringLiteral("=a"));
    Chant nothing = chanttest::sampleChant();
    // With default properties the test expects every descriptive cell of this row to be empty,
    // sequence included. Its Volpiano cell still comes from the notes.
    nothing.properties = ChantProperties();
    return {kyrie, second, nothing};
}

// The rows of a CSV file as Python's csv module reads them, or an error.
QJsonArray rowsReadByPython(const QString& path, QString* problem) {
    // Without python3 the function reports that through `problem` and returns no rows; the caller
    // then skips instead of failing.
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty()) {
        *problem = QStringLiteral("python3 is not installed");
        return {};
    }
    QProcess process;
    // newline='' lets the csv module handle the CR LF row ends and the line break quoted inside
    // the feast cell itself. DictReader keys each row by the header, so the JSON output is a list
    // of objects.
    process.start(python, {QStringLiteral("-c"),
                           QStringLiteral("import csv, json, sys\n"
                                          "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                                          "    rows = list(csv.DictReader(f))\n"
                                          "print(json.dumps(rows))\n"),
                           path});
    // On a timeout or a nonzero exit, Python's standard error is passed back as the problem.
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        *problem = QString::fromUtf8(process.readAllStandardError());
        return {};
    }
    // Output that is not a JSON array gives an empty array, which the row count check then
    // catches.
    return QJsonDocument::fromJson(process.readAllStandardOutput()).array();
}

}  // namespace

class TestCantusCsv : public QObject {
    Q_OBJECT
private slots:
    void wordsOfTheText_data();
    void wordsOfTheText();
    void pythonReadsEveryCell();
    void toolWritesTheSame();
};

void TestCantusCsv::wordsOfTheText_data() {
    QTest::addColumn<QStringList>("syllables");
    QTest::addColumn<QList<int>>("phrases");
    QTest::addColumn<QString>("fullText");
    QTest::addColumn<QString>("incipit");
    // A trailing hyphen joins a syllable to the next one and a trailing space ends a word: Al- le-
    // lu- ia gives Alleluia. The last word needs no space.
    QTest::newRow("hyphens and spaces")
        << QStringList{"Al-", "le-", "lu-", "ia ", "Di-", "es ", "sanc-", "ti-", "fi-", "ca-", "tus"}
        << QList<int>{} << "Alleluia Dies sanctificatus" << "Alleluia Dies sanctificatus";
    // A leading space also starts a new word: Vi, de and runt join into Viderunt before " om"
    // begins omnes.
    QTest::newRow("a space before the word")
        << QStringList{"Vi", "de", "runt", " om", "nes", " fi", "nes", " ter", "rae"}
        << QList<int>{} << "Viderunt omnes fines terrae" << "Viderunt omnes fines terrae";
    // Syllables are numbered from 1, as Ky-/ri-/e in chantsOfCantatorium shows, so syllable 7 is
    // "in ". The phrase mark there stops the incipit after two words, before the four-word cap is
    // reached.
    QTest::newRow("incipit ends with the first phrase")
        << QStringList{"Qui ", "me", "di", "ta", "bi", "tur ", "in ", "le", "ge"}
        << QList<int>{7} << "Qui meditabitur in lege" << "Qui meditabitur";
    // With no phrase mark the incipit keeps the first four of the six words.
    QTest::newRow("at most four words")
        << QStringList{"Pu-", "er ", "na-", "tus ", "est ", "no-", "bis ", "et ", "fi-", "li-", "us"}
        << QList<int>{} << "Puer natus est nobis et filius" << "Puer natus est nobis";
    QTest::newRow("one syllable holds words") << QStringList{"Kyrie eleison"} << QList<int>{}
                                              << "Kyrie eleison" << "Kyrie eleison";
    // A hyphen standing alone is kept as text rather than taken as a join mark.
    QTest::newRow("a lone hyphen stays") << QStringList{"A", "-", "men"} << QList<int>{}
                                         << "A-men" << "A-men";
}

void TestCantusCsv::wordsOfTheText() {
    QFETCH(QStringList, syllables);
    QFETCH(QList<int>, phrases);
    QFETCH(QString, fullText);
    QFETCH(QString, incipit);
    Chant chant;
    for (const QString& text : syllables) {
        Syllable s;
        s.text = text;
        chant.syllables.push_back(s);
    }
    // Phrase numbers go through syllable(), so they count from 1.
    for (int s : phrases)
        chant.syllable(s).phrase = true;
    QCOMPARE(chantFullText(chant), fullText);
    QCOMPARE(chantIncipit(chant), incipit);
}

void TestCantusCsv::pythonReadsEveryCell() {
    const std::vector<Chant> chants = chantsOfCantatorium();
    std::vector<const Chant*> list;
    for (const Chant& c : chants)
        list.push_back(&c);
    const CantusCsvExport csv = exportCantusCsv(list);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("cantatorium.csv"));
    QVERIFY(chanttest::writeFile(path, csv.text));
    QString problem;
    const QJsonArray rows = rowsReadByPython(path, &problem);
    // The skip is taken only when python3 is really absent; any other problem reaches the QVERIFY2
    // below and fails with Python's message.
    if (!problem.isEmpty() && QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty())
        QSKIP("python3 is not installed");
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(rows.size(), 3);
    // Equal key count plus each name present means DictReader saw exactly these columns and no
    // extra one split off by a misquoted cell.
    QCOMPARE(rows[0].toObject().keys().size(), kColumns.size());
    for (const QString& column : kColumns)
        QVERIFY2(rows[0].toObject().contains(column), qPrintable(column));
    // The raw first line up to the first CR is checked as well, because DictReader's keys do not
    // keep the column order.
    QCOMPARE(QString::fromUtf8(csv.text.left(csv.text.indexOf('\r'))), kColumns.join(QLatin1Char(',')));

    const QJsonObject first = rows[0].toObject();
    QCOMPARE(first["siglum"].toString(), QStringLiteral("CH-SGs 359"));
    QCOMPARE(first["folio"].toString(), QStringLiteral("p. 1"));
    QCOMPARE(first["sequence"].toString(), QStringLiteral("1"));
    // The comma, the quotes and the line break come back intact only if the writer quotes the cell
    // and doubles the inner quotes.
    QCOMPARE(first["feast"].toString(), QStringLiteral("Dominica, \"ad libitum\"\nin feriis"));
    QCOMPARE(first["genre"].toString(), QStringLiteral("Kyrie"));
    QCOMPARE(first["mode"].toString(), QStringLiteral("1"));
    QCOMPARE(first["cantus_id"].toString(), QStringLiteral("909000"));
    QCOMPARE(first["office"].toString(), QString());
    QVERIFY2(first["fulltext"].toString().startsWith(QStringLiteral("Kyrie ")),
             qPrintable(first["fulltext"].toString()));
    // The join hyphens of Ky- and ri- must not reach the full text.
    QVERIFY(!first["fulltext"].toString().contains(QLatin1Char('-')));
    QVERIFY(first["fulltext"].toString().startsWith(first["incipit"].toString()));
    // The Volpiano cell is the Volpiano export's line of the chant, byte for byte.
    QByteArray line = exportVolpiano({&chants[0]}).text;
    // Dropping the last byte removes the line end the Volpiano export writes after the chant's one
    // line.
    line.chop(1);
    QCOMPARE(first["volpiano"].toString().toUtf8(), line);

    const QJsonObject second = rows[1].toObject();
    QCOMPARE(second["sequence"].toString(), QStringLiteral("2"));
    QCOMPARE(second["position"].toString(), QStringLiteral("2"));
    // A cell a spreadsheet would take for a formula keeps an apostrophe before it.
    QCOMPARE(second["differentia"].toString(), QStringLiteral("'=a"));
    // Only the second chant's differentia begins with '=', so the warning counts one cell.
    QVERIFY2(csv.warnings.join(QLatin1Char('\n')).contains(QStringLiteral("1 cell that a spreadsheet")),
             qPrintable(csv.warnings.join(QLatin1Char('\n'))));

    const QJsonObject empty = rows[2].toObject();
    for (const char* column : {"siglum", "folio", "sequence", "feast", "office", "genre",
                               "position", "cantus_id", "mode", "finalis", "differentia"})
        QCOMPARE(empty[QLatin1String(column)].toString(), QString());
    // Even with no properties the notes still fill the Volpiano cell.
    QVERIFY(!empty["volpiano"].toString().isEmpty());
}

void TestCantusCsv::toolWritesTheSame() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const std::vector<Chant> chants = chantsOfCantatorium();
    const QString chantPath = dir.filePath(QStringLiteral("cantatorium.cht"));
    {
        // The block ends the saver's lifetime before chant-tool runs on the file.
        FileSaver saver(chantPath);
        QString error;
        QVERIFY2(writeChantsAndFacsimile(saver, chants, shippedInterchange().catalogue, &error),
                 qPrintable(error));
    }
    const QString out = dir.filePath(QStringLiteral("cantatorium.csv"));
    const chanttest::ToolRun run = chanttest::runTool(
        {QStringLiteral("export"), chantPath, QStringLiteral("--cantus-csv"), out});
    QCOMPARE(run.exitCode, 0);
    std::vector<const Chant*> list;
    for (const Chant& c : chants)
        list.push_back(&c);
    // The tool's file must equal, byte for byte, what exportCantusCsv writes for the same chants
    // in memory. So saving and reloading the properties loses nothing the CSV shows.
    QCOMPARE(chanttest::fileBytes(out), exportCantusCsv(list).text);
    // The warning goes to standard error, prefixed with the output path.
    QVERIFY2(run.errText().contains(out + QStringLiteral(": warning: 1 cell that a spreadsheet")),
             run.err.constData());
    // One chant of them.
    const chanttest::ToolRun one = chanttest::runTool(
        {QStringLiteral("export"), chantPath, QStringLiteral("--cantus-csv"), out,
         QStringLiteral("--chant"), QStringLiteral("3")});
    QCOMPARE(one.exitCode, 0);
    // Two CR LF ends, one for the header and one for chant 3. The count holds because chant 3 has
    // no feast with a line break inside it.
    QCOMPARE(chanttest::fileBytes(out).count("\r\n"), 2);
}

}  // namespace test_cantus_csv

QTEST_GUILESS_MAIN(test_cantus_csv::TestCantusCsv)
#include "test_cantus_csv.moc"

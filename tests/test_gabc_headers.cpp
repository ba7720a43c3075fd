// What scholars write in a GABC score's header comes in and goes out again: scores in the
// style of real St. Gall transcriptions, with a dozen and more headers (the standard ones,
// Gregorio's layout headers, headers of one's own, a header given twice, a value over two
// lines), through import (known headers in their fields, the others as pairs) and export
// (every header back with its value, in its order), and once more through import.
#include "interchange/gabc_headers.h"
#include "interchange/gabc_reader.h"
#include "interchange/gabc_writer.h"
#include "interchange_fixtures.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <utility>

namespace test_gabc_headers {

using namespace chant;
using chanttest::Interchange;
using chanttest::shippedInterchange;

namespace {

// A missing fixture stops the whole run through qFatal instead of failing only one test.
QByteArray fixture(const QString& name) {
    QFile file(QStringLiteral(CHANT_TEST_DATA_DIR "/gabc/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read fixture %s", qPrintable(name));
    return file.readAll();
}

using Header = std::pair<QString, QString>;

// The header fields of a score with a value, in their order ("%" comments and the line
// "%%" aside), values of several lines joined as the score gives them.
std::vector<Header> headersOf(const QByteArray& score) {
    // The line "%%" ends the header. The key is the text before the first colon, and a value keeps
    // taking the next lines, untrimmed, until it ends in ';'. Trailing semicolons are then
    // chopped, so "user-notes: first", "", "third;;" gives the value "first\n\nthird". Headers
    // whose value ends up empty are dropped.
    std::vector<Header> headers;
    const QStringList lines = QString::fromUtf8(score).split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line == QLatin1String("%%"))
            break;
        if (line.isEmpty() || line.startsWith(QLatin1Char('%')))
            continue;
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        QString value = line.mid(colon + 1).trimmed();
        while (!value.endsWith(QLatin1Char(';')) && i + 1 < lines.size())
            value += QLatin1Char('\n') + lines[++i];
        value = value.trimmed();
        while (value.endsWith(QLatin1Char(';')))
            value.chop(1);
        if (!value.trimmed().isEmpty())
            headers.emplace_back(line.left(colon).trimmed(), value.trimmed());
    }
    return headers;
}

// A score that fails to import stops the run and prints the reader's error text.
GabcImport imported(const QByteArray& score) {
    GabcImport result;
    ReadError error;
    if (!importGabc(score, QStringLiteral("score.gabc"), shippedInterchange().catalogue,
                    shippedInterchange().table, result, &error))
        qFatal("%s", qPrintable(error.toString()));
    return result;
}

}  // namespace

class TestGabcHeaders : public QObject {
    Q_OBJECT
private slots:
    void knownHeadersFillTheirFields();
    void everyHeaderComesBack_data();
    void everyHeaderComesBack();
    void oddValuesComeBackTheSame_data();
    void oddValuesComeBackTheSame();
    void whatGabcCannotHoldIsTold();
    void gregorioTakesTheHeaders();
};

// Headers with a field of their own land in that field. All others stay as key and value pairs in
// score order, and "annotation", given twice, appears twice.
void TestGabcHeaders::knownHeadersFillTheirFields() {
    const GabcImport result = imported(fixture(QStringLiteral("alleluia_dies_sanctificatus.gabc")));
    const ChantProperties& p = result.chant.properties;
    QCOMPARE(result.chant.fullName, QStringLiteral("Alleluia Dies sanctificatus"));
    QCOMPARE(p.value(PropertyField::Genre), QStringLiteral("Alleluia"));
    QCOMPARE(p.value(PropertyField::Feast), QStringLiteral("In Nativitate Domini, ad tertiam missam"));
    QCOMPARE(p.value(PropertyField::Mode), QStringLiteral("2"));
    QCOMPARE(p.value(PropertyField::Differentia), QStringLiteral("D"));
    QCOMPARE(p.value(PropertyField::Source), QStringLiteral("Cantatorium (Cod. Sang. 359), facsimile"));
    QCOMPARE(p.value(PropertyField::Siglum), QStringLiteral("CH-SGs 359"));
    QCOMPARE(p.value(PropertyField::Folio), QStringLiteral("p. 34"));
    QCOMPARE(p.value(PropertyField::Transcriber), QStringLiteral("A. Quellenberg"));
    QCOMPARE(p.value(PropertyField::Date), QStringLiteral("2026-11-02"));
    QCOMPARE(p.value(PropertyField::CantusId), QStringLiteral("g01099"));
    QCOMPARE(p.value(PropertyField::Notes),
             QStringLiteral("Neumes over an erasure on \"di-\".\nEpisema on \"sanc\" is faint."));
    std::vector<Header> pairs;
    for (const PropertyEntry& e : p.pairs())
        pairs.emplace_back(e.key, e.value);
    const std::vector<Header> expected{
        {"manuscript-storage-place", "St. Gallen, Stiftsbibliothek"},
        {"ntranscriber", "A. Quellenberg"},
        {"nabc-source", "CH-SGs 359, p. 34, lines 3-5"},
        {"annotation", "ALL."},
        {"annotation", "II"},
        {"neumes-checked-against", "Einsiedeln 121, p. 42"}};
    QCOMPARE(pairs, expected);
    // The header itself is read without a word to say (the body's NABC may have some).
    const int headerLines = static_cast<int>(
        fixture(QStringLiteral("alleluia_dies_sanctificatus.gabc")).left(
            fixture(QStringLiteral("alleluia_dies_sanctificatus.gabc")).indexOf("\n%%\n")).count('\n') + 2);
    for (const ReaderMessage& w : result.warnings.kept())
        QVERIFY2(w.line > headerLines, qPrintable(w.text));
}

void TestGabcHeaders::everyHeaderComesBack_data() {
    QTest::addColumn<QString>("score");
    QTest::newRow("St. Gall Alleluia, headers of one's own")
        << QStringLiteral("alleluia_dies_sanctificatus.gabc");
    QTest::newRow("offertory with Gregorio's layout headers")
        << QStringLiteral("offertorium_tui_sunt_caeli.gabc");
    QTest::newRow("communion, the seven header fields of an older score")
        << QStringLiteral("communio.gabc");
}

// Each score takes three steps: export with no warnings, compare header sequences with the
// original, then import again and compare chants.
void TestGabcHeaders::everyHeaderComesBack() {
    QFETCH(QString, score);
    const QByteArray original = fixture(score);
    const GabcImport first = imported(original);
    const Interchange& shipped = shippedInterchange();
    const GabcExport exported = exportGabc(first.chant, shipped.catalogue, shipped.table);
    QVERIFY2(exported.warnings.isEmpty(), qPrintable(exported.warnings.join(QLatin1Char('\n'))));
    // Every header of the score with a value, with that value and in its order (the
    // export writes short-name after the name, nabc-lines after the others).
    const auto withoutOwn = [](std::vector<Header> headers) {
        std::erase_if(headers, [](const Header& h) {
            return h.first == QLatin1String("short-name") || h.first == QLatin1String("nabc-lines");
        });
        return headers;
    };
    QCOMPARE(withoutOwn(headersOf(exported.text)), withoutOwn(headersOf(original)));
    // And read again, the same chant.
    const GabcImport second = imported(exported.text);
    QCOMPARE(second.chant.properties, first.chant.properties);
    QVERIFY(second.chant == first.chant);
}

// Each row gives a header line, the property key it is stored under and the expected value. The
// rows show that a tab becomes a space, "user-notes" is stored as "notes", "book" is stored as
// "source", a "%" after the ';' is dropped, a "%" inside the value is kept, and a repeated header
// keeps its first value.
void TestGabcHeaders::oddValuesComeBackTheSame_data() {
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::newRow("a tab") << QByteArray("annotation: Gr.\tI;\n") << "annotation" << "Gr. I";
    QTest::newRow("an empty line inside")
        << QByteArray("user-notes: first\n\nthird;;\n") << "notes" << "first\n\nthird";
    QTest::newRow("ending in a semicolon")
        << QByteArray("commentary: Ps. 2;;;\n") << "commentary" << "Ps. 2;";
    QTest::newRow("a comment after it")
        << QByteArray("mode: 8; % the differentia is in doubt\n") << "mode" << "8";
    QTest::newRow("a per cent sign inside")
        << QByteArray("book: Liber 100 % sure;\n") << "source" << "Liber 100 % sure";
    QTest::newRow("given twice") << QByteArray("mode: 1;\nmode: 2;\n") << "mode" << "1";
}

void TestGabcHeaders::oddValuesComeBackTheSame() {
    QFETCH(QByteArray, header);
    QFETCH(QString, key);
    QFETCH(QString, value);
    // The header is wrapped in the smallest score these tests use: a name, nabc-lines, the "%%"
    // line and a one-syllable body.
    const QByteArray score = "name: Test;\n" + header + "nabc-lines: 1;\n%%\n(c4) A(f|ta) (::)\n";
    const GabcImport first = imported(score);
    QString read;
    // entries() is searched for the first entry with the key; if none matches, read stays empty
    // and the comparison fails.
    for (const PropertyEntry& e : first.chant.properties.entries()) {
        if (e.key == key) {
            read = e.value;
            break;
        }
    }
    QCOMPARE(read, value);
    const Interchange& shipped = shippedInterchange();
    const GabcExport exported = exportGabc(first.chant, shipped.catalogue, shipped.table);
    QVERIFY2(exported.warnings.isEmpty(), qPrintable(exported.warnings.join(QLatin1Char('\n'))));
    QCOMPARE(imported(exported.text).chant.properties, first.chant.properties);
}

// Three pairs must each produce an export warning. One has a key with spaces, one has the key
// "name", and one has line ends in its value. The first two are left out, while the third is
// written with "\r" and "\n" each turned into a space, so "KY.\r\n" becomes "KY.  ;".
void TestGabcHeaders::whatGabcCannotHoldIsTold() {
    Chant chant = chanttest::sampleChant();
    chant.properties.addPair(QStringLiteral("Bemerkung des Schreibers"), QStringLiteral("Rasur"));
    chant.properties.addPair(QStringLiteral("name"), QStringLiteral("a second name"));
    chant.properties.addPair(QStringLiteral("annotation"), QStringLiteral("KY.\r\n"));
    const Interchange& shipped = shippedInterchange();
    const GabcExport exported = exportGabc(chant, shipped.catalogue, shipped.table);
    const QString warnings = exported.warnings.join(QLatin1Char('\n'));
    QVERIFY2(warnings.contains(QStringLiteral("the pair \"Bemerkung des Schreibers\" is left out")),
             qPrintable(warnings));
    QVERIFY2(warnings.contains(QStringLiteral("the pair \"name\" is left out")), qPrintable(warnings));
    QVERIFY2(warnings.contains(QStringLiteral("the header \"annotation\" is written with its line "
                                              "ends as spaces")),
             qPrintable(warnings));
    QVERIFY(exported.text.contains("annotation: KY.  ;\n"));
    QVERIFY(!exported.text.contains("a second name"));
}

// gregorio is run only if it is found on the PATH. Position, Finalis and Office are set first so
// that their headers appear in the exported score gregorio reads.
void TestGabcHeaders::gregorioTakesTheHeaders() {
    const QString gregorio = QStandardPaths::findExecutable(QStringLiteral("gregorio"));
    if (gregorio.isEmpty())
        QSKIP("gregorio is not installed (Debian: texlive-binaries)");
    Chant chant = imported(fixture(QStringLiteral("alleluia_dies_sanctificatus.gabc"))).chant;
    chant.properties.set(PropertyField::Position, QStringLiteral("2"));
    chant.properties.set(PropertyField::Finalis, QStringLiteral("D"));
    chant.properties.set(PropertyField::Office, QStringLiteral("Missa"));
    const Interchange& shipped = shippedInterchange();
    const GabcExport exported = exportGabc(chant, shipped.catalogue, shipped.table);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("score.gabc")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // write returns the number of bytes written, so the comparison confirms the whole score
    // reached the file.
    QCOMPARE(file.write(exported.text), exported.text.size());
    file.close();
    QProcess process;
    process.setWorkingDirectory(dir.path());
    process.start(gregorio, {QStringLiteral("-o"), QStringLiteral("score.gtex"),
                             QStringLiteral("score.gabc")});
    // waitForFinished returns false if gregorio does not start or does not finish within 60000 ms
    // (60 s).
    QVERIFY(process.waitForFinished(60000));
    const QByteArray err = process.readAllStandardError();
    QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
             err.constData());
    // A zero exit code is not enough: any "error" reported on stderr also fails the test.
    QVERIFY2(!err.contains("error"), err.constData());
}

}  // namespace test_gabc_headers

// QProcess only needs a core application, so no GUI application is created.
QTEST_GUILESS_MAIN(test_gabc_headers::TestGabcHeaders)
#include "test_gabc_headers.moc"

// What scholars record about a chant in the MEI header: the transcriber in the respStmt,
// the siglum and folio in a source of the sourceDesc, the Cantus ID, genre and mode in the
// chant's work, every other field and pair an annotation of the work. The export stays
// valid against the MEI 5 neumes schema (jing), and the import gives every property back.
#include "interchange/gabc_reader.h"
#include "interchange/mei_reader.h"
#include "interchange/mei_writer.h"
#include "interchange_fixtures.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace test_mei_properties {

using namespace chant;
using chanttest::shippedInterchange;

namespace {

// Chants are numbered from 1, which gives the chant1, chant2 and chant3 ids the header tests look
// for. No folder is passed, since these chants have no facsimile.
QByteArray exportChants(const std::vector<Chant>& chants) {
    std::vector<MeiChant> list;
    for (size_t i = 0; i < chants.size(); ++i)
        list.push_back({static_cast<int>(i + 1), &chants[i]});
    const MeiExport out = exportMei(list, shippedInterchange().catalogue, shippedInterchange().mei,
                                    QStringLiteral("Cantatorium"));
    return out.text;
}

// The properties in the order the MEI import gives them: the fields in their order, then
// the pairs in theirs.
ChantProperties inFieldOrder(const ChantProperties& p) {
    // Every field in propertyFields order is set from p, then every pair is added in its own
    // order. The result is laid out the way the import rebuilds properties, so QCOMPARE meets the
    // same order on both sides.
    ChantProperties ordered;
    for (const PropertyFieldInfo& info : propertyFields())
        ordered.set(info.field, p.value(info.field));
    for (const PropertyEntry& e : p.pairs())
        ordered.addPair(e.key, e.value);
    return ordered;
}

std::vector<Chant> describedChants() {
    // The first chant fills every field and has pairs that repeat the key "annotation" and one
    // whose key holds spaces. The transcriber contains & and the notes contain a newline and
    // quotes, so escaping gets exercised.
    Chant alleluia = chanttest::sampleChant();
    ChantProperties& a = alleluia.properties;
    a.set(PropertyField::Transcriber, QStringLiteral("A. Quellenberg & B. Neumann"));
    a.set(PropertyField::Siglum, QStringLiteral("CH-SGs 359"));
    a.set(PropertyField::Folio, QStringLiteral("p. 34"));
    a.set(PropertyField::Position, QStringLiteral("2"));
    a.set(PropertyField::CantusId, QStringLiteral("g01099"));
    a.set(PropertyField::Genre, QStringLiteral("Alleluia"));
    a.set(PropertyField::Office, QStringLiteral("Missa"));
    a.set(PropertyField::Feast, QStringLiteral("Nativitas Domini"));
    a.set(PropertyField::Mode, QStringLiteral("2"));
    a.set(PropertyField::Differentia, QStringLiteral("D"));
    a.set(PropertyField::Finalis, QStringLiteral("D"));
    a.set(PropertyField::Date, QStringLiteral("2026-11-02"));
    a.set(PropertyField::Source, QStringLiteral("Cantatorium, facsimile 1988"));
    a.set(PropertyField::Notes, QStringLiteral("Over an erasure.\nSee \"di\"."));
    a.addPair(QStringLiteral("annotation"), QStringLiteral("ALL."));
    a.addPair(QStringLiteral("annotation"), QStringLiteral("II"));
    a.addPair(QStringLiteral("Bemerkung des Schreibers"), QStringLiteral("Rasur"));
    // The second chant sets only folio and transcriber, so it still gets a source and a persName.
    // The third sets nothing and must write no header entries of its own.
    Chant second = chanttest::sampleChant();
    second.fullName = QStringLiteral("Kyrie II");
    second.properties.set(PropertyField::Folio, QStringLiteral("p. 35"));
    second.properties.set(PropertyField::Transcriber, QStringLiteral("B. Neumann"));
    Chant bare = chanttest::sampleChant();
    bare.fullName = QStringLiteral("Kyrie III");
    return {alleluia, second, bare};
}

}  // namespace

class TestMeiProperties : public QObject {
    Q_OBJECT
private slots:
    void headerHoldsTheProperties();
    void exportIsValidMei();
    void importGivesThemBack();
};

void TestMeiProperties::headerHoldsTheProperties() {
    const QByteArray mei = exportChants(describedChants());
    // The fragments include newlines and indentation, so a change to how the header is laid out
    // breaks this test as well as a change to its content.
    for (const char* expected :
         {"<respStmt>\n          <persName role=\"transcriber\" corresp=\"#chant1\">A. "
          "Quellenberg &amp; B. Neumann</persName>\n",
          "<persName role=\"transcriber\" corresp=\"#chant2\">B. Neumann</persName>",
          "<source xml:id=\"chant1source\" corresp=\"#chant1\">\n          <bibl>\n"
          "            <identifier type=\"siglum\">CH-SGs 359</identifier>\n"
          "            <biblScope unit=\"folio\">p. 34</biblScope>",
          "<source xml:id=\"chant2source\" corresp=\"#chant2\">",
          "<work xml:id=\"chant1\">\n        <identifier type=\"cantus\">g01099</identifier>\n"
          "        <title>",
          "<annot type=\"property\" label=\"feast\">Nativitas Domini</annot>",
          "<annot type=\"pair\" label=\"Bemerkung des Schreibers\">Rasur</annot>",
          "<term type=\"genre\">Alleluia</term>", "<term type=\"mode\">2</term>"})
        QVERIFY2(mei.contains(expected), expected);
    // A chant without siglum or folio gets no source element. Only the two chants with a
    // transcriber get a persName, which gives the count of 2.
    QVERIFY(!mei.contains("chant3source"));
    QCOMPARE(mei.count("<persName"), 2);
}

void TestMeiProperties::exportIsValidMei() {
    // Like the facsimile test, this needs jing and the compiled-in schema path, and it is skipped
    // without them.
    const QString jing = QStandardPaths::findExecutable(QStringLiteral("jing"));
    if (jing.isEmpty())
        QSKIP("jing is not installed (scripts/install-deps.sh --tests installs it)");
    const QString schema = QStringLiteral(CHANT_MEI_SCHEMA);
    if (!QFileInfo::exists(schema))
        QSKIP(qPrintable(QStringLiteral("no MEI schema at %1 (set CHANT_MEI_SCHEMA)").arg(schema)));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("cantatorium.mei"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(exportChants(describedChants()));
    file.close();
    QProcess process;
    process.start(jing, {schema, path});
    QVERIFY(process.waitForFinished(120000));
    // jing reports errors on standard output; the first 2000 bytes are shown when it fails.
    QVERIFY2(process.exitCode() == 0, process.readAllStandardOutput().left(2000).constData());
}

void TestMeiProperties::importGivesThemBack() {
    const std::vector<Chant> chants = describedChants();
    MeiImport back;
    ReadError error;
    QVERIFY2(importMei(exportChants(chants), QStringLiteral("cantatorium.mei"),
                       shippedInterchange().catalogue, shippedInterchange().mei, back, &error),
             qPrintable(error.toString()));
    QCOMPARE(back.chants.size(), chants.size());
    // The import rebuilds fields before pairs, so each original is reordered before the
    // comparison.
    for (size_t c = 0; c < chants.size(); ++c)
        QCOMPARE(back.chants[c].properties, inFieldOrder(chants[c].properties));

    // A real-style score's headers through GABC, MEI and back.
    QFile score(QStringLiteral(CHANT_TEST_DATA_DIR "/gabc/alleluia_dies_sanctificatus.gabc"));
    QVERIFY(score.open(QIODevice::ReadOnly));
    GabcImport gabc;
    // GABC reading uses the shipped table, while MEI reading uses the shipped MEI mapping; both
    // use the same catalogue.
    QVERIFY2(importGabc(score.readAll(), QStringLiteral("alleluia.gabc"),
                        shippedInterchange().catalogue, shippedInterchange().table, gabc, &error),
             qPrintable(error.toString()));
    MeiImport again;
    QVERIFY2(importMei(exportChants({gabc.chant}), QStringLiteral("alleluia.mei"),
                       shippedInterchange().catalogue, shippedInterchange().mei, again, &error),
             qPrintable(error.toString()));
    QCOMPARE(again.chants.size(), size_t(1));
    QCOMPARE(again.chants[0].properties, inFieldOrder(gabc.chant.properties));
}

}  // namespace test_mei_properties

QTEST_GUILESS_MAIN(test_mei_properties::TestMeiProperties)
#include "test_mei_properties.moc"

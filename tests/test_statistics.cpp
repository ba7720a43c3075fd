// Counts of neume types, details, relative positions and letters over a chant and over a
// small collection, and the same as table rows and CSV.
#include "analysis/statistics.h"
#include "analysis_fixtures.h"

#include <QtTest>

namespace test_statistics {

using namespace chant;
using analysistest::chantOf;
using analysistest::miniCatalogue;

namespace {

// These are indices into types and namedDetails for the mini catalogue's types. Index 0 holds
// neumes without a type, such as the none neume, so types has five entries.
enum : int { Punctum = 1, Pes, Torculus, Clivis };

// Chant A holds every sort of detail and a note without a known relative position;
// chant B a liquescent pes with quilisma and a named detail.
ChantStore fixtureStore() {
    ChantStore store;
    Chant a = chantOf(QStringLiteral("A"),
                      "Ky: ~pes ?f +g | !pes ? + | clivis ?h -g; "
                      "ri: torculus -f +g -f | none ?; e: punctum =e");
    a.syllable(1).neume(1).details = TaggedValue::integer(5);  // pes quadratus
    a.syllable(1).neume(2).details = TaggedValue::integer(3);  // ep
    a.syllable(1).neume(3).detailKind = DetailKind::NoteString;                     // c on note 1, long on note 2
    a.syllable(1).neume(3).details = TaggedValue::text(QStringLiteral("c1tel2"));
    a.syllable(2).neume(1).detailKind = DetailKind::FreeText;
    a.syllable(2).neume(1).details = TaggedValue::text(QStringLiteral("tenete"));
    a.syllable(2).neume(2).details = TaggedValue::integer(1);  // c
    // Moves the untyped neume's only note out of the listed relative positions, so it is counted
    // in otherRelPos instead of the ? count.
    a.syllable(2).neume(2).note(1).relPos = RelPos::NotInPattern;
    a.syllable(3).neume(1).details = TaggedValue::integer(9);  // punctum has no named details
    // The ~ and ! together make B's pes count in both the liquescent and the quilisma totals.
    Chant b = chantOf(QStringLiteral("B"), "Glo: ~!pes ?c +d; ri: clivis ?d -c");
    b.syllable(1).neume(1).details = TaggedValue::integer(6);  // pes rotundus
    store.chants = {a, b};
    return store;
}

std::array<qint64, kRelPosCount> relPosCounts(
    std::initializer_list<std::pair<const char*, qint64>> counts) {
    // Zero-initialised, so comparing whole arrays also checks that every relative position not
    // listed counted none.
    std::array<qint64, kRelPosCount> all{};
    for (const auto& [symbol, count] : counts) {
        // Each symbol goes through the same note parser as the fixtures, so the index matches the
        // one the statistics give that relative position.
        const RelPos relPos = analysistest::noteOf(QString::fromLatin1(symbol)).relPos;
        all[static_cast<size_t>(vocabularyIndex(relPos))] = count;
    }
    return all;
}

}  // namespace

class TestStatistics : public QObject {
    Q_OBJECT
private slots:
    void collection();
    void oneChant();
    void rowsAndCsv();
    void csvQuotesFields();
    void csvNamesNeverFormulas_data();
    void csvNamesNeverFormulas();
};

void TestStatistics::collection() {
    const ChantStatistics s = collectionStatistics(fixtureStore(), miniCatalogue());
    // Chant A has 3 syllables, 6 neumes and 11 notes, and B has 2, 2 and 4. The three unlettered
    // notes are the two of !pes ? + and the one of none ?.
    QCOMPARE(s.chants, 2);
    QCOMPARE(s.syllables, 5);
    QCOMPARE(s.neumes, 8);
    QCOMPARE(s.notes, 15);
    QCOMPARE(s.letteredNotes, 12);
    QCOMPARE(s.types.size(), size_t(5));
    QCOMPARE(s.types[0], (NeumeTypeCount{1, 0, 0}));
    QCOMPARE(s.types[Punctum], (NeumeTypeCount{1, 0, 0}));
    // Pes counts three in all: A's ~pes and B's ~!pes are liquescent, and A's !pes and B's ~!pes
    // are quilisma.
    QCOMPARE(s.types[Pes], (NeumeTypeCount{3, 2, 2}));
    QCOMPARE(s.types[Torculus], (NeumeTypeCount{1, 0, 0}));
    QCOMPARE(s.types[Clivis], (NeumeTypeCount{2, 0, 0}));
    QCOMPARE(s.plainDetails, (std::array<qint64, 5>{0, 1, 0, 1, 0}));
    QCOMPARE(s.noteMarks, (std::array<qint64, 5>{0, 1, 0, 0, 1}));
    // Integer detail 5 on A's pes and 6 on B's pes count as named details of the pes, while 9 on
    // the punctum, which has no named details, counts as unknown.
    QCOMPARE(s.namedDetails[Pes][1], 1);
    QCOMPARE(s.namedDetails[Pes][2], 1);
    QCOMPARE(s.unknownDetails, 1);
    QCOMPARE(s.freeTextDetails, 1);
    // Five ? notes come from A's ?f, ? and ?h and B's ?c and ?d. The ? of the none neume was set
    // to NotInPattern and is the one other.
    QCOMPARE(s.relPos, relPosCounts({{"?", 5}, {"+", 4}, {"-", 4}, {"=", 1}}));
    QCOMPARE(s.otherRelPos, 1);
}

void TestStatistics::oneChant() {
    const ChantStore store = fixtureStore();
    const ChantStatistics s = chantStatistics(store.chant(2), miniCatalogue());
    QCOMPARE(s.chants, 1);
    QCOMPARE(s.syllables, 2);
    QCOMPARE(s.neumes, 2);
    QCOMPARE(s.notes, 4);
    QCOMPARE(s.letteredNotes, 4);
    QCOMPARE(s.types[Pes], (NeumeTypeCount{1, 1, 1}));
    QCOMPARE(s.types[Clivis], (NeumeTypeCount{1, 0, 0}));
    QCOMPARE(s.types[Punctum], (NeumeTypeCount{}));
    QCOMPARE(s.namedDetails[Pes][2], 1);
    QCOMPARE(s.namedDetails[Pes][1], 0);
    QCOMPARE(s.relPos, relPosCounts({{"?", 2}, {"+", 1}, {"-", 1}}));
    // The collection's counts are the sum of its chants'.
    const ChantStatistics a = chantStatistics(store.chant(1), miniCatalogue());
    const ChantStatistics all = collectionStatistics(store, miniCatalogue());
    // Counts add over chants, so A's 11 notes and B's 4 give the collection's 15.
    QCOMPARE(a.notes + s.notes, all.notes);
    QCOMPARE(a.types[Pes].liquescent + s.types[Pes].liquescent, all.types[Pes].liquescent);
}

void TestStatistics::rowsAndCsv() {
    const ChantStore store = fixtureStore();
    const std::vector<StatisticsRow> rows =
        statisticsRows(chantStatistics(store.chant(2), miniCatalogue()), miniCatalogue());
    const QByteArray csv = statisticsCsv(rows);
    const QList<QByteArray> lines = csv.split('\n');
    // CR LF ends every line, so splitting on LF leaves a CR on each piece and an empty piece after
    // the last one.
    QCOMPARE(lines.size(), qsizetype(rows.size()) + 2);  // header, rows, after the last CR LF
    QCOMPARE(lines.first(), QByteArray("section,name,count\r"));
    QCOMPARE(lines.last(), QByteArray());
    // Rows with a zero count are listed too, as for punctum and the named detail pes quadratus in
    // chant B.
    const QByteArrayList expected{
        "totals,chants,1\r",          "totals,lettered notes,4\r",
        "neume type,punctum,0\r",     "neume type,pes,1\r",
        "neume type,clivis,1\r",      "neume type,(no type),0\r",
        "liquescent,pes,1\r",         "quilisma,pes,1\r",
        "detail,ep,0\r",              "named detail,pes quadratus,0\r",
        "named detail,pes rotundus,1\r", "note mark,epi,0\r",
        "relative position,?,2\r",    "relative position,.5-,0\r",
        "relative position,(other),0\r"};
    for (const QByteArray& line : expected)
        QVERIFY2(lines.contains(line), line.constData());
    // Every type of the catalogue and every named detail has its row, counted or not.
    qsizetype typeRows = 0;
    qsizetype namedRows = 0;
    for (const StatisticsRow& row : rows) {
        typeRows += row.section == QLatin1String("neume type");
        namedRows += row.section == QLatin1String("named detail");
    }
    // The five rows are the four catalogue types plus the (no type) row.
    QCOMPARE(typeRows, qsizetype(5));
    QCOMPARE(namedRows, qsizetype(2));
}

void TestStatistics::csvQuotesFields() {
    const std::vector<StatisticsRow> rows{{QStringLiteral("neume type"),
                                           QStringLiteral("pes, \"quadratus\""), 3}};
    // A field with a comma or quote is wrapped in quotes and each inner quote is doubled.
    QCOMPARE(statisticsCsv(rows),
             QByteArray("section,name,count\r\nneume type,\"pes, \"\"quadratus\"\"\",3\r\n"));
}

void TestStatistics::csvNamesNeverFormulas_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("field");
    // A name starting with =, +, -, @ or a tab gets a leading apostrophe. This one also contains
    // quotes, so after the apostrophe is added the whole field is quoted with inner quotes
    // doubled.
    QTest::newRow("a formula") << "=HYPERLINK(\"http://x\")" << QByteArray("\"'=HYPERLINK(\"\"http://x\"\")\"");
    QTest::newRow("a command after +") << "+cmd|' /C calc'!A0" << QByteArray("'+cmd|' /C calc'!A0");
    QTest::newRow("after -") << "-2+3" << QByteArray("'-2+3");
    QTest::newRow("after @") << "@SUM(A1)" << QByteArray("'@SUM(A1)");
    QTest::newRow("a tab first") << "\tx" << QByteArray("'\tx");
    // Bare relative-position symbols stay as written, even those starting with +, - or =.
    QTest::newRow("contour symbol +") << "+" << QByteArray("+");
    QTest::newRow("contour symbol --") << "--" << QByteArray("--");
    QTest::newRow("contour symbol ?-") << "?-" << QByteArray("?-");
    QTest::newRow("contour symbol .5+") << ".5+" << QByteArray(".5+");
    QTest::newRow("contour symbol =") << "=" << QByteArray("=");
    QTest::newRow("a name") << "pes" << QByteArray("pes");
}

// Names come from catalogues that others share: opened in a spreadsheet, none of them
// runs as a formula.
void TestStatistics::csvNamesNeverFormulas() {
    QFETCH(QString, name);
    QFETCH(QByteArray, field);
    // One row is enough: the header is fixed and only the name field differs between rows.
    const QByteArray csv = statisticsCsv({{QStringLiteral("neume type"), name, 1}});
    QCOMPARE(csv, "section,name,count\r\nneume type," + field + ",1\r\n");
}

}  // namespace test_statistics

QTEST_APPLESS_MAIN(test_statistics::TestStatistics)
#include "test_statistics.moc"

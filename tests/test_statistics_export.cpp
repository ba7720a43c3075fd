// The statistics written to a CSV file: the name the save dialog returned, with the
// extension added, and the file written whole or not at all.
#include "analysis/statistics_export.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace test_statistics_export {

using namespace chant;

class TestStatisticsExport : public QObject {
    Q_OBJECT
private slots:
    void fileName_data();
    void fileName();
    void writesTheRows();
    void unwritablePathSaysWhy();
};

// Each row pairs the name the save dialog returned with the name csvFileName must give. ".csv" is
// added only when the last path part has no extension of its own, a trailing dot takes the
// extension, and an empty name stays empty.
void TestStatisticsExport::fileName_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    QTest::newRow("no extension") << "/tmp/stats" << "/tmp/stats.csv";
    QTest::newRow("csv") << "/tmp/stats.csv" << "/tmp/stats.csv";
    QTest::newRow("another extension is the user's choice") << "/tmp/stats.txt"
                                                             << "/tmp/stats.txt";
    // The dot in "a.b" belongs to a folder, so it is not an extension and ".csv" is still added.
    QTest::newRow("a dot in the folder only") << "/tmp/a.b/stats" << "/tmp/a.b/stats.csv";
    QTest::newRow("ending in a dot") << "/tmp/stats." << "/tmp/stats.csv";
    QTest::newRow("nothing chosen") << "" << "";
}

void TestStatisticsExport::fileName() {
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    QCOMPARE(csvFileName(chosen), written);
}

void TestStatisticsExport::writesTheRows() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("counts.csv"));
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("what the file held before, longer than the new content\r\n");
    }
    // The second row holds quotes and a comma, characters that a CSV field must escape.
    const std::vector<StatisticsRow> rows{{"totals", "chants", 2},
                                          {"named detail", "pes \"quadratus\", a", 1}};
    QString error;
    QVERIFY(writeStatisticsCsv(path, rows, &error));
    QVERIFY(error.isEmpty());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file's bytes must equal exactly what statisticsCsv produces for the same rows.
    QCOMPARE(file.readAll(), statisticsCsv(rows));
}

void TestStatisticsExport::unwritablePathSaysWhy() {
    QTemporaryDir dir;
    // The folder does not exist inside the fresh temporary directory, so the file cannot be
    // created.
    const QString path = dir.filePath(QStringLiteral("no such folder/counts.csv"));
    QString error;
    QVERIFY(!writeStatisticsCsv(path, {{"totals", "chants", 1}}, &error));
    // The message starts with the path and the fixed phrase, and the reason follows it; the
    // message is printed if the check fails.
    QVERIFY2(error.startsWith(path + QStringLiteral(": cannot be written: ")), qPrintable(error));
    QVERIFY(!QFile::exists(path));
}

}  // namespace test_statistics_export

QTEST_MAIN(test_statistics_export::TestStatisticsExport)
#include "test_statistics_export.moc"

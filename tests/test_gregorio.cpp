// Every score our GABC export writes is accepted by the real gregorio (Debian's
// texlive-binaries): the sample, generated chants with every kind of field, and a chant
// whose letters reach beyond one staff. gregorio refuses absolute output paths, so it runs
// in the score's folder with a relative output name.
#include "files/chant_file.h"
#include "interchange/gabc_writer.h"
#include "interchange_fixtures.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace test_gregorio {

using namespace chant;
using chanttest::Interchange;
using chanttest::shippedInterchange;

// Qt Test runs the private slots in declaration order: initTestCase once, then accepts once for
// each row that accepts_data adds.
class TestGregorio : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void accepts_data();
    void accepts();

private:
    // Full path of the gregorio executable found on the search path; when it is empty,
    // initTestCase skips the whole test case, so accepts never runs with no program.
    QString gregorio_;
};

void TestGregorio::initTestCase() {
    gregorio_ = QStandardPaths::findExecutable(QStringLiteral("gregorio"));
    if (gregorio_.isEmpty())
        QSKIP("gregorio is not installed (Debian: texlive-binaries; scripts/install-deps.sh --tests)");
}

// The rows are the sample chant, twelve generated chants with seeds 1 to 12, and one hand-built
// chant whose second syllable is rewritten below.
void TestGregorio::accepts_data() {
    QTest::addColumn<Chant>("chant");
    const Interchange& shipped = shippedInterchange();
    QTest::newRow("sample") << chanttest::sampleChant();
    for (quint32 seed = 1; seed <= 12; ++seed)
        QTest::addRow("generated %u", seed)
            << chanttest::generatedChant(seed, 40, shipped.catalogue);

    // Syllable 1 loses its own neumes and gets two: one on letter 'a' with an unknown relative
    // position, then a copy of it moved to 'p' and marked as a step up, so that one syllable spans
    // from 'a' to 'p'.
    Chant wide = chanttest::generatedChant(99, 10, shipped.catalogue);
    wide.syllable(1).neumes.clear();
    Neume low = blankNeume();
    low.typeIndex = 2;
    low.notes = {Note{RelPos::Unknown, NoteLength::Normal, 'a'}};
    Neume high = low;
    high.notes = {Note{RelPos::Up, NoteLength::Normal, 'p'}};
    wide.syllable(1).neumes = {low, high};
    QTest::newRow("letters a to p") << wide;
}

void TestGregorio::accepts() {
    QFETCH(Chant, chant);
    const Interchange& shipped = shippedInterchange();
    // The export uses the same shipped catalogue that built the generated rows, plus the shipped
    // table.
    const GabcExport exported = exportGabc(chant, shipped.catalogue, shipped.table);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("score.gabc")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Comparing the byte count catches a short write; close() flushes the file before gregorio
    // opens it.
    QCOMPARE(file.write(exported.text), exported.text.size());
    file.close();

    QProcess process;
    process.setWorkingDirectory(dir.path());
    process.start(gregorio_, {QStringLiteral("-o"), QStringLiteral("score.gtex"),
                              QStringLiteral("score.gabc")});
    // Waits at most 60 seconds; this also returns false when gregorio could not be started at all.
    QVERIFY(process.waitForFinished(60000));
    const QByteArray err = process.readAllStandardError();
    QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
             err.constData());
    // A zero exit code alone is not enough: any "error" in standard error fails the row, and the
    // text is shown.
    QVERIFY2(!err.contains("error"), err.constData());
    // A non-empty score.gtex shows that gregorio wrote its output into the temporary folder.
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("score.gtex"))).size() > 0);
}

}  // namespace test_gregorio

QTEST_GUILESS_MAIN(test_gregorio::TestGregorio)
#include "test_gregorio.moc"

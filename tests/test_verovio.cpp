// Every MEI file we write loads and renders in Verovio (npm "verovio" under node, installed
// into the build tree by the verovio_install fixture): one rendered nc for each of our
// notes, and the syllable texts in the SVG.
#include "files/chant_file.h"
#include "interchange/mei_writer.h"
#include "interchange_fixtures.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace chant;
using chanttest::Interchange;
using chanttest::shippedInterchange;

Q_DECLARE_METATYPE(Chant)

class TestVerovio : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void renders_data();
    void renders();

private:
    QString node_;
};

void TestVerovio::initTestCase() {
    node_ = QStandardPaths::findExecutable(QStringLiteral("node"));
    if (node_.isEmpty())
        QSKIP("node is not installed (scripts/install-deps.sh --tests installs it)");
    QVERIFY2(QFileInfo::exists(QStringLiteral(CHANT_NPM_DIR "/node_modules/verovio/package.json")),
             "verovio is not installed in " CHANT_NPM_DIR
             " (the verovio_install test installs it with npm)");
}

void TestVerovio::renders_data() {
    QTest::addColumn<QList<Chant>>("chants");
    const Interchange& s = shippedInterchange();
    QTest::newRow("sample") << QList<Chant>{chanttest::sampleChant()};
    QList<Chant> generated;
    for (quint32 seed = 1; seed <= 5; ++seed)
        generated.append(chanttest::generatedChant(seed, 25, s.catalogue));
    QTest::newRow("generated collection") << generated;
}

void TestVerovio::renders() {
    QFETCH(QList<Chant>, chants);
    std::vector<MeiChant> list;
    int notes = 0;
    QStringList texts;
    for (qsizetype i = 0; i < chants.size(); ++i) {
        list.push_back({static_cast<int>(i + 1), &chants[i]});
        for (const Syllable& s : chants[i].syllables) {
            texts.append(s.text.trimmed());
            for (const Neume& n : s.neumes)
                notes += n.noteCount();
        }
    }
    const MeiExport mei = exportMei(list, shippedInterchange().catalogue, shippedInterchange().mei, QStringLiteral("T"));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("chants.mei"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(mei.text), mei.text.size());
    file.close();

    QProcess process;
    process.start(node_, {QStringLiteral(CHANT_NPM_DIR "/render_mei.mjs"), path});
    QVERIFY(process.waitForFinished(120000));
    const QByteArray out = process.readAllStandardOutput();
    QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
             process.readAllStandardError().constData());
    QJsonParseError parseError;
    const QJsonObject result = QJsonDocument::fromJson(out, &parseError).object();
    QVERIFY2(parseError.error == QJsonParseError::NoError, out.left(500).constData());
    QVERIFY(result.value(QStringLiteral("loaded")).toBool());
    QVERIFY(result.value(QStringLiteral("pages")).toInt() >= 1);
    const QString log = result.value(QStringLiteral("log")).toString();
    QVERIFY2(!log.contains(QStringLiteral("[Error]")), qPrintable(log));
    QCOMPARE(result.value(QStringLiteral("nc")).toInt(), notes);

    // Every syllable's text is in the SVG, in order (Verovio draws no empty ones).
    QStringList rendered;
    for (const QJsonValue& v : result.value(QStringLiteral("syl")).toArray())
        rendered.append(v.toString());
    QStringList expected;
    for (const QString& t : texts) {
        if (!t.isEmpty())
            expected.append(t);
    }
    rendered.removeAll(QString());
    QCOMPARE(rendered, expected);
}

QTEST_GUILESS_MAIN(TestVerovio)
#include "test_verovio.moc"

// Every MEI file we write loads and renders in Verovio (npm "verovio" under node, installed
// into the build tree by the verovio_install fixture): one rendered nc for each of our
// notes, and the syllable texts in the SVG.
#include "files/chant_file.h"
#include "interchange/mei_table.h"
#include "interchange/mei_writer.h"
#include "interchange/volpiano_writer.h"
#include "model/pitch_letters.h"
#include "interchange_fixtures.h"
#include "support/metatypes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace test_verovio {

using namespace chant;
using chanttest::Interchange;
using chanttest::shippedInterchange;

// Each test writes a file into a temporary folder, runs a node script from CHANT_NPM_DIR on it and
// reads JSON from the script's standard output.
class TestVerovio : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void renders_data();
    void renders();
    void drawsEveryTypeAsWritten();
    void readsOurVolpiano();

private:
    QJsonObject render(const QByteArray& mei);
    // The node executable found on PATH. It stays empty when node is missing, and then
    // initTestCase skips every test in the class.
    QString node_;
};

void TestVerovio::initTestCase() {
    node_ = QStandardPaths::findExecutable(QStringLiteral("node"));
    if (node_.isEmpty())
        QSKIP("node is not installed (scripts/install-deps.sh --tests installs it)");
    // A missing node skips the tests, but node present without the verovio package is a failure.
    QVERIFY2(QFileInfo::exists(QStringLiteral(CHANT_NPM_DIR "/node_modules/verovio/package.json")),
             "verovio is not installed in " CHANT_NPM_DIR
             " (the verovio_install test installs it with npm)");
}

// The seeds are fixed, so the generated row builds the same five chants on every run.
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
    // The pointers point into chants, which is not resized afterwards, so they stay valid through
    // exportMei. The chants are numbered from 1.
    std::vector<MeiChant> list;
    int notes = 0;
    QStringList texts;
    for (qsizetype i = 0; i < chants.size(); ++i) {
        list.push_back({static_cast<int>(i + 1), &chants[i]});
        for (const Syllable& s : chants[i].syllables) {
            // The texts are trimmed before they are compared with the syl strings of the SVG.
            // Empty texts stay in this list for now and are dropped when expected is built below.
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
    // write returns the number of bytes it wrote, so comparing that with the size catches a short
    // write.
    QCOMPARE(file.write(mei.text), mei.text.size());
    file.close();

    QProcess process;
    process.start(node_, {QStringLiteral(CHANT_NPM_DIR "/render_mei.mjs"), path});
    // Waits up to 120000 ms, which is two minutes. waitForFinished returns false on a timeout or
    // when node could not be started.
    QVERIFY(process.waitForFinished(120000));
    const QByteArray out = process.readAllStandardOutput();
    // A crash and a non-zero exit both fail here, and node's standard error becomes the failure
    // message.
    QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
             process.readAllStandardError().constData());
    QJsonParseError parseError;
    const QJsonObject result = QJsonDocument::fromJson(out, &parseError).object();
    // On a parse failure the message shows the first 500 bytes of the output.
    QVERIFY2(parseError.error == QJsonParseError::NoError, out.left(500).constData());
    QVERIFY(result.value(QStringLiteral("loaded")).toBool());
    QVERIFY(result.value(QStringLiteral("pages")).toInt() >= 1);
    const QString log = result.value(QStringLiteral("log")).toString();
    // Verovio may log warnings, but any "[Error]" line in its log fails the test.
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
    // QString() compares equal to any empty string, so this drops every empty syl the SVG
    // produced.
    rendered.removeAll(QString());
    QCOMPARE(rendered, expected);
}

// Returns an empty object whenever writing, running or parsing fails. A missing "loaded" key reads
// as false, so the caller's first check fails. It looks only at the exit code, not at the exit
// status.
QJsonObject TestVerovio::render(const QByteArray& mei) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("chants.mei"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(mei) != mei.size())
        return {};
    file.close();
    QProcess process;
    process.start(node_, {QStringLiteral(CHANT_NPM_DIR "/render_mei.mjs"), path});
    if (!process.waitForFinished(120000) || process.exitCode() != 0)
        return {};
    // fromJson gives a null document when the output is not JSON, and object() of that is empty.
    return QJsonDocument::fromJson(process.readAllStandardOutput()).object();
}

// One neume of every type, each note drawn with the SMuFL glyph its shape in the MEI table
// asks for: a virga (tilt n) as chantPunctumVirgaReversed, an inclined stroke (tilt se) as
// chantPunctumInclinatum, an oriscus, a strophicus, a quilisma with their own glyphs,
// every other stroke as a punctum.
void TestVerovio::drawsEveryTypeAsWritten() {
    const Interchange& s = shippedInterchange();
    Chant chant;
    chant.fullName = chant.shortName = QStringLiteral("types");
    QStringList expected;
    // Builds one syllable with one neume for each type in the MEI table. Each syllable's text is
    // the first two letters of its type name, so the neumes can be told apart in the output.
    for (const MeiTypeForm& form : s.mei.types()) {
        const qint16 t = s.catalogue.findType(form.typeName);
        // Every type named in the MEI table must exist in the catalogue, whose type indexes start
        // above 0.
        QVERIFY2(t > 0, qPrintable(form.typeName));
        Syllable syllable = blankSyllable();
        syllable.text = form.typeName.left(2);
        Neume n = s.catalogue.neumeTemplate(t);
        n.typeIndex = t;
        // Clears liquescence, quilisma and details, so each note's glyph comes only from the shape
        // the MEI table gives it.
        n.liquescent = n.quilisma = false;
        n.details = TaggedValue::integer(0);
        n.detailKind = DetailKind::Code;
        for (Note& note : n.notes)
            if (note.relPos == RelPos::NotInPattern)
                note.relPos = RelPos::Unknown;
        for (int m = 1; m <= n.noteCount(); ++m) {
            const MeiNoteShape shape = form.note(m);
            // The checks run in this order: oriscus first, then strophicus, then quilisma, then
            // the tilt. For example, a shape with no flags set and tilt "se" expects E991, and a
            // shape with no flags and no tilt expects E990.
            expected.append(form.typeName + QLatin1Char(' ') + QString::number(m) + QLatin1Char(' ') +
                            (shape.oriscus      ? QStringLiteral("EA2A")
                             : shape.strophicus ? QStringLiteral("EA29")
                             : shape.quilisma   ? QStringLiteral("E99B")
                             : shape.tilt == QLatin1String("n")  ? QStringLiteral("E997")
                             : shape.tilt == QLatin1String("se") ? QStringLiteral("E991")
                                                                 : QStringLiteral("E990")));
        }
        syllable.neumes.push_back(n);
        chant.syllables.push_back(syllable);
    }
    const MeiExport mei = exportMei({{1, &chant}}, s.catalogue, s.mei, QStringLiteral("T"));
    const QJsonObject result = render(mei.text);
    QVERIFY(result.value(QStringLiteral("loaded")).toBool());
    // The glyphs array holds one array per rendered note, in order, and each inner array starts
    // with that note's glyph.
    const QJsonArray glyphs = result.value(QStringLiteral("glyphs")).toArray();
    QCOMPARE(glyphs.size(), expected.size());
    QStringList got;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        const QJsonArray nc = glyphs.at(i).toArray();
        // got reuses the type name and note number from expected, so a mismatch in the final
        // comparison names the note that differs.
        got.append(expected.at(i).section(QLatin1Char(' '), 0, 1) + QLatin1Char(' ') +
                   (nc.isEmpty() ? QStringLiteral("none") : nc.at(0).toString()));
    }
    QCOMPARE(got, expected);
}

// Verovio reads our Volpiano lines back to the pitches of our letters: the same pitch
// names, an octave higher (its Volpiano c is middle C, the c of our letters C3 in MEI).
void TestVerovio::readsOurVolpiano() {
    const Interchange& s = shippedInterchange();
    // The pointers in list point into chants, which gets no more elements after this loop starts.
    std::vector<Chant> chants{chanttest::sampleChant()};
    for (quint32 seed = 1; seed <= 3; ++seed)
        chants.push_back(chanttest::generatedChant(seed, 30, s.catalogue));
    std::vector<const Chant*> list;
    QList<QStringList> expected;
    for (const Chant& c : chants) {
        list.push_back(&c);
        QStringList pitches;
        for (const Syllable& syllable : c.syllables)
            for (const Neume& n : syllable.neumes)
                for (const Note& note : n.notes)
                    if (const std::optional<int> step = pitchStep(note.mark)) {
                        const PitchLetter letter = *letterAtStep(*step);
                        pitches.append(QLatin1Char(letter.pitchName) + QString::number(letter.octave + 1));
                    }
        expected.append(pitches);
    }
    const VolpianoExport lines = exportVolpiano(list);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lines.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(lines.text);
    file.close();
    QProcess process;
    process.start(node_, {QStringLiteral(CHANT_NPM_DIR "/volpiano_pitches.mjs"), path});
    QVERIFY(process.waitForFinished(120000));
    QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());
    const QJsonArray result = QJsonDocument::fromJson(process.readAllStandardOutput()).array();
    // The script prints one array of pitch names per chant, in the order the chants were exported.
    QCOMPARE(result.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QStringList got;
        for (const QJsonValue& v : result.at(i).toArray())
            got.append(v.toString());
        // This fails any chant with no lettered notes, because an empty list would match an empty
        // result and so prove nothing.
        QVERIFY2(!expected.at(i).isEmpty(), "a chant without letters tests nothing");
        QCOMPARE(got, expected.at(i));
    }
}

}  // namespace test_verovio

QTEST_GUILESS_MAIN(test_verovio::TestVerovio)
#include "test_verovio.moc"

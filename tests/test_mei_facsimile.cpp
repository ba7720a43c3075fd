// The facsimile in MEI: the export writes a <surface> a page with its <graphic> and a <zone>
// a link, @facs on the linked <syllable> and <neume>, valid against the MEI 5 neumes schema;
// the import gives the pages and zones back, also from another editor's file that ties the
// text (<syl>) to its zone, and tells what it cannot place.
#include "interchange/mei_reader.h"
#include "interchange/mei_writer.h"
#include "interchange_fixtures.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace test_mei_facsimile {

using namespace chant;
using chanttest::shippedInterchange;

namespace {

// The sample chant tied to two pages of a manuscript in `folder`, with a zone on a
// syllable of each page and on a neume.
std::vector<Chant> linkedChants(const QString& folder) {
    // The plain chant comes first, so the linked chant is chant 2 and its ids in the export begin
    // with c2 or f2.
    Chant linked = chanttest::sampleChant();
    linked.facsimile.manifest = QStringLiteral("https://iiif.example.org/csg-0359/manifest.json");
    // Page 1 lies inside folder and has a size of 3200 by 4800. Page 2 is a remote image with size
    // 0 by 0, and its label carries & and quotes so the export has to escape them.
    linked.facsimile.pages.push_back(
        {folder + QStringLiteral("/scans/csg-0359_025.jpg"), QStringLiteral("p. 25"), 3200, 4800});
    linked.facsimile.pages.push_back(
        {QStringLiteral("https://iiif.example.org/images/csg-0359_026.jp2/full/full/0/default.jpg"),
         QStringLiteral("p. 26 & \"verso\""), 0, 0});
    // Zones read x, y, width, height and page number, with pages counted from 1. Syllable 1 and
    // its first neume lie on page 1, and the last syllable lies on page 2.
    linked.syllable(1).zone = ImageZone{410, 1220, 60, 70, 1};
    linked.syllable(1).neume(1).zone = ImageZone{415, 1130, 25, 85, 1};
    linked.syllable(linked.syllableCount()).zone = ImageZone{100, 200, 50, 60, 2};
    Chant plain = chanttest::sampleChant();
    plain.fullName = QStringLiteral("Without a facsimile");
    return {plain, linked};
}

QByteArray exportChants(const std::vector<Chant>& chants, const QString& folder,
                        QStringList* warnings = nullptr) {
    std::vector<MeiChant> list;
    // Numbers the chants from 1 and points at the caller's vector, which the const reference keeps
    // alive for the call. folder is the folder of the MEI file, and image paths are written
    // relative to it.
    for (size_t i = 0; i < chants.size(); ++i)
        list.push_back({static_cast<int>(i + 1), &chants[i]});
    const MeiExport out = exportMei(list, shippedInterchange().catalogue, shippedInterchange().mei,
                                    QStringLiteral("T"), folder);
    if (warnings)
        *warnings = out.warnings;
    return out.text;
}

}  // namespace

class TestMeiFacsimile : public QObject {
    Q_OBJECT
private slots:
    void exportIsValidMei();
    void zonesComeBack();
    void anotherEditorsZones();
    void zonesOffTheirPageAreTold();
    void unlabelledPageStaysUnlabelled();
};

void TestMeiFacsimile::exportIsValidMei() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QStringList warnings;
    const QByteArray mei = exportChants(linkedChants(dir.path()), dir.path(), &warnings);
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    // Only the linked chant gets a facsimile element; the plain chant writes none.
    QVERIFY(mei.contains("<facsimile xml:id=\"f2\">"));
    QVERIFY(!mei.contains("<facsimile xml:id=\"f1\">"));
    QVERIFY(mei.contains("<surface xml:id=\"c2p1\" label=\"p. 25\" ulx=\"0\" uly=\"0\" "
                         "lrx=\"3200\" lry=\"4800\">"));
    // The image is named from the MEI file's folder.
    QVERIFY(mei.contains("<graphic target=\"scans/csg-0359_025.jpg\" width=\"3200px\" "
                         "height=\"4800px\"/>"));
    QVERIFY(mei.contains("label=\"p. 26 &amp; &quot;verso&quot;\""));
    // The corners come from the zone: lrx = 410 + 60 = 470 and lry = 1220 + 70 = 1290.
    QVERIFY(mei.contains("<zone xml:id=\"c2s1z\" ulx=\"410\" uly=\"1220\" lrx=\"470\" "
                         "lry=\"1290\"/>"));
    // A syllable zone is named c<chant>s<syllable>z, and a neume zone adds n<neume>, as in
    // c2s1n1z.
    QVERIFY(mei.contains("<syllable facs=\"#c2s1z\""));
    QVERIFY(mei.contains("facs=\"#c2s1n1z\""));

    // Schema validation needs the external jing RELAX NG validator and the schema path compiled in
    // as CHANT_MEI_SCHEMA; without either, the text checks above still run and the test is
    // skipped.
    const QString jing = QStandardPaths::findExecutable(QStringLiteral("jing"));
    if (jing.isEmpty())
        QSKIP("jing is not installed (scripts/install-deps.sh --tests installs it)");
    const QString schema = QStringLiteral(CHANT_MEI_SCHEMA);
    if (!QFileInfo::exists(schema))
        QSKIP(qPrintable(QStringLiteral("no MEI schema at %1 (set CHANT_MEI_SCHEMA)").arg(schema)));
    const QString path = dir.filePath(QStringLiteral("linked.mei"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(mei);
    file.close();
    // The other editor's fixture is validated too, so the file the import test relies on stays
    // valid MEI.
    for (const QString& fixture : {path, chanttest::dataPath("mei/zones_from_another_editor.mei")}) {
        QProcess process;
        process.start(jing, {schema, fixture});
        // The wait is 120000 ms, since starting jing can be slow.
        QVERIFY(process.waitForFinished(120000));
        QVERIFY2(process.exitCode() == 0,
                 qPrintable(fixture + QLatin1Char('\n') +
                            QString::fromUtf8(process.readAllStandardOutput().left(2000))));
    }
}

void TestMeiFacsimile::zonesComeBack() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const std::vector<Chant> chants = linkedChants(dir.path());
    MeiImport back;
    ReadError error;
    // The MEI text is read as if it were a file in the same temporary folder it was written for,
    // so the relative image path resolves back to the original absolute one and the whole
    // facsimile compares equal.
    QVERIFY2(importMei(exportChants(chants, dir.path()), dir.filePath(QStringLiteral("t.mei")),
                       shippedInterchange().catalogue, shippedInterchange().mei, back, &error),
             qPrintable(error.toString()));
    QCOMPARE(back.warnings.count(), 0);
    QCOMPARE(back.chants.size(), chants.size());
    QVERIFY(back.chants[0].facsimile.isEmpty());
    QCOMPARE(back.chants[1].facsimile, chants[1].facsimile);
    // Syllables and neumes are counted from 1, so the loops run up to and including the counts.
    for (int s = 1; s <= chants[1].syllableCount(); ++s) {
        QCOMPARE(back.chants[1].syllable(s).zone, chants[1].syllable(s).zone);
        for (int n = 1; n <= chants[1].syllable(s).neumeCount(); ++n)
            QCOMPARE(back.chants[1].syllable(s).neume(n).zone, chants[1].syllable(s).neume(n).zone);
    }
}

// A scan drawn on without naming its page: the page has no label, and an export and
// import again give it none either (no "1" made up from the page's number).
void TestMeiFacsimile::unlabelledPageStaysUnlabelled() {
    const QString path = chanttest::dataPath("mei/unlabelled_surface.mei");
    MeiImport read;
    ReadError error;
    QVERIFY2(readMeiFile(path, shippedInterchange().catalogue, shippedInterchange().mei, read,
                         &error),
             qPrintable(error.toString()));
    QCOMPARE(read.chants.size(), size_t(1));
    const Chant& chant = read.chants.front();
    QCOMPARE(chant.facsimile.pages.size(), size_t(1));
    QCOMPARE(chant.facsimile.pages.front().label, QString());
    QCOMPARE(chant.facsimile.pages.front().width, 2480);
    // A neume zone from the fixture is read in the same x, y, width, height, page form as the
    // exported ones.
    QCOMPARE(chant.syllable(3).neume(1).zone, (ImageZone{796, 1300, 62, 104, 1}));

    // Exporting relative to the fixture's own folder and importing as a file in that folder keeps
    // the image path unchanged, so the chants can compare equal as wholes.
    const QString folder = QFileInfo(path).absolutePath();
    QStringList warnings;
    const QByteArray mei = exportChants(read.chants, folder, &warnings);
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    // An unlabelled surface gets no n attribute, so no number can be read back as its label.
    QVERIFY(!mei.contains("<surface xml:id=\"c1p1\" n="));
    MeiImport again;
    QVERIFY2(importMei(mei, folder + QStringLiteral("/again.mei"), shippedInterchange().catalogue,
                       shippedInterchange().mei, again, &error),
             qPrintable(error.toString()));
    QVERIFY(again.chants == read.chants);
}

void TestMeiFacsimile::anotherEditorsZones() {
    const QString path = chanttest::dataPath("mei/zones_from_another_editor.mei");
    MeiImport read;
    ReadError error;
    QVERIFY2(readMeiFile(path, shippedInterchange().catalogue, shippedInterchange().mei, read,
                         &error),
             qPrintable(error.toString()));
    QCOMPARE(read.chants.size(), size_t(1));
    const Chant& chant = read.chants.front();
    // One chant takes every page, the one without zones too.
    QCOMPARE(chant.facsimile.pages.size(), size_t(2));
    QCOMPARE(chant.facsimile.manifest,
             QStringLiteral("https://iiif.example.org/manuscripts/csg-0359/manifest.json"));
    const FacsimilePage& page = chant.facsimile.pages.front();
    // A relative image target is resolved against the folder of the file being read and cleaned of
    // redundant separators.
    QCOMPARE(page.image, QDir::cleanPath(QFileInfo(path).absolutePath() +
                                         QStringLiteral("/scans/csg-0359_025.jpg")));
    QCOMPARE(page.label, QStringLiteral("p. 25"));
    QCOMPARE(page.width, 3200);
    QCOMPARE(chant.syllable(1).zone, (ImageZone{410, 1220, 60, 70, 1}));        // from <syl>
    QCOMPARE(chant.syllable(1).neume(1).zone, (ImageZone{415, 1130, 25, 85, 1}));
    QCOMPARE(chant.syllable(2).zone, (ImageZone{520, 1220, 45, 70, 1}));        // from <syllable>
    // Syllable 3 and its neume point at the broken or missing zones, so they stay unset and the
    // reader reports the problems instead.
    QVERIFY(!chant.syllable(3).zone.isSet());
    QVERIFY(!chant.syllable(3).neume(1).zone.isSet());
    QStringList texts;
    // Each kept warning is turned into "line: text" so a failure prints where it came from. Each
    // problem must be reported exactly once.
    for (const ReaderMessage& message : read.warnings.kept())
        texts << QStringLiteral("%1: %2").arg(message.line).arg(message.text);
    QVERIFY2(texts.filter(QStringLiteral("zone \"zone-broken\" has no rectangle")).size() == 1,
             qPrintable(texts.join(QLatin1Char('\n'))));
    QVERIFY2(texts.filter(QStringLiteral("@facs points at \"zone-missing\", which is no zone"))
                     .size() == 1,
             qPrintable(texts.join(QLatin1Char('\n'))));
}

void TestMeiFacsimile::zonesOffTheirPageAreTold() {
    std::vector<Chant> chants = linkedChants(QStringLiteral("/tmp"));
    chants[1].syllable(2).zone = ImageZone{1, 1, 1, 1, 9};  // page 9 of 2
    QStringList warnings;
    // With no folder, no image path can be made relative; the check here is only that zones on a
    // page beyond the last are counted.
    const QByteArray mei = exportChants(chants, QString(), &warnings);
    // Dropped zones are reported as one warning with their count, rather than one warning each.
    QCOMPARE(warnings, QStringList{QStringLiteral("1 zone on a page the facsimile does not have "
                                                  "left out")});
    // No @facs points at a zone that was not written.
    QVERIFY(!mei.contains("c2s2z"));
}

}  // namespace test_mei_facsimile

QTEST_GUILESS_MAIN(test_mei_facsimile::TestMeiFacsimile)
#include "test_mei_facsimile.moc"

// IIIF Presentation manifests as libraries publish manuscripts (versions 2 and 3): every
// canvas with an image becomes a page with its label, size and image address; a file that
// is no manifest is refused with a message that says why.
#include "support/support.h"
#include "facsimile/iiif_manifest.h"

#include <QtTest>

namespace test_iiif_manifest {

using namespace chant;

// Each test slot has a _data slot that supplies its rows; QFETCH reads the row's columns by name.
class TestIiifManifest : public QObject {
    Q_OBJECT
private slots:
    void pagesOfPublishedManifests_data();
    void pagesOfPublishedManifests();
    void notAManifestIsRefused_data();
    void notAManifestIsRefused();
    void imageOfSize_data();
    void imageOfSize();
};

// Each row gives a manifest file under the test data folder, the manifest's label, the page labels
// and image addresses in page order, and the one width that every page must have.
void TestIiifManifest::pagesOfPublishedManifests_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("pageLabels");
    QTest::addColumn<QStringList>("images");
    QTest::addColumn<int>("width");
    QTest::newRow("version 2, Cod. Sang. 359")
        << "iiif/manifest_v2.json"
        << "St. Gallen, Stiftsbibliothek, Cod. Sang. 359: Cantatorium"
        << QStringList{"p. 25", "p. 26"}
        << QStringList{"https://iiif.example.org/images/csg-0359_025.jp2/full/full/0/default.jpg",
                       // given only by its service
                       "https://iiif.example.org/images/csg-0359_026.jp2/full/full/0/default.jpg"}
        << 3200;
    QTest::newRow("version 3, Einsiedeln 121")
        << "iiif/manifest_v3.json" << "Einsiedeln, Abbey Library, Codex 121(1151): Graduale"
        << QStringList{"p. 1", "p. 2"}
        << QStringList{"https://iiif.example.org/iiif/3/e-121_0001/full/max/0/default.jpg",
                       // the first of a choice of images
                       "https://iiif.example.org/iiif/3/e-121_0002-colour/full/max/0/default.jpg"}
        << 4000;
}

void TestIiifManifest::pagesOfPublishedManifests() {
    QFETCH(QString, file);
    QFETCH(QString, label);
    QFETCH(QStringList, pageLabels);
    QFETCH(QStringList, images);
    QFETCH(int, width);
    // An empty read fails here, so a missing fixture is not reported as a parse failure.
    const QByteArray json = chanttest::fileBytes(chanttest::dataPath(file));
    QVERIFY(!json.isEmpty());
    IiifManifest manifest;
    QString error;
    // On failure, the parser's error text becomes the test message.
    QVERIFY2(parseIiifManifest(json, file, manifest, &error), qPrintable(error));
    QCOMPARE(manifest.label, label);
    QStringList readLabels;
    QStringList readImages;
    // Pages are compared in the order the manifest lists them; the width is checked on each page,
    // not only the first.
    for (const FacsimilePage& page : manifest.pages) {
        readLabels << page.label;
        readImages << page.image;
        QCOMPARE(page.width, width);
    }
    QCOMPARE(readLabels, pageLabels);
    QCOMPARE(readImages, images);
}

// Each row gives bytes that must be refused and a phrase that the error text must contain.
void TestIiifManifest::notAManifestIsRefused_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("why");
    // For input that is not JSON, the message names the byte where parsing failed.
    QTest::newRow("not JSON") << QByteArray("<html>Not found</html>") << "illegal value at byte 1";
    // JSON that ends early: only "at byte" is checked, not the exact offset.
    QTest::newRow("cut off") << QByteArray("{\"@type\": \"sc:Manifest\", \"sequences\": [")
                             << "at byte";
    // Valid JSON of the wrong IIIF type: the message quotes the type that was found.
    QTest::newRow("a collection") << QByteArray("{\"type\": \"Collection\", \"items\": []}")
                                  << "its type is \"Collection\", not Manifest";
    QTest::newRow("an array") << QByteArray("[1, 2]") << "the file holds no JSON object";
    // A version 3 manifest whose only canvas has no image yields no pages and is refused.
    QTest::newRow("no images")
        << QByteArray("{\"type\": \"Manifest\", \"items\": [{\"type\": \"Canvas\"}]}")
        << "no canvas has an image";
    // An image address with the file: scheme is not taken as an image, so this version 2 manifest
    // is refused as having no image at all.
    QTest::newRow("local file instead of an address")
        << QByteArray("{\"@type\": \"sc:Manifest\", \"sequences\": [{\"canvases\": [{\"images\": "
                      "[{\"resource\": {\"@id\": \"file:///etc/passwd\"}}]}]}]}")
        << "no canvas has an image";
    // 100000 opening brackets followed by as many closing ones: this nesting must come back as a
    // refusal that names a position, not as success.
    QByteArray deep = QByteArray(100000, '[') + QByteArray(100000, ']');
    QTest::newRow("nested without end") << deep << "at byte";
}

void TestIiifManifest::notAManifestIsRefused() {
    QFETCH(QByteArray, json);
    QFETCH(QString, why);
    IiifManifest manifest;
    QString error;
    // The name passed in, here "m.json", begins every error message, followed by the fixed phrase.
    QVERIFY(!parseIiifManifest(json, QStringLiteral("m.json"), manifest, &error));
    QVERIFY2(error.startsWith(QStringLiteral("m.json: not a IIIF manifest: ")), qPrintable(error));
    QVERIFY2(error.contains(why), qPrintable(error));
    // The manifest starts out empty, so this shows that a refused file adds no pages.
    QVERIFY(manifest.pages.empty());
}

// iiifImageOfSize(image, 2000) replaces the size segment of an IIIF image address with
// "!2000,2000" (best fit within 2000 by 2000 in the IIIF Image API). It does so for "full" in
// version 2 and "max" in version 3, and leaves an address without that segment unchanged.
void TestIiifManifest::imageOfSize_data() {
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("sized");
    QTest::newRow("version 2 full")
        << "https://x.org/img/p1.jp2/full/full/0/default.jpg"
        << "https://x.org/img/p1.jp2/full/!2000,2000/0/default.jpg";
    QTest::newRow("version 3 max") << "https://x.org/iiif/3/p1/full/max/0/default.jpg"
                                   << "https://x.org/iiif/3/p1/full/!2000,2000/0/default.jpg";
    QTest::newRow("plain image") << "https://x.org/scans/p1.jpg" << "https://x.org/scans/p1.jpg";
}

void TestIiifManifest::imageOfSize() {
    QFETCH(QString, image);
    QFETCH(QString, sized);
    QCOMPARE(iiifImageOfSize(image, 2000), sized);
}

}  // namespace test_iiif_manifest

QTEST_GUILESS_MAIN(test_iiif_manifest::TestIiifManifest)
#include "test_iiif_manifest.moc"

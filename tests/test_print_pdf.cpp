// Printing through a real paged device: a chant laid out on a PrinterSurface over
// QPdfWriter, read back with pdftotext (poppler-utils).
#include "render/paint_chant.h"
#include "render/qt/printer_surface.h"
#include "render_fixtures.h"

#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

namespace test_print_pdf {

using namespace chant;
using namespace chanttest;

namespace {

// 40 verse syllables "word1".."word40": rows 850 apart, so syllable 19 opens page 2 and
// syllable 37 page 3.
Chant threePageChant() {
    Chant c = chantOf("Alleluia Pascha nostrum", {});
    // Each syllable holds one neume with one note and is marked as verse text.
    for (int i = 1; i <= 40; ++i)
        c.syllables.push_back(
            syllable(QStringLiteral("word%1").arg(i), {neumeWithNotes(1, 1)}, true));
    return c;
}

}  // namespace

class TestPrintPdf : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void nameOnTheFirstPageOnly();
    void unwritableFileDrawsNothing();

private:
    // Empty when pdftotext is not found on the path; the text checks are then skipped.
    QString pdftotext_;
    QString pageText(const QString& pdf, int page);
};

void TestPrintPdf::initTestCase() {
    pdftotext_ = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
}

QString TestPrintPdf::pageText(const QString& pdf, int page) {
    QProcess process;
    // -f and -l select a single page, and "-" sends the text to standard output instead of a file.
    process.start(pdftotext_, {"-f", QString::number(page), "-l", QString::number(page), pdf,
                               "-"});
    // A run longer than 30 seconds yields an empty string, so the contains checks fail instead of
    // the test hanging.
    if (!process.waitForFinished(30000))
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

void TestPrintPdf::nameOnTheFirstPageOnly() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("chant.pdf");
    const NeumeCatalogue catalogue = renderCatalogue();
    int pages = 0;
    {
        // The enclosing block ends the printer and the writer before the file is measured and read
        // back.
        QPdfWriter writer(path);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(1200);
        PrinterSurface printer(&writer);
        QVERIFY(printer.isActive());
        // A4 is 11906 x 16838 twips; the printable area lies within.
        QVERIFY(printer.width() > 9000 && printer.width() <= 11906);
        QVERIFY(printer.height() > 15000 && printer.height() <= 16838);
        printChant(printer, catalogue, threePageChant(), false);
        pages = printer.pageCount();
    }
    // Page count and file size are checked before the skip, so they still run without pdftotext.
    QCOMPARE(pages, 3);
    QVERIFY(QFileInfo(path).size() > 0);

    if (pdftotext_.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed: the PDF's text cannot be read back");
    const QString first = pageText(path, 1);
    const QString second = pageText(path, 2);
    const QString third = pageText(path, 3);
    QVERIFY2(first.contains("Chant fullname: Alleluia Pascha nostrum"), qPrintable(first));
    QVERIFY(first.contains("word18"));
    // Syllable 18 is the last on page 1 and 19 the first on page 2. The full-name header appears
    // only on page 1.
    QVERIFY(!first.contains("word19"));
    QVERIFY2(second.contains("word19") && second.contains("word36"), qPrintable(second));
    QVERIFY(!second.contains("Chant fullname"));
    QVERIFY(third.contains("word40"));
    QVERIFY(!third.contains("Chant fullname"));
}

void TestPrintPdf::unwritableFileDrawsNothing() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QPdfWriter writer(dir.filePath("no/such/folder/chant.pdf"));
    PrinterSurface printer(&writer);
    // The writer cannot create its file in a folder that does not exist, so the surface is
    // inactive. Printing must still return and leave the count at the first page.
    QVERIFY(!printer.isActive());
    printChant(printer, renderCatalogue(), threePageChant(), false);
    QCOMPARE(printer.pageCount(), 1);
}

}  // namespace test_print_pdf

// QTEST_MAIN builds a full application object rather than a core-only one.
QTEST_MAIN(test_print_pdf::TestPrintPdf)
#include "test_print_pdf.moc"

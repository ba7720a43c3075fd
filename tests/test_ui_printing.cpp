// Printing in the started program on a machine without a printer: PrintNeumes and
// PrintNotes ask for a PDF file and write it all or nothing; a cancelled or failed job
// leaves printing working; Print Setup choosing PDF output never writes to a file nobody
// named.
#include "support/file_size_limit.h"
#include "support/quiet_messages.h"
#include "app/print_jobs.h"
#include "entry/ui/data_entry_window.h"
#include "program_fixture.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <QStatusBar>
#include <QtTest>

namespace test_ui_printing {

using namespace chant;
using namespace chanttest;

namespace {

bool isPdf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(5) == "%PDF-" && file.size() > 500;
}

Chant kyrie() { return chantWithTypes(QStringLiteral("Ky"), {{2, 3}, {1}}); }

}  // namespace

class TestUiPrinting : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void withoutAPrinterPrintsToAPdfFile();
    void cancelledOrFailedJobsLeavePrintingWorking();
    void printSetupChoosingPdfAsksForTheFile();
    void aPdfThatCannotBeWrittenKeepsTheOldFile();
    void offersTheShortNameAndSaysWhereItWent_data();
    void offersTheShortNameAndSaysWhereItWent();
};

void TestUiPrinting::initTestCase() {
    installQuietMessageHandler();
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        QSKIP("A printer is installed here; these tests are for a machine without one.");
}

void TestUiPrinting::withoutAPrinterPrintsToAPdfFile() {
    Started s({kyrie()});
    const QString neumes = s.path(QStringLiteral("chants/neumes.pdf"));
    const QString notes = s.path(QStringLiteral("notes.pdf"));
    const FileDialogSettings chantDialog = s.prompter.dialog();
    s.prompter.savePaths << neumes << notes;

    QVERIFY(chooseWithMouse(s.frame(), QStringLiteral("File"), QStringLiteral("PrintNeumes")));
    QTRY_VERIFY(isPdf(neumes));
    QCOMPARE(s.prompter.saveDialogs.size(), 1);
    QCOMPARE(s.prompter.saveDialogs[0].filter, pdfFileFilter());
    QCOMPARE(s.prompter.saveDialogs[0].initialDir, s.paths.documentsPath);
    QVERIFY(s.prompter.messages.isEmpty());

    QVERIFY(chooseWithKeys(s.frame(), 'F', 'N'));  // PrintNotes
    QTRY_VERIFY(isPdf(notes));
    // The folder of the last PDF is offered again.
    QCOMPARE(s.prompter.saveDialogs[1].initialDir, s.path(QStringLiteral("chants")));
    // The chant files' dialog keeps its own settings.
    QCOMPARE(s.prompter.dialog().filter, chantDialog.filter);
    QCOMPARE(s.prompter.dialog().fileName, chantDialog.fileName);
}

void TestUiPrinting::cancelledOrFailedJobsLeavePrintingWorking() {
    Started s({kyrie()});
    const QString good = s.path(QStringLiteral("chants/good.pdf"));
    s.prompter.savePaths << QString()                                   // cancelled
                         << s.path(QStringLiteral("no/such/folder/x.pdf"))  // fails
                         << good;
    QVERIFY(chooseWithMouse(s.frame(), QStringLiteral("File"), QStringLiteral("PrintNeumes")));
    QTRY_COMPARE(s.prompter.log, QStringList{"save"});  // given up quietly
    QVERIFY(chooseWithMouse(s.frame(), QStringLiteral("File"), QStringLiteral("PrintNeumes")));
    QTRY_COMPARE(s.prompter.messages.size(), 1);
    const QString failed = s.path(QStringLiteral("no/such/folder/x.pdf"));
    QVERIFY2(s.prompter.messages[0].startsWith(failed + QStringLiteral(": cannot be written: ")),
             qPrintable(s.prompter.messages[0]));
    QVERIFY(chooseWithMouse(s.frame(), QStringLiteral("File"), QStringLiteral("PrintNeumes")));
    QTRY_VERIFY(isPdf(good));
    QCOMPARE(s.prompter.messages.size(), 1);
}

// "Print to File (PDF)" chosen in Print Setup, with the file name the printer dialog puts
// there: the next print asks for the file all the same and writes only that.
void TestUiPrinting::printSetupChoosingPdfAsksForTheFile() {
    Started s({kyrie()});
    const QString silent = s.path(QStringLiteral("print.pdf"));
    s.prompter.printerChoice = [silent](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(silent);
    };
    QVERIFY(chooseWithMouse(s.frame(), QStringLiteral("File"), QStringLiteral("Print Setup")));
    QTRY_COMPARE(s.prompter.log, QStringList{"printer"});
    const QString chosen = s.path(QStringLiteral("chants/chosen.pdf"));
    s.prompter.savePaths << chosen;
    QVERIFY(chooseWithMouse(s.frame(), QStringLiteral("File"), QStringLiteral("PrintNotes")));
    QTRY_VERIFY(isPdf(chosen));
    QCOMPARE(s.prompter.log, (QStringList{"printer", "save"}));
    QVERIFY(!QFile::exists(silent));
}

// A disk that fills while the PDF is saved: the PDF printed before is kept as it was, and
// the message says why.
void TestUiPrinting::aPdfThatCannotBeWrittenKeepsTheOldFile() {
    Started s({kyrie()});
    const QString pdf = s.path(QStringLiteral("pdf/kept.pdf"));
    QVERIFY(QDir().mkpath(QFileInfo(pdf).absolutePath()));
    s.prompter.savePaths << pdf << pdf;
    QVERIFY(chooseWithMouse(s.frame(), QStringLiteral("File"), QStringLiteral("PrintNeumes")));
    QTRY_VERIFY(isPdf(pdf));
    QFile kept(pdf);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    const QByteArray before = kept.readAll();
    kept.close();

    bool chosen = false;
    bool told = false;
    if (!withFileSizeLimit(4096, [&] {
            chosen = chooseWithMouse(s.frame(), QStringLiteral("File"), QStringLiteral("PrintNotes"));
            told = QTest::qWaitFor([&] { return !s.prompter.messages.isEmpty(); });
        }))
        QSKIP("needs a file-size limit");
    QVERIFY(chosen);
    QVERIFY(told);
    QVERIFY(before.size() > 4096);
    QCOMPARE(s.prompter.messages[0], pdf + QStringLiteral(": cannot be written: File too large"));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), before);
    QCOMPARE(QDir(QFileInfo(pdf).absolutePath()).entryList(QDir::Files | QDir::Hidden),
             QStringList{"kept.pdf"});
}

void TestUiPrinting::offersTheShortNameAndSaysWhereItWent_data() {
    QTest::addColumn<QString>("shortName");
    QTest::addColumn<bool>("notes");
    QTest::addColumn<QString>("offered");
    QTest::newRow("PrintNeumes") << "Ky" << false << "Ky.pdf";
    QTest::newRow("PrintNotes") << "Ky" << true << "Ky.pdf";
    QTest::newRow("characters no file name holds") << "Ky/ri:e?" << false << "Ky_ri_e_.pdf";
    QTest::newRow("no short name") << "" << true << "chant.pdf";
}

// The PDF question offers the chant's short name in the PDF folder, as Export does; the
// status bar then tells where the file went.
void TestUiPrinting::offersTheShortNameAndSaysWhereItWent() {
    QFETCH(QString, shortName);
    QFETCH(bool, notes);
    QFETCH(QString, offered);
    Chant chant = kyrie();
    chant.shortName = shortName;
    Started s({chant});
    const QString pdf = s.path(QStringLiteral("chants/printed.pdf"));
    s.prompter.savePaths << pdf;
    QCOMPARE(s.frame()->statusBar()->currentMessage(), QString());
    QVERIFY(chooseWithMouse(s.frame(), QStringLiteral("File"),
                            notes ? QStringLiteral("PrintNotes") : QStringLiteral("PrintNeumes")));
    QTRY_VERIFY(isPdf(pdf));
    QCOMPARE(s.prompter.saveDialogs.size(), 1);
    QCOMPARE(s.prompter.saveDialogs[0].fileName,
             QDir(s.paths.documentsPath).filePath(offered));
    QCOMPARE(s.frame()->statusBar()->currentMessage(),
             QStringLiteral("Printed to ") + QDir::toNativeSeparators(pdf));
    // A cancelled job says nothing new.
    s.frame()->statusBar()->clearMessage();
    QVERIFY(chooseWithMouse(s.frame(), QStringLiteral("File"), QStringLiteral("PrintNeumes")));
    QTRY_COMPARE(s.prompter.saveDialogs.size(), 2);
    QCOMPARE(s.frame()->statusBar()->currentMessage(), QString());
}

}  // namespace test_ui_printing

QTEST_MAIN(test_ui_printing::TestUiPrinting)
#include "test_ui_printing.moc"

// The program's folders and its log.
#include "model/app_paths.h"
#include "support/support.h"

#include <QtTest>

namespace test_app_paths {

using namespace chant;
using chanttest::fileBytes;

class TestAppPaths : public QObject {
    Q_OBJECT
private slots:
    void foldersLoseTrailingSeparator();
    void fromSystem();
    void logAppendsLines();
    void logFailures();
};

void TestAppPaths::foldersLoseTrailingSeparator() {
    // Both trailing separators are dropped, and logPath joins the documents folder and
    // Logfile1.log with a single slash.
    const AppPaths paths = AppPaths::at(QStringLiteral("/home/u/Documents/"),
                                        QStringLiteral("/opt/chant/bin/"));
    QCOMPARE(paths.documentsPath, QStringLiteral("/home/u/Documents"));
    QCOMPARE(paths.appPath, QStringLiteral("/opt/chant/bin"));
    // at() sets no chant file.
    QCOMPARE(paths.chantFilePath, QString());
    QCOMPARE(paths.logPath(), QStringLiteral("/home/u/Documents/Logfile1.log"));
}

void TestAppPaths::fromSystem() {
    const AppPaths paths = AppPaths::fromSystem();
    QCOMPARE(paths.appPath, QCoreApplication::applicationDirPath());
    QVERIFY(!paths.documentsPath.endsWith(QLatin1Char('/')));
    // Both sides are made absolute, so two spellings of the same documents folder still compare
    // equal.
    QCOMPARE(QDir(paths.documentsPath).absolutePath(),
             QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                 .absolutePath());
}

void TestAppPaths::logAppendsLines() {
    QTemporaryDir docs;
    const AppPaths paths = AppPaths::at(docs.path(), QStringLiteral("/app"));
    QString error;
    QVERIFY(writeLog(paths, QStringLiteral("/app"), &error));
    // Each writeLog call appends its text followed by CR LF.
    QCOMPARE(fileBytes(paths.logPath()), QByteArray("/app\r\n"));
    QVERIFY(writeLog(paths, QStringLiteral("open ") + docs.path(), &error));
    QVERIFY(writeLog(paths, QString::fromUtf8("Kyri\u00e9"), &error));
    // The text is written as UTF-8, so the é of Kyrié becomes the two bytes C3 A9.
    QCOMPARE(fileBytes(paths.logPath()),
             "/app\r\nopen " + docs.path().toUtf8() + "\r\nKyri\xC3\xA9\r\n");
    // A documents folder that does not exist yet is made.
    const AppPaths fresh = AppPaths::at(docs.filePath("new/Documents"), QStringLiteral("/app"));
    // writeLog makes the missing new/Documents folders before it writes the first line.
    QVERIFY2(writeLog(fresh, QStringLiteral("/app"), &error), qPrintable(error));
    QCOMPARE(fileBytes(fresh.logPath()), QByteArray("/app\r\n"));
}

void TestAppPaths::logFailures() {
    QTemporaryDir docs;
    QString error;
    // A file stands where the documents folder should be made.
    QFile blocker(docs.filePath("blocker"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const AppPaths blocked =
        AppPaths::at(docs.filePath("blocker/Documents"), QStringLiteral("/app"));
    // The folder cannot be made through a plain file, so writeLog fails, its error starts with the
    // documents path, and no log file appears.
    QVERIFY(!writeLog(blocked, QStringLiteral("line"), &error));
    QVERIFY2(error.startsWith(blocked.documentsPath), qPrintable(error));
    QVERIFY(!QFile::exists(blocked.logPath()));
    // Without a documents folder nothing is written anywhere, not in the root folder.
    const bool rootLogBefore = QFile::exists(QStringLiteral("/Logfile1.log"));
    // The test records beforehand whether /Logfile1.log existed, so a file already there does not
    // fail it; it only checks that the empty documents path added none.
    const AppPaths none = AppPaths::at(QString(), QStringLiteral("/app"));
    error.clear();
    QVERIFY(!writeLog(none, QStringLiteral("line"), &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(QFile::exists(QStringLiteral("/Logfile1.log")), rootLogBefore);
}

}  // namespace test_app_paths

QTEST_GUILESS_MAIN(test_app_paths::TestAppPaths)
#include "test_app_paths.moc"

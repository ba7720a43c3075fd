// Where the programs find their own files: beside themselves (a build folder) first, else
// in the installation they belong to, laid out as `cmake --install` lays it out. The
// start-up load of the catalogue finds an installed catalogue without asking.
#include "catalogue/catalogue_loader.h"
#include "model/app_paths.h"
#include "model/installed_files.h"
#include "support/scripted_prompter.h"
#include "support/support.h"

#include <QtTest>

namespace test_installed_files {

using namespace chant;

namespace {

// The installation's folders, as the build names them (GNUInstallDirs).
const QString kBin = QStringLiteral(CHANT_INSTALL_BINDIR);
const QString kData = QStringLiteral(CHANT_INSTALL_DATADIR "/chant-entry");
const QString kHelpers = QStringLiteral(CHANT_INSTALL_LIBEXECDIR "/chant-entry");

bool makeFile(const QString& path, const QByteArray& bytes = "x") {
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

class TestInstalledFiles : public QObject {
    Q_OBJECT
private slots:
    void dataFile_data();
    void dataFile();
    void helper_data();
    void helper();
    void startUpFindsTheInstalledCatalogue();
};

// Columns: the files present under a prefix, the program's folder, where the program
// lies, and the path found (all relative to the prefix).
void TestInstalledFiles::dataFile_data() {
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QString>("programFolder");
    QTest::addColumn<bool>("helper");
    QTest::addColumn<QString>("found");
    const QString besideBin = kBin + "/neumes.dat";
    const QString installed = kData + "/neumes.dat";
    QTest::newRow("a build folder") << QStringList{"build/bin/neumes.dat"} << "build/bin" << false
                                    << "build/bin/neumes.dat";
    QTest::newRow("installed") << QStringList{installed} << kBin << false << installed;
    QTest::newRow("beside the program comes first")
        << QStringList{besideBin, installed} << kBin << false << besideBin;
    QTest::newRow("the helper, installed")
        << QStringList{installed} << kHelpers << true << installed;
    QTest::newRow("the helper in a build folder")
        << QStringList{"build/bin/neumes.dat"} << "build/bin" << true << "build/bin/neumes.dat";
    QTest::newRow("nowhere: the path beside the program")
        << QStringList{} << kBin << false << besideBin;
    // The helper's way up to the share folder is not the one from bin/.
    QTest::newRow("the helper does not take bin's way")
        << QStringList{installed} << kBin << true << besideBin;
}

void TestInstalledFiles::dataFile() {
    QFETCH(QStringList, present);
    QFETCH(QString, programFolder);
    QFETCH(bool, helper);
    QFETCH(QString, found);
    QTemporaryDir prefix;
    QVERIFY(QDir().mkpath(prefix.filePath(programFolder)));
    for (const QString& file : present)
        QVERIFY(makeFile(prefix.filePath(file)));
    const QString path =
        programDataFile(prefix.filePath(programFolder), QStringLiteral("neumes.dat"),
                        helper ? InstalledIn::HelperFolder : InstalledIn::BinFolder);
    QCOMPARE(QDir::cleanPath(path), prefix.filePath(found));
}

void TestInstalledFiles::helper_data() {
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QString>("found");
    const QString besideBin = kBin + "/chant-tool-gui";
    const QString installed = kHelpers + "/chant-tool-gui";
    QTest::newRow("a build folder") << QStringList{besideBin} << besideBin;
    QTest::newRow("installed") << QStringList{installed} << installed;
    QTest::newRow("beside comes first") << QStringList{besideBin, installed} << besideBin;
    QTest::newRow("nowhere: the path beside") << QStringList{} << besideBin;
}

void TestInstalledFiles::helper() {
    QFETCH(QStringList, present);
    QFETCH(QString, found);
    QTemporaryDir prefix;
    QVERIFY(QDir().mkpath(prefix.filePath(kBin)));
    for (const QString& file : present)
        QVERIFY(makeFile(prefix.filePath(file)));
    QCOMPARE(QDir::cleanPath(programHelper(prefix.filePath(kBin), QStringLiteral("chant-tool-gui"))),
             prefix.filePath(found));
}

void TestInstalledFiles::startUpFindsTheInstalledCatalogue() {
    QTemporaryDir prefix, docs;
    QFile shipped(chanttest::shippedCataloguePath());
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    QVERIFY(makeFile(prefix.filePath(kData + "/neumes.dat"), shipped.readAll()));
    QVERIFY(QDir().mkpath(prefix.filePath(kBin)));
    const AppPaths paths = AppPaths::at(docs.path(), prefix.filePath(kBin));
    chanttest::ScriptedPrompter prompter;
    NeumeCatalogue catalogue;
    QString failure, path;
    QVERIFY2(loadCatalogue(paths, prompter, catalogue, &failure, &path), qPrintable(failure));
    QVERIFY(prompter.log.isEmpty());  // no open dialog
    QVERIFY(catalogue.neumeTypeCount > 0);
    QCOMPARE(path, QFileInfo(prefix.filePath(kData + "/neumes.dat")).absoluteFilePath());
    // The program still works from its own folder.
    QCOMPARE(QDir::current().canonicalPath(), QDir(prefix.filePath(kBin)).canonicalPath());
}

}  // namespace test_installed_files

QTEST_GUILESS_MAIN(test_installed_files::TestInstalledFiles)
#include "test_installed_files.moc"

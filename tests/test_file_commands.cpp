// File > Open, Save, Save As and the question at exit: the questions asked and their
// order, which file is written, the working directory afterwards, and what happens when
// a file cannot be read or written.
#include "catalogue/neume_catalogue.h"
#include "files/chant_file.h"
#include "entry/file_commands.h"
#include "model/app_paths.h"
#include "model/vocabularies.h"
#include "support/scripted_prompter.h"

#include <QtTest>

using namespace chant;
using chanttest::ScriptedPrompter;

Q_DECLARE_METATYPE(chant::Answer)

namespace {

const QString kSaveFirstQ = QStringLiteral("message:") + filetext::kSaveFirst;
const QString kRetainQ = QStringLiteral("message:") + filetext::kRetain;
const QString kAtExitQ = QStringLiteral("message:") + filetext::kSaveAtExit;
const QString kNothingQ = QStringLiteral("message:") + filetext::kNothingToSave;

NeumeCatalogue twoTypes(const QString& first = QStringLiteral("punctum")) {
    NeumeCatalogue c;
    c.reset(2);
    c.glyphFontName = QStringLiteral("Test Neumes");
    c.neumeNames[1] = first;
    c.neumeNames[2] = QStringLiteral("virga");
    for (int t = 1; t <= 2; ++t) {
        Neume& n = c.neumeTemplates[static_cast<size_t>(t)];
        n.typeIndex = static_cast<qint16>(t);
        n.notes.push_back(Note{static_cast<qint16>(t == 1 ? 0 : 1), 0, 0});
    }
    return c;
}

Chant chantNamed(const QString& shortName, int type = 1) {
    Chant c = blankChant();
    c.fullName = QStringLiteral("Chant ") + shortName;
    c.shortName = shortName;
    c.syllable(1).text = QStringLiteral("Ky");
    Neume n = twoTypes().neumeTemplate(type);
    c.syllable(1).neumes.push_back(n);
    return c;
}

// A temporary documents folder, application folder and a folder for chant files, and
// the state the commands work on.
struct Fixture {
    QTemporaryDir root;
    AppPaths paths;
    NeumeCatalogue catalogue = twoTypes();
    ChantStore store;
    ColumnState columns;
    ScriptedPrompter prompter;
    FileCommandContext ctx{store, columns, catalogue, prompter, paths};

    Fixture() {
        QDir(root.path()).mkpath(QStringLiteral("docs"));
        QDir(root.path()).mkpath(QStringLiteral("app"));
        QDir(root.path()).mkpath(QStringLiteral("chants"));
        paths = AppPaths::at(path(QStringLiteral("docs")), path(QStringLiteral("app")));
        // Start every command somewhere else, to see it come back.
        QDir::setCurrent(path(QStringLiteral("chants")));
    }
    QString path(const QString& name) const { return root.path() + QLatin1Char('/') + name; }
    // Writes a chant file holding chants with the given short names.
    QString chantFile(const QString& name, const QStringList& shortNames) const {
        std::vector<Chant> chants;
        for (const QString& s : shortNames)
            chants.push_back(chantNamed(s));
        const QString file = path(QStringLiteral("chants/") + name);
        QString error;
        if (!writeChantFile(file, chants, catalogue, &error))
            qFatal("cannot write fixture %s", qPrintable(error));
        return file;
    }
    QStringList shortNames() const {
        QStringList out;
        for (const Chant& c : store.chants)
            out << c.shortName;
        return out;
    }
    void load(const QStringList& names, int current) {
        store.chants.clear();
        for (const QString& s : names)
            store.chants.push_back(chantNamed(s));
        store.currentChant = static_cast<qint16>(current);
    }
    QStringList readBack(const QString& file) const {
        ChantStore back;
        ReadError error;
        if (!readChantFile(file, catalogue, back, {}, &error))
            return {QStringLiteral("unreadable: ") + error.toString()};
        QStringList out;
        for (const Chant& c : back.chants)
            out << c.shortName;
        return out;
    }
    bool inAppFolder() const {
        return QDir(QDir::currentPath()) == QDir(paths.appPath);
    }
};

}  // namespace

class TestFileCommands : public QObject {
    Q_OBJECT
private slots:
    void openWithNoChantsAsksNothingFirst();
    void openWithChantsLoaded_data();
    void openWithChantsLoaded();
    void openSaveFirstWritesTheFileLastOpened();
    void openStopsWhenSavingFirstFails();
    void unreadableFileKeepsTheChants_data();
    void unreadableFileKeepsTheChants();
    void readerMessagesBecomeMessageBoxes();
    void openWithoutALogStillOpens();
    void saveAfterSaveAsWritesTheFileLastOpened();
    void saveWithoutAnOpenedFileAsksEveryTime();
    void nothingToSave();
    void chantsLoadedButNoneCurrentAreStillSaved();
    void cancelledSaveWritesNothing();
    void failedSaveIsReported();
    void exitQuestion_data();
    void exitQuestion();
    void exitWithNoChantsAsksNothing();
};

void TestFileCommands::openWithNoChantsAsksNothingFirst() {
    Fixture f;
    const QString file = f.chantFile(QStringLiteral("a.cht"), {"Ky", "Gl"});
    f.columns.syllableAt = {0, 3, 4, 5, 6, 7};
    f.columns.syllableSlot = 4;
    f.prompter.openPaths.enqueue(file);

    const CommandResult result = openChants(f.ctx);
    QCOMPARE(f.prompter.log, QStringList{QStringLiteral("open")});
    QCOMPARE(f.shortNames(), (QStringList{"Ky", "Gl"}));
    QCOMPARE(f.store.currentChant, 1);
    QCOMPARE(result.refresh, Refresh::ShowChant);
    QVERIFY(result.changed);
    QCOMPARE(f.columns, ColumnState{});
    QCOMPARE(f.paths.chantFilePath, file);
    QCOMPARE(f.prompter.dialog().initialDir, f.paths.documentsPath);
    QCOMPARE(f.prompter.dialog().filter, kChantFileFilter);
    QVERIFY(f.inAppFolder());

    QFile log(f.paths.logPath());
    QVERIFY(log.open(QIODevice::ReadOnly));
    QCOMPARE(log.readAll(), (QStringLiteral("open ") + f.paths.documentsPath + "\r\n").toUtf8());
}

void TestFileCommands::openWithChantsLoaded_data() {
    QTest::addColumn<Answer>("retain");
    QTest::addColumn<bool>("chooseFile");
    QTest::addColumn<QStringList>("chants");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("refresh");

    QTest::newRow("keep, read") << Answer::Yes << true << QStringList{"Al", "Be", "Ky", "Gl"}
                                << 1 << int(Refresh::ShowChant);
    QTest::newRow("cancel the question, read: like keep")
        << Answer::Cancel << true << QStringList{"Al", "Be", "Ky", "Gl"} << 1
        << int(Refresh::ShowChant);
    QTest::newRow("drop, read") << Answer::No << true << QStringList{"Ky", "Gl"} << 1
                                << int(Refresh::ShowChant);
    QTest::newRow("keep, cancel the dialog")
        << Answer::Yes << false << QStringList{"Al", "Be"} << 2 << int(Refresh::ShowChant);
    QTest::newRow("drop, cancel the dialog: no chant current")
        << Answer::No << false << QStringList{} << 0 << int(Refresh::ShowNoChant);
}

void TestFileCommands::openWithChantsLoaded() {
    QFETCH(Answer, retain);
    QFETCH(bool, chooseFile);
    QFETCH(QStringList, chants);
    QFETCH(int, current);
    QFETCH(int, refresh);
    Fixture f;
    const QString file = f.chantFile(QStringLiteral("a.cht"), {"Ky", "Gl"});
    f.load({"Al", "Be"}, 2);
    f.columns.syllableAt = {0, 2, 3, 4, 5, 6};
    f.columns.neumeSlot = 3;
    f.prompter.answers << Answer::No << retain;
    if (chooseFile)
        f.prompter.openPaths.enqueue(file);

    const CommandResult result = openChants(f.ctx);
    QCOMPARE(f.prompter.log, (QStringList{kSaveFirstQ, kRetainQ, QStringLiteral("open")}));
    QCOMPARE(f.shortNames(), chants);
    QCOMPARE(int(f.store.currentChant), current);
    QCOMPARE(int(result.refresh), refresh);
    QCOMPARE(f.columns, ColumnState{});  // shown from its first columns
    QCOMPARE(f.paths.chantFilePath, chooseFile ? file : QString());
    QVERIFY(f.inAppFolder());
}

void TestFileCommands::openSaveFirstWritesTheFileLastOpened() {
    Fixture f;
    const QString a = f.chantFile(QStringLiteral("a.cht"), {"Ky"});
    const QString b = f.chantFile(QStringLiteral("b.cht"), {"Gl"});
    f.prompter.openPaths.enqueue(a);
    openChants(f.ctx);
    f.store.chant(1).shortName = QStringLiteral("Ky2");

    f.prompter.log.clear();
    f.prompter.answers << Answer::Yes << Answer::No;
    f.prompter.openPaths.enqueue(b);
    openChants(f.ctx);
    // Saved to a.cht without a dialog, then b.cht replaced the chants.
    QCOMPARE(f.prompter.log, (QStringList{kSaveFirstQ, kRetainQ, QStringLiteral("open")}));
    QCOMPARE(f.readBack(a), QStringList{"Ky2"});
    QCOMPARE(f.shortNames(), QStringList{"Gl"});
    QCOMPARE(f.paths.chantFilePath, b);
}

void TestFileCommands::openStopsWhenSavingFirstFails() {
    Fixture f;
    f.load({"Al"}, 1);
    f.prompter.answers << Answer::Yes;
    f.prompter.savePaths.enqueue(f.path(QStringLiteral("missing/folder/x.cht")));
    f.prompter.openPaths.enqueue(f.chantFile(QStringLiteral("a.cht"), {"Ky"}));

    const CommandResult result = openChants(f.ctx);
    QCOMPARE(f.prompter.log.size(), 3);
    QCOMPARE(f.prompter.log.at(0), kSaveFirstQ);
    QCOMPARE(f.prompter.log.at(1), QStringLiteral("save"));
    QVERIFY(f.prompter.log.at(2).startsWith(QStringLiteral("message:The chants could not be saved.")));
    QCOMPARE(f.shortNames(), QStringList{"Al"});
    QCOMPARE(result.refresh, Refresh::None);
    QVERIFY(f.inAppFolder());
}

void TestFileCommands::unreadableFileKeepsTheChants_data() {
    QTest::addColumn<Answer>("retain");
    QTest::addColumn<bool>("missing");  // false: a truncated file
    QTest::newRow("keep, missing file") << Answer::Yes << true;
    QTest::newRow("drop, missing file") << Answer::No << true;
    QTest::newRow("keep, truncated file") << Answer::Yes << false;
    QTest::newRow("drop, truncated file") << Answer::No << false;
}

void TestFileCommands::unreadableFileKeepsTheChants() {
    QFETCH(Answer, retain);
    QFETCH(bool, missing);
    Fixture f;
    const QString opened = f.chantFile(QStringLiteral("first.cht"), {"Al", "Be"});
    f.prompter.openPaths.enqueue(opened);
    openChants(f.ctx);
    f.store.currentChant = 2;

    QString bad = f.path(QStringLiteral("chants/missing.cht"));
    if (!missing) {
        bad = f.chantFile(QStringLiteral("bad.cht"), {"Ky", "Gl", "Cr"});
        QFile file(bad);
        QVERIFY(file.open(QIODevice::ReadWrite));
        const QByteArray bytes = file.readAll();
        file.resize(bytes.size() / 2);
    }
    f.prompter.log.clear();
    f.prompter.answers << Answer::No << retain;
    f.prompter.openPaths.enqueue(bad);
    const CommandResult result = openChants(f.ctx);

    QCOMPARE(f.prompter.messages.size(), 3);
    const QString told = f.prompter.messages.at(2);
    QVERIFY2(told.startsWith(QStringLiteral("The chants could not be read.")), qPrintable(told));
    QVERIFY2(told.contains(bad), qPrintable(told));
    QCOMPARE(f.shortNames(), (QStringList{"Al", "Be"}));
    QCOMPARE(f.store.currentChant, 2);
    QCOMPARE(result.refresh, Refresh::ShowChant);
    QCOMPARE(f.paths.chantFilePath, opened);  // Save still goes to the file that was read
    QVERIFY(f.inAppFolder());
}

void TestFileCommands::readerMessagesBecomeMessageBoxes() {
    Fixture f;
    // Written with a catalogue whose type 1 has a name the loaded catalogue lacks.
    const QString file = f.path(QStringLiteral("chants/odd.cht"));
    QString error;
    QVERIFY(writeChantFile(file, {chantNamed(QStringLiteral("Ky"))},
                           twoTypes(QStringLiteral("oddname")), &error));
    f.prompter.openPaths.enqueue(file);
    openChants(f.ctx);
    QVERIFY(!f.prompter.messages.isEmpty());
    QVERIFY2(f.prompter.messages.first().startsWith(QStringLiteral("Bad neume name")),
             qPrintable(f.prompter.messages.first()));
    QCOMPARE(f.shortNames(), QStringList{"Ky"});
}

void TestFileCommands::openWithoutALogStillOpens() {
    Fixture f;
    f.paths.documentsPath = f.path(QStringLiteral("no/such/folder"));
    f.prompter.openPaths.enqueue(f.chantFile(QStringLiteral("a.cht"), {"Ky"}));
    openChants(f.ctx);
    QCOMPARE(f.shortNames(), QStringList{"Ky"});
    QVERIFY(f.prompter.messages.isEmpty());
}

void TestFileCommands::saveAfterSaveAsWritesTheFileLastOpened() {
    Fixture f;
    const QString a = f.chantFile(QStringLiteral("a.cht"), {"Ky"});
    const QString b = f.path(QStringLiteral("chants/b.cht"));
    f.prompter.openPaths.enqueue(a);
    openChants(f.ctx);

    f.store.chant(1).shortName = QStringLiteral("AsB");
    f.prompter.savePaths.enqueue(b);
    QCOMPARE(saveChantsAs(f.ctx), SaveOutcome::Saved);
    QVERIFY(f.inAppFolder());
    f.store.chant(1).shortName = QStringLiteral("AsA");
    QDir::setCurrent(f.path(QStringLiteral("chants")));
    QCOMPARE(saveChants(f.ctx), SaveOutcome::Saved);
    QVERIFY(f.inAppFolder());

    QCOMPARE(f.prompter.log, (QStringList{"open", "save"}));  // no dialog for Save
    QCOMPARE(f.readBack(b), QStringList{"AsB"});
    QCOMPARE(f.readBack(a), QStringList{"AsA"});
    QCOMPARE(f.paths.chantFilePath, a);
    QCOMPARE(f.prompter.dialog().filter, kChantFileFilter);
}

void TestFileCommands::saveWithoutAnOpenedFileAsksEveryTime() {
    Fixture f;
    f.load({"New"}, 1);
    const QString file = f.path(QStringLiteral("chants/new.cht"));
    f.prompter.savePaths << file << file;
    QCOMPARE(saveChants(f.ctx), SaveOutcome::Saved);
    QCOMPARE(saveChants(f.ctx), SaveOutcome::Saved);
    QCOMPARE(f.prompter.log, (QStringList{"save", "save"}));
    QCOMPARE(f.prompter.dialog().initialDir, f.paths.documentsPath);
    QCOMPARE(f.readBack(file), QStringList{"New"});
    QCOMPARE(f.paths.chantFilePath, QString());
}

void TestFileCommands::nothingToSave() {
    Fixture f;
    QCOMPARE(saveChants(f.ctx), SaveOutcome::NothingToSave);
    QCOMPARE(saveChantsAs(f.ctx), SaveOutcome::NothingToSave);
    QCOMPARE(f.prompter.log, (QStringList{kNothingQ, kNothingQ}));
    QVERIFY(f.inAppFolder());
}

void TestFileCommands::chantsLoadedButNoneCurrentAreStillSaved() {
    // After a Find that found nothing no chant is current, but the chants are there.
    Fixture f;
    f.load({"Al", "Be"}, 0);
    const QString file = f.path(QStringLiteral("chants/all.cht"));
    f.prompter.savePaths.enqueue(file);
    QCOMPARE(saveChants(f.ctx), SaveOutcome::Saved);
    QCOMPARE(f.readBack(file), (QStringList{"Al", "Be"}));
}

void TestFileCommands::cancelledSaveWritesNothing() {
    Fixture f;
    const QString a = f.chantFile(QStringLiteral("a.cht"), {"Ky"});
    f.load({"Al"}, 1);
    QCOMPARE(saveChantsAs(f.ctx), SaveOutcome::Cancelled);
    QCOMPARE(f.prompter.log, QStringList{"save"});
    QCOMPARE(f.readBack(a), QStringList{"Ky"});
    QVERIFY(f.inAppFolder());
}

void TestFileCommands::failedSaveIsReported() {
    Fixture f;
    f.load({"Al"}, 1);
    const QString target = f.path(QStringLiteral("chants/is-a-folder.cht"));
    QVERIFY(QDir().mkpath(target));
    f.prompter.savePaths.enqueue(target);
    QCOMPARE(saveChantsAs(f.ctx), SaveOutcome::Failed);
    QCOMPARE(f.prompter.messages.size(), 1);
    QVERIFY(f.prompter.messages.first().startsWith(QStringLiteral("The chants could not be saved.")));
    QVERIFY(f.prompter.messages.first().contains(target));
    QVERIFY(QFileInfo(target).isDir());
    QVERIFY(f.inAppFolder());
}

void TestFileCommands::exitQuestion_data() {
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<QString>("savePath");  // "" cancels the dialog; "fail" cannot be written
    QTest::addColumn<bool>("mayEnd");
    QTest::addColumn<bool>("written");
    QTest::newRow("no") << Answer::No << "" << true << false;
    QTest::newRow("yes, saved") << Answer::Yes << "ok" << true << true;
    QTest::newRow("yes, dialog cancelled") << Answer::Yes << "" << true << false;
    QTest::newRow("yes, save failed") << Answer::Yes << "fail" << false << false;
}

void TestFileCommands::exitQuestion() {
    QFETCH(Answer, answer);
    QFETCH(QString, savePath);
    QFETCH(bool, mayEnd);
    QFETCH(bool, written);
    Fixture f;
    f.load({"Al"}, 1);
    const QString file = f.path(QStringLiteral("chants/exit.cht"));
    f.prompter.answers << answer;
    if (savePath == QLatin1String("ok"))
        f.prompter.savePaths.enqueue(file);
    else if (savePath == QLatin1String("fail"))
        f.prompter.savePaths.enqueue(f.path(QStringLiteral("missing/folder/exit.cht")));

    QCOMPARE(queryUnload(f.ctx), mayEnd);
    QCOMPARE(f.prompter.log.first(), kAtExitQ);
    QCOMPARE(f.prompter.log.count(kAtExitQ), 1);
    QCOMPARE(QFile::exists(file), written);
    QVERIFY(f.inAppFolder());
}

void TestFileCommands::exitWithNoChantsAsksNothing() {
    Fixture f;
    QVERIFY(queryUnload(f.ctx));
    QVERIFY(f.prompter.log.isEmpty());
}

QTEST_GUILESS_MAIN(TestFileCommands)
#include "test_file_commands.moc"

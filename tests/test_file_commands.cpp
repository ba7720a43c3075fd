// File > Open, Save, Save As and the question at exit: the questions asked and their
// order, which file is written, the working directory afterwards, and what happens when
// a file cannot be read or written.
#include "catalogue/neume_catalogue.h"
#include "files/chant_file.h"
#include "entry/file_commands.h"
#include "model/app_paths.h"
#include "model/vocabularies.h"
#include "support/scripted_prompter.h"
#include "support/metatypes.h"

#include <QtTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

namespace test_file_commands {

using namespace chant;
using chanttest::ScriptedPrompter;

namespace {

// Each question or message box the prompter shows goes into its log as "message:" followed by its
// text, so these four strings are the exact log entries the tests expect for the save-first,
// retain, save-at-exit and nothing-to-save questions.
const QString kSaveFirstQ = QStringLiteral("message:") + filetext::saveFirst();
const QString kRetainQ = QStringLiteral("message:") + filetext::retain();
const QString kAtExitQ = QStringLiteral("message:") + filetext::saveAtExit();
const QString kNothingQ = QStringLiteral("message:") + filetext::nothingToSave();

// Builds a catalogue of two neume types, numbered from 1. Type 1 is named by `first` and its
// template has one note of unknown relative position. Type 2 is "virga", with one note going up.
// Passing another name for type 1 gives files whose neume names the fixture's own catalogue does
// not know, which readerMessagesAreListedOnce relies on.
NeumeCatalogue twoTypes(const QString& first = QStringLiteral("punctum")) {
    NeumeCatalogue c;
    c.reset(2);
    c.glyphFontName = QStringLiteral("Test Neumes");
    c.neumeNames[1] = first;
    c.neumeNames[2] = QStringLiteral("virga");
    for (int t = 1; t <= 2; ++t) {
        Neume& n = c.neumeTemplates[static_cast<size_t>(t)];
        n.typeIndex = static_cast<qint16>(t);
        n.notes.push_back(Note{t == 1 ? RelPos::Unknown : RelPos::Up, NoteLength::Normal, 0});
    }
    return c;
}

// A blank chant whose first syllable reads "Ky" and carries one neume copied from the two-type
// catalogue's template of `type`. Only shortName differs between the chants the tests build, so
// the checks compare short names.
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
    // QTemporaryDir removes the root folder and everything under it when the fixture is destroyed,
    // so no test sees another test's files.
    QTemporaryDir root;
    AppPaths paths;
    NeumeCatalogue catalogue = twoTypes();
    ChantStore store;
    ColumnState columns;
    ScriptedPrompter prompter;
    // Members are initialised in declaration order, so ctx must stay below the five members it is
    // built from. The tests read f.store, f.columns and f.paths after a command and expect to see
    // the command's changes there.
    FileCommandContext ctx{store, columns, catalogue, prompter, paths};

    Fixture() {
        QDir(root.path()).mkpath(QStringLiteral("docs"));
        QDir(root.path()).mkpath(QStringLiteral("app"));
        QDir(root.path()).mkpath(QStringLiteral("chants"));
        // The documents folder is where the open and save dialogs start and where the log is
        // written. inAppFolder compares the working directory with the application folder given
        // here.
        paths = AppPaths::at(path(QStringLiteral("docs")), path(QStringLiteral("app")));
        // Start every command somewhere else, to see it come back.
        QDir::setCurrent(path(QStringLiteral("chants")));
    }
    // Only joins the names; it does not check that the result exists.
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
    // Chants typed in and not yet saved.
    void load(const QStringList& names, int current) {
        store.chants.clear();
        for (const QString& s : names)
            store.chants.push_back(chantNamed(s));
        store.currentChant = static_cast<qint16>(current);
        ctx.unsaved = true;
    }
    // Reads into a fresh store so the fixture's store stays untouched. On failure it returns one
    // entry beginning "unreadable: ", so a QCOMPARE against the expected short names fails and
    // prints the reader's error.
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
    // The constructor moves the working directory into chants/, so true here means the command
    // itself changed to the application folder.
    bool inAppFolder() const {
        return QDir(QDir::currentPath()) == QDir(paths.appPath);
    }
};

}  // namespace

// Each slot builds its own Fixture. The working directory is process-wide, and each Fixture's
// constructor sets it again.
class TestFileCommands : public QObject {
    Q_OBJECT
private slots:
    void openWithNoChantsAsksNothingFirst();
    void openWithChantsLoaded_data();
    void openWithChantsLoaded();
    void openAsksToSaveOnlyUnsavedChanges_data();
    void openAsksToSaveOnlyUnsavedChanges();
    void openSaveFirstWritesTheFileLastOpened();
    void openStopsWhenSavingFirstDoesNotSave_data();
    void openStopsWhenSavingFirstDoesNotSave();
    void filesNamedAtStart();
    void unreadableFileKeepsTheChants_data();
    void unreadableFileKeepsTheChants();
    void readerMessagesAreListedOnce();
    void windows1252FileIsAnnouncedFirst_data();
    void windows1252FileIsAnnouncedFirst();
    void openWithoutALogStillOpens();
    void saveAfterSaveAsWritesTheCopy();
    void saveWithoutAFileAsksOnce();
    void nothingToSave();
    void chantsLoadedButNoneCurrentAreStillSaved();
    void cancelledSaveWritesNothing();
    void failedSaveIsReported();
    void saveOnAFullDiskKeepsFileAndChants();
    void exitQuestion_data();
    void exitQuestion();
    void exitWithoutUnsavedChangesAsksNothing();
};

// With no chants loaded, Open asks neither the save-first nor the retain question; only the dialog
// appears. The file's chants fill the store with the first one current, and the column state goes
// back to its default.
void TestFileCommands::openWithNoChantsAsksNothingFirst() {
    Fixture f;
    const QString file = f.chantFile(QStringLiteral("a.cht"), {"Ky", "Gl"});
    // A column state that is not the default, so comparing with ColumnState{} afterwards proves
    // that Open reset it.
    f.columns.syllableAt = {3, 4, 5, 6, 7};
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
    QCOMPARE(f.prompter.dialog().filter, chantFileFilter());
    QVERIFY(f.inAppFolder());

    // The log gets one CRLF-ended line naming the command and the folder the dialog started in.
    QFile log(f.paths.logPath());
    QVERIFY(log.open(QIODevice::ReadOnly));
    QCOMPARE(log.readAll(), (QStringLiteral("open ") + f.paths.documentsPath + "\r\n").toUtf8());
}

// The rows show that Cancel on the retain question acts like Yes. Keeping puts the file's chants
// after the loaded ones and makes chant 1 current. Cancelling the dialog after keeping leaves
// chant 2 current, and after dropping it leaves an empty store with chant 0 "current" and the
// no-chant view.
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
    f.columns.syllableAt = {2, 3, 4, 5, 6};
    f.columns.neumeSlot = 3;
    // The first answer declines the save-first question (load marked the chants unsaved); the
    // second answers the retain question.
    f.prompter.answers << Answer::No << retain;
    if (chooseFile)
        f.prompter.openPaths.enqueue(file);

    const CommandResult result = openChants(f.ctx);
    QCOMPARE(f.prompter.log, (QStringList{kSaveFirstQ, kRetainQ, QStringLiteral("open")}));
    QCOMPARE(f.shortNames(), chants);
    QCOMPARE(int(f.store.currentChant), current);
    QCOMPARE(int(result.refresh), refresh);
    QCOMPARE(f.columns, ColumnState{});  // shown from its first columns
    // chantFilePath starts empty in the fixture and is set only when a file is read, so it stays
    // empty whenever the dialog is cancelled.
    QCOMPARE(f.paths.chantFilePath, chooseFile ? file : QString());
    // Chants kept beside the file's are in no file together; those read alone are.
    const bool kept = retain != Answer::No;
    // In "drop, cancel the dialog" the store ends empty, and unsaved is false there too.
    QCOMPARE(f.ctx.unsaved, kept);
    QVERIFY(f.inAppFolder());
}

// The save-first question depends only on ctx.unsaved, while the retain question is asked whenever
// chants are loaded. Cancel on save-first ends Open before the retain question and the dialog.
void TestFileCommands::openAsksToSaveOnlyUnsavedChanges_data() {
    QTest::addColumn<bool>("unsaved");
    QTest::addColumn<Answer>("answer");  // to "Do you want to save these chants first?"
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QStringList>("chants");
    QTest::newRow("saved chants: only the retain question")
        << false << Answer::No << QStringList{kRetainQ, "open"} << QStringList{"Ky"};
    QTest::newRow("unsaved, no") << true << Answer::No
                                 << QStringList{kSaveFirstQ, kRetainQ, "open"}
                                 << QStringList{"Ky"};
    QTest::newRow("unsaved, cancel: nothing else happens")
        << true << Answer::Cancel << QStringList{kSaveFirstQ} << QStringList{"Al"};
}

void TestFileCommands::openAsksToSaveOnlyUnsavedChanges() {
    QFETCH(bool, unsaved);
    QFETCH(Answer, answer);
    QFETCH(QStringList, asked);
    QFETCH(QStringList, chants);
    Fixture f;
    const QString file = f.chantFile(QStringLiteral("a.cht"), {"Ky"});
    f.load({"Al"}, 1);
    f.ctx.unsaved = unsaved;
    f.prompter.answers << answer;
    // A Cancel row gets no second answer, since no second question comes.
    if (answer != Answer::Cancel)
        f.prompter.answers << Answer::No;  // do not keep the chants loaded
    f.prompter.openPaths.enqueue(file);
    const CommandResult result = openChants(f.ctx);
    QCOMPARE(f.prompter.log, asked);
    QCOMPARE(f.shortNames(), chants);
    QCOMPARE(result.refresh == Refresh::None, answer == Answer::Cancel);
    // When the command is cancelled the log file must not exist, so Open writes the log only after
    // it gets past the questions.
    QVERIFY(!QFile::exists(f.paths.logPath()) || answer != Answer::Cancel);
}

// Answering Yes to save-first writes to chantFilePath without a dialog. Here that writes "Ky2"
// into a.cht, and only afterwards does b.cht replace the chants and become chantFilePath.
void TestFileCommands::openSaveFirstWritesTheFileLastOpened() {
    Fixture f;
    const QString a = f.chantFile(QStringLiteral("a.cht"), {"Ky"});
    const QString b = f.chantFile(QStringLiteral("b.cht"), {"Gl"});
    f.prompter.openPaths.enqueue(a);
    openChants(f.ctx);
    f.store.chant(1).shortName = QStringLiteral("Ky2");
    f.ctx.unsaved = true;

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

// With no file known yet, Yes to save-first opens the save dialog. A path in a folder that never
// exists makes the write fail, adding the failure message as a third log entry. An empty path
// cancels the dialog, leaving two entries. In both cases Open stops before its own dialog.
void TestFileCommands::openStopsWhenSavingFirstDoesNotSave_data() {
    QTest::addColumn<QString>("savePath");  // "" cancels the save dialog
    QTest::addColumn<int>("asked");
    QTest::newRow("save fails") << "missing/folder/x.cht" << 3;
    QTest::newRow("save dialog cancelled") << "" << 2;
}

void TestFileCommands::openStopsWhenSavingFirstDoesNotSave() {
    QFETCH(QString, savePath);
    QFETCH(int, asked);
    Fixture f;
    f.load({"Al"}, 1);
    f.prompter.answers << Answer::Yes;
    // "missing/folder" is placed under the temporary root, where it is never created.
    f.prompter.savePaths.enqueue(savePath.isEmpty() ? QString() : f.path(savePath));
    f.prompter.openPaths.enqueue(f.chantFile(QStringLiteral("a.cht"), {"Ky"}));

    const CommandResult result = openChants(f.ctx);
    QCOMPARE(f.prompter.log.size(), asked);
    QCOMPARE(f.prompter.log.at(0), kSaveFirstQ);
    QCOMPARE(f.prompter.log.at(1), QStringLiteral("save"));
    if (asked == 3)
        QVERIFY(f.prompter.log.at(2).startsWith(QStringLiteral("message:The chants could not be saved.")));
    QCOMPARE(f.shortNames(), QStringList{"Al"});
    QVERIFY(f.ctx.unsaved);
    QCOMPARE(result.refresh, Refresh::None);
    QVERIFY(f.inAppFolder());
}

// openChantFiles reads files named at start without any question. The chants are appended in the
// order the files are given. Each unreadable file gives one message naming it, and chantFilePath
// ends at the last file that was read.
void TestFileCommands::filesNamedAtStart() {
    Fixture f;
    const QString a = f.chantFile(QStringLiteral("a.cht"), {"Ky", "Gl"});
    const QString b = f.chantFile(QStringLiteral("b.cht"), {"Cr"});
    const QString missing = f.path(QStringLiteral("chants/missing.cht"));

    CommandResult result = openChantFiles(f.ctx, {a});
    QVERIFY(f.prompter.log.isEmpty());  // no questions
    QCOMPARE(f.shortNames(), (QStringList{"Ky", "Gl"}));
    QCOMPARE(f.store.currentChant, 1);
    QCOMPARE(result.refresh, Refresh::ShowChant);
    QCOMPARE(f.paths.chantFilePath, a);
    QVERIFY(!f.ctx.unsaved);  // what is loaded is what a.cht holds

    // Only the store is reset between calls; ctx.unsaved and paths keep what the previous call
    // left.
    f.store = ChantStore{};
    result = openChantFiles(f.ctx, {a, missing, b});
    QCOMPARE(f.shortNames(), (QStringList{"Ky", "Gl", "Cr"}));
    QCOMPARE(f.prompter.messages.size(), 1);  // as Open reports an unreadable file
    QVERIFY(f.prompter.messages.first().startsWith(QStringLiteral("The chants could not be read.")));
    QVERIFY(f.prompter.messages.first().contains(missing));
    QCOMPARE(f.paths.chantFilePath, b);
    QVERIFY(f.ctx.unsaved);  // no file holds all three
    QVERIFY(f.inAppFolder());

    f.store = ChantStore{};
    f.prompter.messages.clear();
    // With only an unreadable file the store stays empty, the view shows no chant, and exactly one
    // message is given.
    result = openChantFiles(f.ctx, {missing});
    QCOMPARE(f.store.chantCount(), 0);
    QCOMPARE(result.refresh, Refresh::ShowNoChant);
    QCOMPARE(f.prompter.messages.size(), 1);
}

// The read fails both for a file that does not exist and for one cut off half-way. In every row
// the chants loaded before, and their current chant, survive, even when the user chose to drop
// them.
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
    f.ctx.unsaved = true;

    QString bad = f.path(QStringLiteral("chants/missing.cht"));
    if (!missing) {
        bad = f.chantFile(QStringLiteral("bad.cht"), {"Ky", "Gl", "Cr"});
        QFile file(bad);
        QVERIFY(file.open(QIODevice::ReadWrite));
        const QByteArray bytes = file.readAll();
        // Truncates the open file to half its length, so the file starts as a valid chant file but
        // stops in the middle.
        file.resize(bytes.size() / 2);
    }
    f.prompter.log.clear();
    f.prompter.answers << Answer::No << retain;
    f.prompter.openPaths.enqueue(bad);
    const CommandResult result = openChants(f.ctx);

    // The messages hold the save-first question, the retain question and then the read failure, so
    // the failure is the third.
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

void TestFileCommands::readerMessagesAreListedOnce() {
    // 300 neumes of a type the catalogue lacks: one list of the first 200 messages, each
    // with its line, and the count of all; no message box.
    Fixture f;
    Chant chant = chantNamed(QStringLiteral("Ky"));
    // 300 copies of the syllable's first neume; the reader reports each one.
    chant.syllable(1).neumes.assign(300, chant.syllable(1).neume(1));
    const QString file = f.path(QStringLiteral("chants/odd.cht"));
    QString error;
    // Written with a catalogue in which type 1 is "oddname", so every neume in the file carries a
    // name the fixture's catalogue (with "punctum") lacks.
    QVERIFY(writeChantFile(file, {chant}, twoTypes(QStringLiteral("oddname")), &error));
    f.load({"Al"}, 1);
    f.prompter.answers << Answer::No << Answer::Yes;  // no saving first; keep the chants
    f.prompter.openPaths.enqueue(file);
    openChants(f.ctx);

    // mid(2) skips the save-first and retain questions; after the dialog, the reader's messages
    // come as one list entry with the full count, not as message boxes.
    QCOMPARE(f.prompter.log.mid(2),
             (QStringList{"open", "list:" + file + " was read with 300 messages:"}));
    QCOMPARE(f.prompter.lists.size(), 1);
    const auto& list = f.prompter.lists.first();
    QCOMPARE(list.total, 300);
    // The list holds at most 200 messages while total still counts all 300.
    QCOMPARE(list.messages.size(), size_t(200));
    // The type names stand on lines 9, 19, 29, ... of the file.
    QCOMPARE(list.messages.front().text, QStringLiteral("Bad neume name"));
    QCOMPARE(list.messages.front().place, QStringLiteral("odd.cht, line 9"));
    // The 200th message is ten lines after each previous one: 9 + 199 × 10 = 1999.
    QCOMPARE(list.messages.back().place, QStringLiteral("odd.cht, line 1999"));
    // Despite the messages, the chant is read and appended after the kept one.
    QCOMPARE(f.shortNames(), (QStringList{"Al", "Ky"}));
}

void TestFileCommands::windows1252FileIsAnnouncedFirst_data() {
    QTest::addColumn<Answer>("answer");
    QTest::newRow("OK reads it") << Answer::Ok;
    QTest::newRow("Cancel leaves everything as it was") << Answer::Cancel;
}

void TestFileCommands::windows1252FileIsAnnouncedFirst() {
    QFETCH(Answer, answer);
    Fixture f;
    const QString opened = f.chantFile(QStringLiteral("first.cht"), {"Al"});
    f.prompter.openPaths.enqueue(opened);
    openChants(f.ctx);
    // A chant whose full name holds "é" as Windows-1252 writes it, on line 2.
    const QString file = f.chantFile(QStringLiteral("old.cht"), {"Ky"});
    QFile old(file);
    QVERIFY(old.open(QIODevice::ReadWrite));
    QByteArray bytes = old.readAll();
    bytes.replace("\"Chant Ky\"", "\"Kyri\xE9\"");
    old.resize(0);
    old.write(bytes);
    old.close();

    f.prompter.log.clear();
    // Nothing is unsaved: Open asks only whether to keep the chants, then the notice.
    f.prompter.answers << Answer::Yes << answer;
    f.prompter.openPaths.enqueue(file);
    openChants(f.ctx);
    // The log holds the retain question, "open" and the notice, so the notice comes after the
    // dialog and before anything is added.
    QCOMPARE(f.prompter.log.size(), 3);
    const QString notice = f.prompter.log.at(2);
    QVERIFY2(notice.startsWith("message:" + file + " is not UTF-8 text: line 2 is the first line "
                               "that is not. It was read as Windows-1252"),
             qPrintable(notice));
    // OK appends the chant with its name decoded as Windows-1252 and moves chantFilePath. Cancel
    // leaves the store and the path as they were.
    if (answer == Answer::Ok) {
        QCOMPARE(f.shortNames(), (QStringList{"Al", "Ky"}));
        QCOMPARE(f.store.chant(2).fullName, QString::fromUtf8("Kyri\u00e9"));
        QCOMPARE(f.paths.chantFilePath, file);
    } else {
        QCOMPARE(f.shortNames(), QStringList{"Al"});
        QCOMPARE(f.paths.chantFilePath, opened);
    }
}

void TestFileCommands::openWithoutALogStillOpens() {
    Fixture f;
    // A file stands where the documents folder should be: no log can be written.
    QFile(f.path(QStringLiteral("blocker"))).open(QIODevice::WriteOnly);
    f.paths.documentsPath = f.path(QStringLiteral("blocker/docs"));
    f.prompter.openPaths.enqueue(f.chantFile(QStringLiteral("a.cht"), {"Ky"}));
    openChants(f.ctx);
    QCOMPARE(f.shortNames(), QStringList{"Ky"});
    // The failed log write is not reported to the user and does not stop Open.
    QVERIFY(f.prompter.messages.isEmpty());
}

void TestFileCommands::saveAfterSaveAsWritesTheCopy() {
    // A user who keeps the file opened as a backup and goes on in a copy made with Save
    // As: the next Save writes the copy, and the backup stays as it was.
    Fixture f;
    const QString a = f.chantFile(QStringLiteral("a.cht"), {"Ky"});
    const QString b = f.path(QStringLiteral("chants/b.cht"));
    f.prompter.openPaths.enqueue(a);
    openChants(f.ctx);

    f.store.chant(1).shortName = QStringLiteral("AsB");
    f.ctx.unsaved = true;
    f.prompter.savePaths.enqueue(b);
    // Save As writes b.cht, clears unsaved, and makes b.cht the file for later Saves.
    QCOMPARE(saveChantsAs(f.ctx), SaveOutcome::Saved);
    QVERIFY(!f.ctx.unsaved);
    QCOMPARE(f.paths.chantFilePath, b);
    QVERIFY(f.inAppFolder());
    // unsaved is not set again, yet the next Save still writes, so Save does not depend on the
    // flag.
    f.store.chant(1).shortName = QStringLiteral("Later");
    // Moves away from the application folder once more, to see that Save also comes back to it.
    QDir::setCurrent(f.path(QStringLiteral("chants")));
    QCOMPARE(saveChants(f.ctx), SaveOutcome::Saved);
    QVERIFY(f.inAppFolder());

    // The only "save" entry is Save As's dialog.
    QCOMPARE(f.prompter.log, (QStringList{"open", "save"}));  // no dialog for Save
    QCOMPARE(f.readBack(b), QStringList{"Later"});
    QCOMPARE(f.readBack(a), QStringList{"Ky"});
    QCOMPARE(f.paths.chantFilePath, b);
    QCOMPARE(f.prompter.dialog().filter, chantFileFilter());
}

// The first Save has no file yet and shows the dialog. The second Save writes to the file chosen
// then, which is why a single queued path is enough.
void TestFileCommands::saveWithoutAFileAsksOnce() {
    Fixture f;
    f.load({"New"}, 1);
    const QString file = f.path(QStringLiteral("chants/new.cht"));
    f.prompter.savePaths << file;
    QCOMPARE(saveChants(f.ctx), SaveOutcome::Saved);
    QCOMPARE(saveChants(f.ctx), SaveOutcome::Saved);
    QCOMPARE(f.prompter.log, (QStringList{"save"}));
    QCOMPARE(f.prompter.dialog().initialDir, f.paths.documentsPath);
    QCOMPARE(f.readBack(file), QStringList{"New"});
    QCOMPARE(f.paths.chantFilePath, file);
}

// With an empty store, Save and Save As each show the nothing-to-save message and no dialog.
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
    // Current chant 0, with two chants in the store.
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
    // No save path is queued, so the dialog returns as cancelled; a.cht still holds what it held.
    QCOMPARE(saveChantsAs(f.ctx), SaveOutcome::Cancelled);
    QCOMPARE(f.prompter.log, QStringList{"save"});
    QCOMPARE(f.readBack(a), QStringList{"Ky"});
    QVERIFY(f.inAppFolder());
}

void TestFileCommands::failedSaveIsReported() {
    Fixture f;
    f.load({"Al"}, 1);
    const QString target = f.path(QStringLiteral("chants/is-a-folder.cht"));
    // The target is made a folder, so the write must fail and leave the folder in place.
    QVERIFY(QDir().mkpath(target));
    f.prompter.savePaths.enqueue(target);
    QCOMPARE(saveChantsAs(f.ctx), SaveOutcome::Failed);
    QCOMPARE(f.prompter.messages.size(), 1);
    QVERIFY(f.prompter.messages.first().startsWith(QStringLiteral("The chants could not be saved.")));
    QVERIFY(f.prompter.messages.first().contains(target));
    QVERIFY(QFileInfo(target).isDir());
    QVERIFY(f.inAppFolder());
}

void TestFileCommands::saveOnAFullDiskKeepsFileAndChants() {
#ifdef Q_OS_UNIX
    Fixture f;
    const QString file = f.chantFile(QStringLiteral("a.cht"), {"Ky"});
    f.prompter.openPaths.enqueue(file);
    openChants(f.ctx);
    const QByteArray before = [&] {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }();
    Chant big = chantNamed(QStringLiteral("Gl"));
    // 3000 syllables make the file much larger than the 8192-byte limit set below.
    big.syllables.assign(3000, big.syllable(1));
    f.store.chants.push_back(big);
    const ChantStore loaded = f.store;

    // A limit on the size of files makes the write fail as a full disk does.
    rlimit previous{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &previous), 0);
    rlimit small = previous;
    // Lowers only the soft limit; the hard limit stays, so restoring `previous` afterwards is
    // allowed.
    small.rlim_cur = 8192;
    // SIGXFSZ would end the process when a write passes the limit. Ignored, the write fails
    // instead with EFBIG, whose text is "File too large".
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    const SaveOutcome outcome = saveChants(f.ctx);
    // The limit and the handler are restored before any QCOMPARE, because a failing QCOMPARE
    // returns at once and would leave them set for the tests after this one.
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    QCOMPARE(outcome, SaveOutcome::Failed);
    QCOMPARE(f.prompter.messages.last(),
             "The chants could not be saved.\n" + file +
                 ": cannot be written: File too large\nThe file keeps what it held before.");
    // The store still equals the copy taken before the save, extra chant included.
    QVERIFY(f.store == loaded);
    QFile after(file);
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), before);
    // Hidden entries are listed too, so any temporary file left by the failed save would show up
    // here.
    QCOMPARE(QDir(f.path(QStringLiteral("chants"))).entryList(QDir::Files | QDir::Hidden),
             QStringList{"a.cht"});
#else
    QSKIP("needs a file-size limit");
#endif
}

// "No" lets the program end without writing. Yes ends it only if the file was really written.
// Cancel keeps it running and never shows the dialog.
void TestFileCommands::exitQuestion_data() {
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<QString>("savePath");  // "" cancels the dialog; "fail" cannot be written
    QTest::addColumn<bool>("mayEnd");
    QTest::addColumn<bool>("written");
    QTest::newRow("no") << Answer::No << "" << true << false;
    QTest::newRow("yes, saved") << Answer::Yes << "ok" << true << true;
    // The user wanted the chants kept but they were not saved: the program goes on.
    QTest::newRow("yes, dialog cancelled") << Answer::Yes << "" << false << false;
    QTest::newRow("yes, save failed") << Answer::Yes << "fail" << false << false;
    QTest::newRow("cancel") << Answer::Cancel << "ok" << false << false;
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
    // The question is asked exactly once, even when the save after it is cancelled or fails.
    QCOMPARE(f.prompter.log.count(kAtExitQ), 1);
    QCOMPARE(QFile::exists(file), written);
    QVERIFY(f.inAppFolder());
}

// queryUnload asks nothing on an empty store, right after Open, or right after Save. The log shows
// no save dialog, because Save went to a.cht.
void TestFileCommands::exitWithoutUnsavedChangesAsksNothing() {
    Fixture f;
    QVERIFY(queryUnload(f.ctx));
    const QString file = f.chantFile(QStringLiteral("a.cht"), {"Ky"});
    f.prompter.openPaths.enqueue(file);
    openChants(f.ctx);
    QVERIFY(queryUnload(f.ctx));  // just opened
    f.store.chant(1).shortName = QStringLiteral("Ky2");
    f.ctx.unsaved = true;
    QCOMPARE(saveChants(f.ctx), SaveOutcome::Saved);
    QVERIFY(queryUnload(f.ctx));  // just saved
    QCOMPARE(f.prompter.log, QStringList{"open"});
}

}  // namespace test_file_commands

// Runs the slots in their declared order under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(test_file_commands::TestFileCommands)
#include "test_file_commands.moc"

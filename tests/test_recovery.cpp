// Recovery copies without the windows: the companion note, the question asked at start,
// the running program's copy (when it is written, removed, and how a failure is told),
// and the folder a new start finds: copies left by programs that are gone, copies of
// programs still running, copies that cannot be read.
#include "catalogue/catalogue_loader.h"
#include "files/chant_file.h"
#include "model/app_paths.h"
#include "model/vocabularies.h"
#include "recovery/recovery_folder.h"
#include "recovery/recovery_keeper.h"
#include "recovery/recovery_note.h"
#include "support/failing_save_calls.h"
#include "support/support.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTimeZone>
#include <QFile>
#include <QLockFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace test_recovery {

using namespace chant;
using chanttest::FailingSaveCalls;

using chanttest::fileBytes;
using chanttest::writeFile;

namespace {

// Hidden and system entries are listed too, so a dot-named temporary file counts; sorting by name
// makes the lists comparable with QCOMPARE.
QStringList namesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// A program's state: the mini catalogue and the chants of small.cht, opened from
// "kyrie.cht" with unsaved changes.
struct Session {
    // Owns the temporary folder; the data path and the chant path both live inside it and vanish
    // with the session.
    QTemporaryDir dir;
    NeumeCatalogue catalogue;
    ChantStore store;
    AppPaths paths;
    // Needs a value before the constructor body runs, so it starts with an empty path and is
    // replaced once paths.dataPath is known.
    RecoveryFolder folder{QString()};

    Session() {
        ReadError error;
        // Failing to read the fixtures ends the whole test run with qFatal, since no test can go
        // on without the catalogue and the chants.
        if (!readCatalogueFile(chanttest::dataPath(QStringLiteral("mini.dat")), catalogue,
                               &error))
            qFatal("mini.dat: %s", qPrintable(error.toString()));
        ReaderMessages messages;
        if (!readChantFile(chanttest::dataPath(QStringLiteral("small.cht")), catalogue, store,
                           messages.sink(), &error))
            qFatal("small.cht: %s", qPrintable(error.toString()));
        paths.dataPath = dir.filePath(QStringLiteral("data"));
        // The work folder is never created, so the file's absence later shows that the keeper did
        // not write the chant file.
        paths.chantFilePath = dir.filePath(QStringLiteral("work/kyrie.cht"));
        folder = RecoveryFolder(paths.dataPath);
    }
    // The serialized store is the reference that every copy a keeper writes is compared with, byte
    // for byte.
    QByteArray storeBytes() const { return serializeChants(store.chants, catalogue); }
};

// The one copy in the folder (its chants), or "" when there is none or more.
QString onlyCopy(const RecoveryFolder& folder) {
    // Only *.cht files count, so the note, lock and temporary files beside a copy do not change
    // the answer.
    const QStringList copies =
        QDir(folder.path()).entryList({QStringLiteral("*.cht")}, QDir::Files);
    return copies.size() == 1 ? folder.path() + QLatin1Char('/') + copies.first() : QString();
}

}  // namespace

class TestRecovery : public QObject {
    Q_OBJECT
private slots:
    void noteRoundTrip();
    void notesThatAreNone_data();
    void notesThatAreNone();
    void question_data();
    void question();
    void copyFollowsTheChanges();
    void copyIsAtMostTenSecondsBehind();
    void failureIsToldOnce();
    void leftCopiesAreClaimedNewestFirst();
    void runningProgramsKeepTheirCopies();
    void unreadableCopiesAreKeptAside_data();
    void unreadableCopiesAreKeptAside();
    void discardAndRelease();
    void propertiesTravelWithTheCopy();
};

void TestRecovery::noteRoundTrip() {
    RecoveryNote note;
    // The path holds quotes, spaces and a newline, so the note has to escape them to give back the
    // same string.
    note.documentPath = QStringLiteral("/home/anna/Gradual \"1\"/kyrie\nneu.cht");
    // The time is compared exactly after reading, so the note must keep it to the second and in
    // UTC.
    note.made = QDateTime(QDate(2026, 12, 13), QTime(14, 2, 11), Qt::UTC);
    RecoveryNote read;
    QString problem;
    QVERIFY2(RecoveryNote::fromBytes(note.toBytes(), read, &problem), qPrintable(problem));
    QCOMPARE(read.documentPath, note.documentPath);
    QCOMPARE(read.made, note.made);
}

void TestRecovery::notesThatAreNone_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("problem");
    // Bytes that do not parse at all, empty or a chant file, give one message; parsed input of
    // another kind gives a shorter one; a note of the right kind gives its own message for a
    // missing file or for a time that cannot be read.
    QTest::newRow("empty") << QByteArray() << "not a recovery note: illegal value";
    QTest::newRow("a chant file") << fileBytes(chanttest::dataPath(QStringLiteral("small.cht")))
                                  << "not a recovery note: illegal value";
    QTest::newRow("another kind")
        << QByteArray(R"({"kind": "notes", "file": "", "made": "2026-12-13T14:02:11Z"})")
        << "not a recovery note";
    QTest::newRow("no file")
        << QByteArray(R"({"kind": "chant-entry recovery copy", "made": "2026-12-13T14:02:11Z"})")
        << "the note names no chant file";
    QTest::newRow("no time")
        << QByteArray(R"({"kind": "chant-entry recovery copy", "file": "/a.cht", "made": "soon"})")
        << "the note does not say when the copy was made";
}

void TestRecovery::notesThatAreNone() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, problem);
    RecoveryNote note;
    QString said;
    QVERIFY(!RecoveryNote::fromBytes(bytes, note, &said));
    QCOMPARE(said, problem);
}

void TestRecovery::question_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QDateTime>("made");
    QTest::addColumn<QString>("text");
    const QDateTime twoPast(QDate(2026, 12, 13), QTime(14, 2, 40));
    QTest::newRow("today") << "/home/anna/kyrie.cht" << twoPast
                           << "Unsaved changes to kyrie.cht from 14:02 were recovered";
    // An empty document path stands for chants never saved, and the question words it that way.
    QTest::newRow("never saved") << "" << twoPast
                                 << "Unsaved changes to chants not yet saved to a file from "
                                    "14:02 were recovered";
    // A copy from the day before shows its date with the time; one from the same day as now shows
    // the time alone.
    QTest::newRow("another day") << "/home/anna/kyrie.cht" << twoPast.addDays(-1)
                                 << "Unsaved changes to kyrie.cht from 12 December 2026, 14:02 "
                                    "were recovered";
}

void TestRecovery::question() {
    QFETCH(QString, file);
    QFETCH(QDateTime, made);
    QFETCH(QString, text);
    RecoveryNote note;
    note.documentPath = file;
    // The note keeps UTC, yet the question must show the local hour again: 14:02:40 appears as
    // 14:02, the seconds dropped rather than rounded.
    note.made = made.toUTC();
    // Now is 18:00 on the day of the first two rows, so they count as today.
    const QDateTime now(QDate(2026, 12, 13), QTime(18, 0));
    QCOMPARE(recoveredQuestion(note, now), text);
}

void TestRecovery::copyFollowsTheChanges() {
    Session s;
    RecoveryKeeper keeper(s.folder, s.store, s.catalogue, s.paths);
    // Before any change there is no copy, and copyPath is empty.
    QCOMPARE(keeper.copyPath(), QString());

    // The first change is copied as soon as the event at hand is over.
    s.store.chant(1).fullName = QStringLiteral("Alleluia (edited)");
    keeper.changed(true);
    // Waits up to a second for exactly one .cht file in the folder.
    QTRY_VERIFY_WITH_TIMEOUT(!onlyCopy(s.folder).isEmpty(), 1000);
    const QString copy = onlyCopy(s.folder);
    QCOMPARE(keeper.copyPath(), copy);
    QCOMPARE(fileBytes(copy), s.storeBytes());
    RecoveryNote note;
    // The note sits beside the copy under the same base name, with .note in place of .cht.
    QVERIFY(RecoveryNote::fromBytes(fileBytes(QString(copy).replace(".cht", ".note")), note,
                                    nullptr));
    QCOMPARE(note.documentPath, s.paths.chantFilePath);
    // The note's time is the current UTC time, allowing a minute for a slow run.
    QVERIFY(qAbs(note.made.secsTo(QDateTime::currentDateTimeUtc())) < 60);
    // The chant file is written by Save alone.
    QVERIFY(!QFileInfo::exists(s.paths.chantFilePath));

    // A syllable fewer is copied at once, too.
    s.store.chant(1).syllables.pop_back();
    keeper.changed(true);
    // The copy keeps its path; only its contents change.
    QTRY_COMPARE_WITH_TIMEOUT(fileBytes(copy), s.storeBytes(), 1000);

    // Saved (or discarded): the copy goes; the name stays this program's.
    keeper.changed(false);
    // The removal happens inside changed(false) itself, since the folder is listed right after
    // with no wait; the .lock that remains carries the copy's base name.
    QVERIFY(!keeper.writePending());
    QCOMPARE(namesIn(s.folder.path()),
             QStringList{QFileInfo(copy).completeBaseName() + QStringLiteral(".lock")});
}

void TestRecovery::copyIsAtMostTenSecondsBehind() {
    Session s;
    RecoveryKeeper keeper(s.folder, s.store, s.catalogue, s.paths);
    // A first copy gives the later, delayed one a file to be compared with.
    keeper.changed(true);
    QTRY_VERIFY_WITH_TIMEOUT(!onlyCopy(s.folder).isEmpty(), 1000);
    const QString copy = onlyCopy(s.folder);

    // A change of a text waits; one more change while it waits does not put it off.
    s.store.chant(1).syllable(1).text = QStringLiteral("Al-");
    keeper.changed(true);
    // Unlike the changed full name and the removed syllable, a text change leaves the write
    // pending rather than copying it on the spot.
    QVERIFY(keeper.writePending());
    QElapsedTimer clock;
    clock.start();
    // Six seconds on, the copy still holds the old text, so the delay is longer than that.
    QTest::qWait(6000);
    QVERIFY(fileBytes(copy) != s.storeBytes());
    s.store.chant(1).syllable(2).text = QStringLiteral("le-");
    keeper.changed(true);
    QTRY_COMPARE_WITH_TIMEOUT(fileBytes(copy), s.storeBytes(), 6000);
    // The clock started at the first text change, so a copy arriving within kDelayMs plus one
    // second of it shows that the second change did not restart the delay; the extra second covers
    // timer and polling slack.
    QVERIFY2(clock.elapsed() <= RecoveryKeeper::kDelayMs + 1000,
             qPrintable(QString::number(clock.elapsed())));
    QVERIFY(!keeper.writePending());
}

// A full disk while the copy is written: told once, not at every change; told again only
// after a copy could be written in between.
void TestRecovery::failureIsToldOnce() {
    Session s;
    bool full = true;
    // Flipping full switches later writes between failing at the write step and succeeding, so the
    // keeper asks this factory for save calls at each write.
    RecoveryKeeper keeper(s.folder, s.store, s.catalogue, s.paths, [&full] {
        return std::make_unique<FailingSaveCalls>(
            full ? FailingSaveCalls::Step::Write : FailingSaveCalls::Step::None, 1,
            std::make_shared<FailingSaveCalls::Record>());
    });
    QSignalSpy failed(&keeper, &RecoveryKeeper::writeFailed);
    QSignalSpy recovered(&keeper, &RecoveryKeeper::writeRecovered);

    keeper.changed(true);
    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, 1000);
    // The message names the copy's path in the folder and ends with the error that the failing
    // write reported.
    const QString message = failed.first().first().toString();
    QVERIFY2(message.startsWith(QStringLiteral("The recovery copy could not be written: ") +
                                s.folder.path()),
             qPrintable(message));
    QVERIFY2(message.endsWith(QStringLiteral(".cht: cannot be written: No space left on device")),
             qPrintable(message));
    // Each round adds a chant and a direct writeCopy fails, yet writeFailed is not emitted again.
    for (int i = 0; i < 3; ++i) {
        s.store.chants.push_back(s.store.chant(1));
        keeper.changed(true);
        QVERIFY(!keeper.writeCopy());
    }
    QCOMPARE(failed.count(), 1);
    QCOMPARE(onlyCopy(s.folder), QString());  // no half copy either

    // With room again and one chant taken off, the next write succeeds; writeRecovered comes once,
    // and the copy matches the store, which now holds two more chants than at the start.
    full = false;
    s.store.chants.pop_back();
    keeper.changed(true);
    QTRY_COMPARE_WITH_TIMEOUT(recovered.count(), 1, 1000);
    QCOMPARE(fileBytes(onlyCopy(s.folder)), s.storeBytes());

    // After a success a new failure is told again, so failed goes from 1 to 2.
    full = true;
    QVERIFY(!keeper.writeCopy());
    QCOMPARE(failed.count(), 2);
    QCOMPARE(fileBytes(onlyCopy(s.folder)), s.storeBytes());  // the last good copy stays
}

void TestRecovery::leftCopiesAreClaimedNewestFirst() {
    Session s;
    // The store's bytes before the edits below, which the first keeper's copy must hold.
    const QByteArray older = s.storeBytes();
    {
        RecoveryKeeper keeper(s.folder, s.store, s.catalogue, s.paths);
        // writeCopy writes at once and reports success, without waiting for a change.
        QVERIFY(keeper.writeCopy());
    }  // gone without removing its copy, as after a crash
    QTest::qWait(1100);  // a later time, to the second
    s.store.chant(1).shortName = QStringLiteral("Newer");
    // With no chant file path, the second copy's note names no file.
    s.paths.chantFilePath.clear();
    {
        RecoveryKeeper keeper(s.folder, s.store, s.catalogue, s.paths);
        QVERIFY(keeper.writeCopy());
    }
    // Left alone: a note without its chants, and the temporary file of a copy killed
    // while it was first written.
    QVERIFY(writeFile(s.folder.path() + QStringLiteral("/20260101-000000-1-abcd.note"), "{}"));
    QVERIFY(writeFile(
        s.folder.path() + QStringLiteral("/.20260101-000000-2-beef.cht.Ab12Cd.saving"),
        QByteArray(50000, '1')));

    // Both left copies are claimed; the stray note and the temporary file are neither returned nor
    // reported as unreadable.
    std::vector<UnreadableCopy> unreadable;
    std::vector<RecoveredCopy> copies = s.folder.claimLeftCopies(s.catalogue, unreadable);
    QVERIFY(unreadable.empty());
    QCOMPARE(copies.size(), size_t(2));
    // Newest first: the second copy, with the edited short name and no file name, comes before the
    // first.
    QCOMPARE(copies[0].chants.front().shortName, QStringLiteral("Newer"));
    QCOMPARE(copies[0].note.documentPath, QString());
    QCOMPARE(serializeChants(copies[1].chants, s.catalogue), older);
    QCOMPARE(copies[1].note.documentPath, s.dir.filePath(QStringLiteral("work/kyrie.cht")));
    // The wait of 1.1 seconds makes the two times differ even at whole seconds.
    QVERIFY(copies[0].note.made > copies[1].note.made);
    // The lock is held for as long as the claimed copy is kept in copies.
    QVERIFY(copies[0].lock && copies[0].lock->isLocked());
    // Tidied away, with their locks.
    QCOMPARE(namesIn(s.folder.path()).filter(QStringLiteral("20260101")), QStringList());

    // While claimed, nobody else gets them.
    std::vector<UnreadableCopy> none;
    QVERIFY(s.folder.claimLeftCopies(s.catalogue, none).empty());
}

void TestRecovery::runningProgramsKeepTheirCopies() {
    Session s;
    RecoveryKeeper running(s.folder, s.store, s.catalogue, s.paths);
    // The keeper keeps its lock after writing, and that lock marks the copy as belonging to a
    // running program.
    QVERIFY(running.writeCopy());
    // As if it were writing its copy again just now.
    const QString id = QFileInfo(running.copyPath()).completeBaseName();
    QVERIFY(writeFile(s.folder.path() + QStringLiteral("/.%1.cht.Zz99Zz.saving").arg(id), "half"));
    std::vector<UnreadableCopy> unreadable;
    // A copy whose lock is held is neither claimed nor reported as unreadable, and even its
    // temporary file is left in place.
    QVERIFY(s.folder.claimLeftCopies(s.catalogue, unreadable).empty());
    QVERIFY(unreadable.empty());
    QCOMPARE(namesIn(s.folder.path()).size(), 4);  // chants, note, lock, temporary: untouched

    // A second program in the same folder writes a copy of its own.
    ChantStore other;
    other.chants.push_back(blankChant());
    // Same folder and same chant path, but the second keeper gets a copy name of its own, so
    // neither overwrites the other.
    RecoveryKeeper second(s.folder, other, s.catalogue, s.paths);
    QVERIFY(second.writeCopy());
    QVERIFY(second.copyPath() != running.copyPath());
    QCOMPARE(fileBytes(running.copyPath()), s.storeBytes());
    QCOMPARE(fileBytes(second.copyPath()), serializeChants(other.chants, s.catalogue));
}

void TestRecovery::unreadableCopiesAreKeptAside_data() {
    QTest::addColumn<QString>("spoilt");  // "chants" or "note"
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("problem");
    // The problem text has the copy's id, then the spoilt file's suffix, then the reader's own
    // message with its line.
    QTest::newRow("cut chants") << "chants" << QByteArray("1\r\n\"Kyrie\"\r\n")
                                << ".cht:2: chant 1: the file ends early: expected the short name of the chant";
    QTest::newRow("garbled note") << "note" << QByteArray("\x01\x02 not json")
                                  << ".note: not a recovery note: illegal value";
}

void TestRecovery::unreadableCopiesAreKeptAside() {
    QFETCH(QString, spoilt);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, problem);
    Session s;
    QString copy;
    {
        RecoveryKeeper keeper(s.folder, s.store, s.catalogue, s.paths);
        QVERIFY(keeper.writeCopy());
        copy = keeper.copyPath();
    }
    const QString id = QFileInfo(copy).completeBaseName();
    // Either the chants or the note of the copy is overwritten with the spoilt bytes.
    const QString spoiltPath = spoilt == QLatin1String("chants") ? s.folder.chantsPath(id)
                                                                 : s.folder.notePath(id);
    QVERIFY(writeFile(spoiltPath, bytes));
    // Read after the spoiling, so these are the bytes that have to be kept aside.
    const QByteArray chantBytes = fileBytes(s.folder.chantsPath(id));

    std::vector<UnreadableCopy> unreadable;
    // A copy with either file spoilt yields no recovered copy and one unreadable entry.
    QVERIFY(s.folder.claimLeftCopies(s.catalogue, unreadable).empty());
    QCOMPARE(unreadable.size(), size_t(1));
    QVERIFY2(unreadable[0].problem.contains(id + problem), qPrintable(unreadable[0].problem));
    const QString aside = s.folder.path() + QStringLiteral("/unreadable/");
    // keptAs names the chants file in the unreadable subfolder, even when it was the note that was
    // spoilt.
    QCOMPARE(unreadable[0].keptAs, aside + id + QStringLiteral(".cht"));
    // Kept, byte for byte, out of the way of the next start.
    QCOMPARE(fileBytes(aside + id + QStringLiteral(".cht")), chantBytes);
    // Both files move aside together, and nothing is left in the folder itself, lock included.
    QCOMPARE(namesIn(aside), (QStringList{id + ".cht", id + ".note"}));
    QCOMPARE(namesIn(s.folder.path()), QStringList());
    // A second claim finds nothing, and the vector still holds only the entry from the first
    // claim.
    QVERIFY(s.folder.claimLeftCopies(s.catalogue, unreadable).empty());
    QCOMPARE(unreadable.size(), size_t(1));
}

void TestRecovery::discardAndRelease() {
    Session s;
    // Two keepers each write a copy and go without removing it.
    for (int i = 0; i < 2; ++i) {
        RecoveryKeeper keeper(s.folder, s.store, s.catalogue, s.paths);
        QVERIFY(keeper.writeCopy());
    }
    std::vector<UnreadableCopy> unreadable;
    std::vector<RecoveredCopy> copies = s.folder.claimLeftCopies(s.catalogue, unreadable);
    QCOMPARE(copies.size(), size_t(2));
    const QString kept = copies[1].id;
    // discard removes the copy's files and reports success; release is static and only lets the
    // lock go.
    QVERIFY(s.folder.discard(copies[0]));
    RecoveryFolder::release(copies[1]);
    // Discarded: every file gone. Released: offered again, its lock let go.
    QCOMPARE(namesIn(s.folder.path()), (QStringList{kept + ".cht", kept + ".note"}));
    // Only the released copy can be claimed again, under the same id.
    copies = s.folder.claimLeftCopies(s.catalogue, unreadable);
    QCOMPARE(copies.size(), size_t(1));
    QCOMPARE(copies[0].id, kept);
}

void TestRecovery::propertiesTravelWithTheCopy() {
    Session s;
    // A fixed property field and a free name and value pair are both set, so both kinds have to
    // survive the copy.
    s.store.chant(1).properties.set(PropertyField::Siglum, QStringLiteral("CH-SGs 359"));
    s.store.chant(1).properties.addPair(QStringLiteral("annotation"), QStringLiteral("ALL."));
    QString copy;
    {
        RecoveryKeeper keeper(s.folder, s.store, s.catalogue, s.paths);
        QVERIFY(keeper.writeCopy());
        copy = keeper.copyPath();
        // Properties are written to a third file beside the copy, with .properties in place of
        // .cht.
        QVERIFY(QFileInfo::exists(QString(copy).replace(QStringLiteral(".cht"),
                                                        QStringLiteral(".properties"))));
    }  // gone without removing its copy, as after a crash
    std::vector<UnreadableCopy> unreadable;
    std::vector<RecoveredCopy> copies = s.folder.claimLeftCopies(s.catalogue, unreadable);
    QVERIFY(unreadable.empty());
    QCOMPARE(copies.size(), size_t(1));
    // Reading the copy back restores the first chant's properties unchanged.
    QCOMPARE(copies[0].chants.front().properties, s.store.chant(1).properties);
    QString error;
    // discard can say through the error string why it failed.
    QVERIFY2(s.folder.discard(copies[0], &error), qPrintable(error));
    // Discarding removes the properties file as well.
    QCOMPARE(namesIn(s.folder.path()).filter(QStringLiteral(".properties")), QStringList());
}

}  // namespace test_recovery

QTEST_GUILESS_MAIN(test_recovery::TestRecovery)
#include "test_recovery.moc"

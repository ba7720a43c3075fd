// What the all-or-nothing saver does with the targets it meets: only regular files are
// replaced (a device, a named pipe, a folder are refused before anything is written), a
// chain of symbolic links is followed to the file at its end, and temporary files that a
// killed save left behind are removed by the next save of the same file.
#include "support/support.h"
#include "files/file_saver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace test_file_saver {

using namespace chant;

using chanttest::fileBytes;
using chanttest::writeFile;

namespace {

bool makeLink(const QString& target, const QString& link) {
    return ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()) ==
           0;
}

QString linkTarget(const QString& link) {
    QByteArray target(4096, '\0');
    const ssize_t n = ::readlink(QFile::encodeName(link).constData(), target.data(),
                                 static_cast<size_t>(target.size()));
    return n < 0 ? QString() : QFile::decodeName(target.left(n));
}

// Every name in a folder, hidden ones too.
// The names in `folder`, sorted as QStringList::sort() sorts (with case: temporary names
// hold capitals and small letters alike).
QStringList namesIn(const QString& folder) {
    QStringList names = QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    names.sort();
    return names;
}

}  // namespace

class TestFileSaver : public QObject {
    Q_OBJECT
private slots:
    void onlyRegularFilesAreReplaced_data();
    void onlyRegularFilesAreReplaced();
    void chainOfLinksIsFollowed_data();
    void chainOfLinksIsFollowed();
    void loopOfLinksIsRefused();
    void abandonedTemporariesAreRemoved();
};

void TestFileSaver::onlyRegularFilesAreReplaced_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("words");
    QTest::newRow("named pipe") << "fifo" << "it is a named pipe, not a regular file";
    QTest::newRow("folder") << "folder" << "it is a folder, not a regular file";
    QTest::newRow("device") << "device" << "it is a device, not a regular file";
    QTest::newRow("link to a named pipe") << "link to fifo"
                                          << "it is a named pipe, not a regular file";
}

void TestFileSaver::onlyRegularFilesAreReplaced() {
    QFETCH(QString, kind);
    QFETCH(QString, words);
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("target"));
    const QByteArray name = QFile::encodeName(target);
    if (kind == QLatin1String("fifo") || kind == QLatin1String("link to fifo")) {
        QCOMPARE(::mkfifo(name.constData(), 0644), 0);
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("target")));
    } else if (::mknod(name.constData(), S_IFCHR | 0666, makedev(1, 7)) != 0) {
        // A device of our own, like /dev/full; never one of the system's.
        QSKIP("no device can be made here");
    }
    QString path = target;
    if (kind == QLatin1String("link to fifo")) {
        path = dir.filePath(QStringLiteral("link"));
        QVERIFY(makeLink(target, path));
    }
    struct stat before {};
    QCOMPARE(::lstat(name.constData(), &before), 0);

    QString error;
    QVERIFY(!saveFile(path, "chants\r\n", &error));
    QCOMPARE(error, QStringLiteral("%1: cannot be written: %2").arg(path, words));
    struct stat after {};
    QCOMPARE(::lstat(name.constData(), &after), 0);
    QCOMPARE(after.st_mode, before.st_mode);  // still what it was
    QCOMPARE(after.st_ino, before.st_ino);
    // Nothing was written beside it either.
    const QStringList expected = kind == QLatin1String("link to fifo")
                                     ? QStringList{"link", "target"}
                                     : QStringList{"target"};
    QCOMPARE(namesIn(dir.path()), expected);
}

void TestFileSaver::chainOfLinksIsFollowed_data() {
    QTest::addColumn<bool>("endExists");
    QTest::newRow("to a file") << true;
    QTest::newRow("to a file not yet there") << false;
}

// kyrie.cht -> ../shared/current.cht -> versions/kyrie-3.cht (relative links, in two
// folders), as a scholar keeps versions.
void TestFileSaver::chainOfLinksIsFollowed() {
    QFETCH(bool, endExists);
    QTemporaryDir dir;
    QDir root(dir.path());
    QVERIFY(root.mkpath(QStringLiteral("work")));
    QVERIFY(root.mkpath(QStringLiteral("shared/versions")));
    const QString end = dir.filePath(QStringLiteral("shared/versions/kyrie-3.cht"));
    if (endExists)
        QVERIFY(writeFile(end, "old\r\n"));
    const QString middle = dir.filePath(QStringLiteral("shared/current.cht"));
    const QString first = dir.filePath(QStringLiteral("work/kyrie.cht"));
    QVERIFY(makeLink(QStringLiteral("versions/kyrie-3.cht"), middle));
    QVERIFY(makeLink(QStringLiteral("../shared/current.cht"), first));

    QString error;
    QVERIFY2(saveFile(first, "new\r\n", &error), qPrintable(error));
    QCOMPARE(fileBytes(end), QByteArray("new\r\n"));
    QVERIFY(QFileInfo(first).isSymLink());
    QVERIFY(QFileInfo(middle).isSymLink());
    QCOMPARE(linkTarget(first), QStringLiteral("../shared/current.cht"));
    QCOMPARE(linkTarget(middle), QStringLiteral("versions/kyrie-3.cht"));
    QCOMPARE(fileBytes(first), QByteArray("new\r\n"));
    // No temporary file stays in any of the folders.
    QCOMPARE(namesIn(dir.filePath(QStringLiteral("work"))), QStringList{"kyrie.cht"});
    QCOMPARE(namesIn(dir.filePath(QStringLiteral("shared"))),
             (QStringList{"current.cht", "versions"}));
    QCOMPARE(namesIn(dir.filePath(QStringLiteral("shared/versions"))),
             QStringList{"kyrie-3.cht"});
}

void TestFileSaver::loopOfLinksIsRefused() {
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("a.cht"));
    const QString b = dir.filePath(QStringLiteral("b.cht"));
    QVERIFY(makeLink(QStringLiteral("b.cht"), a));
    QVERIFY(makeLink(QStringLiteral("a.cht"), b));
    QString error;
    QVERIFY(!saveFile(a, "chants\r\n", &error));
    QCOMPARE(error, QStringLiteral("%1: cannot be written: %2")
                        .arg(a, qt_error_string(ELOOP)));
    QVERIFY(QFileInfo(a).isSymLink());
    QVERIFY(QFileInfo(b).isSymLink());
    QCOMPARE(namesIn(dir.path()), (QStringList{"a.cht", "b.cht"}));
}

// A save killed half-way leaves ".NAME.XXXXXX.saving" behind; the next save of NAME
// removes it, but not the temporary file of a save that is still running, nor files of
// other names.
void TestFileSaver::abandonedTemporariesAreRemoved() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kyrie.cht"));
    QVERIFY(writeFile(path, "old\r\n"));
    const QStringList abandoned{".kyrie.cht.Ab3xY9.saving", ".kyrie.cht.000000.saving"};
    for (const QString& name : abandoned)
        QVERIFY(writeFile(dir.filePath(name), QByteArray(100000, 'x')));
    const QStringList others{".gloria.cht.Ab3xY9.saving", ".kyrie.cht.Ab3xY9.saving.txt",
                             ".kyrie.cht.toolong1.saving", "kyrie.cht.Ab3xY9.saving"};
    for (const QString& name : others)
        QVERIFY(writeFile(dir.filePath(name), "someone else's\r\n"));

    // A save of the same file that is still writing.
    FileSaver running(path);
    QVERIFY(running.open());
    QVERIFY(running.write("half"));
    QStringList runningTemporary = namesIn(dir.path());
    for (const QString& name : abandoned + others + QStringList{"kyrie.cht"})
        runningTemporary.removeAll(name);
    QCOMPARE(runningTemporary.size(), 1);

    QString error;
    QVERIFY2(saveFile(path, "new\r\n", &error), qPrintable(error));
    QCOMPARE(fileBytes(path), QByteArray("new\r\n"));
    QStringList expected = others + runningTemporary + QStringList{"kyrie.cht"};
    expected.sort();
    QCOMPARE(namesIn(dir.path()), expected);

    // The running save ends well, and its temporary file goes with it.
    QVERIFY(running.commit());
    QCOMPARE(fileBytes(path), QByteArray("half"));
    expected.removeAll(runningTemporary.first());
    QCOMPARE(namesIn(dir.path()), expected);
}

}  // namespace test_file_saver

QTEST_GUILESS_MAIN(test_file_saver::TestFileSaver)
#include "test_file_saver.moc"

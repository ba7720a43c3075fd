// Files under faults as a person meets them in the program: opening a file with many bad
// names shows one list of the reader's messages (not one box each), the list itself, and
// saving onto a full disk keeps both the file and the chants.
#include "support/quiet_messages.h"
#include "app/qt_prompter.h"
#include "entry/ui/data_entry_window.h"
#include "entry/ui/object_names.h"
#include "files/chant_file.h"
#include "program_fixture.h"
#include "support/file_size_limit.h"
#include "support/support.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

namespace test_ui_file_messages {

using namespace chant;
using chanttest::Started;
using chanttest::writeFile;

namespace {

// One chant "Ky" whose one syllable holds `neumes` neumes of a type no catalogue has: one
// "Bad neume name" each, on lines 9, 19, 29, ...
QByteArray fileOfBadNames(int neumes) {
    QByteArray bytes = "1\r\n\"Kyrie\"\r\n\"Ky\"\r\n1\r\n\"Ky\"\r\n#TRUE#\r\n#TRUE#\r\n" +
                       QByteArray::number(neumes) + "\r\n";
    for (int i = 0; i < neumes; ++i)
        bytes += "\"nosuchneume\"\r\n#FALSE#\r\n#FALSE#\r\n0\r\n\"\"\r\n0\r\n\"\"\r\n1\r\n"
                 "\"+\"\r\n\"Normal\"\r\n";
    return bytes;
}

}  // namespace

class TestUiFileMessages : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { chanttest::installQuietMessageHandler(); }
    void openListsTheReadersMessagesOnce();
    void theListScrollsAndNamesEachPlace();
    void saveOnAFullDiskKeepsTheChantsLoaded();
    void neumeAddedWithoutATypeReadsBackSilently();
};

void TestUiFileMessages::openListsTheReadersMessagesOnce() {
    Started s;
    const QString file = s.path(QStringLiteral("chants/bad.cht"));
    QVERIFY(writeFile(file, fileOfBadNames(250)));
    s.prompter.openPaths.enqueue(file);
    QTest::keyClick(s.frame(), Qt::Key_O, Qt::ControlModifier);

    QTRY_COMPARE(s.prompter.lists.size(), 1);
    QCOMPARE(s.prompter.log,
             (QStringList{"open", "list:" + file + " was read with 250 messages:"}));
    QVERIFY(s.prompter.messages.isEmpty());
    const auto& list = s.prompter.lists.first();
    QCOMPARE(list.total, 250);
    QCOMPARE(list.messages.size(), size_t(200));
    QCOMPARE(list.messages[1].text, QStringLiteral("Bad neume name"));
    QCOMPARE(list.messages[1].place, QStringLiteral("bad.cht, line 19"));
    // The chant was read and is shown.
    QCOMPARE(s.program->store.chantCount(), 1);
    QCOMPARE(s.form()->shortNameField()->text(), QStringLiteral("Ky"));
}

void TestUiFileMessages::theListScrollsAndNamesEachPlace() {
    std::vector<ListedMessage> messages;
    for (int i = 0; i < 200; ++i)
        messages.push_back({i % 2 ? QStringLiteral("Bad long") : QStringLiteral("Bad relpos"),
                            QStringLiteral("kyrie.cht, line %1").arg(17 + i)});
    QtPrompter prompter;
    bool seen = false;
    QElapsedTimer waited;
    waited.start();
    QTimer look;
    look.setInterval(10);
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            if (waited.elapsed() > 5000)
                look.stop();  // never hangs: the test fails below
            return;
        }
        look.stop();
        auto* tree = dialog->findChild<QTreeWidget*>(QStringLiteral("messages"));
        auto* more = dialog->findChild<QLabel*>(QStringLiteral("notListed"));
        if (tree && more) {
            seen = dialog->objectName() == QLatin1String("messageList") &&
                   tree->topLevelItemCount() == 200 &&
                   tree->topLevelItem(0)->text(0) == QLatin1String("Bad relpos") &&
                   tree->topLevelItem(0)->text(1) == QLatin1String("kyrie.cht, line 17") &&
                   tree->topLevelItem(199)->text(1) == QLatin1String("kyrie.cht, line 216") &&
                   tree->verticalScrollBar()->maximum() > 0 &&
                   more->text() == QLatin1String("and 39800 more, not listed");
        }
        // Closed as a person would: Enter presses OK.
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    look.start();
    prompter.messageList(QStringLiteral("kyrie.cht was read with 40000 messages:"), messages,
                         40000);
    QVERIFY(seen);
}

void TestUiFileMessages::saveOnAFullDiskKeepsTheChantsLoaded() {
#ifdef Q_OS_UNIX
    Started s;
    const QString file = s.path(QStringLiteral("chants/ky.cht"));
    Chant chant = chanttest::chantOf(3000, QStringLiteral("Ky"));
    QString error;
    QVERIFY(writeChantFile(file, {chanttest::chantOf(1, QStringLiteral("Old"))},
                           s.program->catalogue, &error));
    const QByteArray before = [&] {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }();
    s.prompter.openPaths.enqueue(file);
    QTest::keyClick(s.frame(), Qt::Key_O, Qt::ControlModifier);
    QTRY_COMPARE(s.form()->shortNameField()->text(), QStringLiteral("Old"));
    s.program->store.chants.push_back(chant);  // far more than the disk holds

    // A limit on the size of files makes the write fail as a full disk does.
    QVERIFY(chanttest::withFileSizeLimit(
        4096, [&] { QTest::keyClick(s.frame(), Qt::Key_S, Qt::ControlModifier); }));

    QCOMPARE(s.prompter.messages.last(),
             "The chants could not be saved.\n" + file +
                 ": cannot be written: File too large\nThe file keeps what it held before.");
    QCOMPARE(s.program->store.chantCount(), 2);
    QFile after(file);
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), before);
    QCOMPARE(QDir(s.path(QStringLiteral("chants"))).entryList(QDir::Files | QDir::Hidden),
             QStringList{"ky.cht"});
#else
    QSKIP("needs a file-size limit");
#endif
}

// A neume added with the Neumes row's Add button and saved before a type is chosen reads
// back, in a new start, as a neume without a type and without a message.
void TestUiFileMessages::neumeAddedWithoutATypeReadsBackSilently() {
    Started s({chanttest::chantWithTypes(QStringLiteral("Ad te"), {{1}, {2}})});
    QLineEdit* syllable = s.form()->syllableText(1);
    QTest::mouseClick(syllable, Qt::LeftButton, {}, QPoint(4, syllable->height() / 2));
    auto* add = s.form()->findChild<QPushButton*>(objectname::neumeButton(2));
    QVERIFY(add);
    QTRY_VERIFY(add->isEnabled());
    QTest::mouseClick(add, Qt::LeftButton);
    QTRY_COMPARE(s.chants().chant(1).syllable(1).neumeCount(), 2);
    QCOMPARE(s.chants().chant(1).syllable(1).neume(2).typeIndex, qint16(0));
    const QString saved = s.path(QStringLiteral("chants/ad-te.cht"));
    s.prompter.savePaths.enqueue(saved);
    QVERIFY(chanttest::chooseWithMouse(s.frame(), QStringLiteral("File"), QStringLiteral("Save As")));
    QTRY_VERIFY(QFileInfo::exists(saved));
    Started again(chanttest::Catalogue::Small, s.paths.dataPath + QStringLiteral("-again"), {saved});
    QVERIFY2(again.prompter.messages.isEmpty(), qPrintable(again.prompter.messages.join(" | ")));
    QVERIFY(again.prompter.lists.isEmpty());
    QCOMPARE(again.chants().chant(1).syllable(1).neumeCount(), 2);
    QCOMPARE(again.chants().chant(1).syllable(1).neume(2).typeIndex, qint16(0));
}

}  // namespace test_ui_file_messages

QTEST_MAIN(test_ui_file_messages::TestUiFileMessages)
#include "test_ui_file_messages.moc"

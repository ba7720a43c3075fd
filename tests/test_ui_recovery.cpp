// Recovery copies as a person meets them: an edit, a wait, the program gone (ended
// without a word, or killed with kill -9), and the next start on the same home folder
// offers the work back before anything else; Restore brings it back under its file's
// name with the unsaved mark, Discard removes it, Decide later keeps it. Two programs at
// once keep their own copies; a full disk while a copy is written is said once in the
// status bar, not in a dialog.
#include "support/support.h"
#include "support/quiet_messages.h"
#include "app/qt_prompter.h"
#include "entry/ui/data_entry_window.h"
#include "files/chant_file.h"
#include "program_fixture.h"
#include "support/file_size_limit.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTimer>
#include <QtTest>

namespace test_ui_recovery {

using namespace chant;
using chanttest::Catalogue;
using chanttest::chantOf;
using chanttest::Started;

using chanttest::fileBytes;

namespace {

// The chants of the copies in the recovery folder of `dataPath`.
QStringList copiesIn(const QString& dataPath) {
    const QString folder = dataPath + QStringLiteral("/recovery");
    QStringList copies;
    for (const QString& name : QDir(folder).entryList({QStringLiteral("*.cht")}, QDir::Files))
        copies << folder + QLatin1Char('/') + name;
    return copies;
}

// A user's home: a data folder shared by the programs started in the test, and chant
// files of chants without neumes, which read alike with every catalogue.
struct Home {
    QTemporaryDir dir;
    QString data() const { return dir.filePath(QStringLiteral("data")); }
    QString chantFile(const QString& name, const std::vector<Chant>& chants) const {
        QDir(dir.path()).mkpath(QStringLiteral("work"));
        const QString file = dir.filePath(QStringLiteral("work/") + name);
        QString error;
        if (!writeChantFile(file, chants, chanttest::smallCatalogue(), &error))
            qFatal("%s", qPrintable(error));
        return file;
    }
};

bool sameQuestion(const QString& asked, const QString& file) {
    // The minute may have turned between the copy and the question.
    return asked.startsWith(QStringLiteral("message:Unsaved changes to %1 from ").arg(file)) &&
           asked.endsWith(QStringLiteral(" were recovered"));
}

// Chant > Add, with the mouse: a new chant, a change of structure.
bool addChant(Started& s) { return chanttest::chooseWithMouse(s.frame(), "Chant", "Add"); }

// chant-entry started as a user starts it, as a child process, with `home` as its home
// folder: its application data folder is home/.local/share/Chant data entry.
struct ChildProgram {
    QProcess process;
    QString data;

    ChildProgram(const QString& home, const QStringList& files) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home);
        env.remove(QStringLiteral("XDG_DATA_HOME"));
        env.remove(QStringLiteral("XDG_CONFIG_HOME"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        data = home + QStringLiteral("/.local/share/Chant data entry");
        process.start(QStringLiteral(CHANT_BIN_DIR "/chant-entry"), files);
    }
    ~ChildProgram() {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }
    // kill -9.
    bool killHard() {
        process.kill();
        return process.waitForFinished(10000) && process.exitStatus() == QProcess::CrashExit;
    }
};

}  // namespace

class TestUiRecovery : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void editsAreOfferedBackAtTheNextStart();
    void typedTextIsInTheCopy_data();
    void typedTextIsInTheCopy();
    void answers_data();
    void answers();
    void namedFileTakesItsCopyIntoAccount();
    void killedProgramsWorkIsOfferedBack();
    void twoProgramsKeepTheirOwnCopies();
    void fullDiskIsSaidOnceInTheStatusBar();
    void unreadableCopyIsReportedAndKept();
    void questionHasItsOwnButtons_data();
    void questionHasItsOwnButtons();
};

void TestUiRecovery::initTestCase() {
    chanttest::installQuietMessageHandler();
    QVERIFY2(QFileInfo::exists(QStringLiteral(CHANT_BIN_DIR "/chant-entry")),
             "chant-entry has not been built");
}

void TestUiRecovery::editsAreOfferedBackAtTheNextStart() {
    Home home;
    const QString file = home.chantFile(QStringLiteral("kyrie.cht"), {chantOf(3, "Ky")});
    const QByteArray saved = fileBytes(file);
    QDateTime firstCopy;
    {
        Started a(Catalogue::Small, home.data(), {file});
        QVERIFY(a.program);
        QVERIFY(copiesIn(home.data()).isEmpty());  // nothing unsaved yet
        chanttest::typeInto(a.form()->fullNameField(), QStringLiteral("Kyrie eleison"));
        chanttest::press(Qt::Key_Tab);
        QTRY_COMPARE_WITH_TIMEOUT(copiesIn(home.data()).size(), 1, 2000);
        firstCopy = QFileInfo(copiesIn(home.data()).first()).lastModified();

        // A later text waits for the next copy, ten seconds at most.
        chanttest::typeInto(a.form()->syllableText(1), QStringLiteral("Ky-"));
        chanttest::press(Qt::Key_Tab);
        QCOMPARE(a.chants().chant(1).syllable(1).text, QStringLiteral("Ky-"));
        QTRY_VERIFY_WITH_TIMEOUT(fileBytes(copiesIn(home.data()).first()).contains("\"Ky-\""),
                                 11000);
        // Never beside the chant file, never over it.
        QCOMPARE(fileBytes(file), saved);
        QCOMPARE(QDir(home.dir.filePath(QStringLiteral("work")))
                     .entryList(QDir::Files | QDir::Hidden),
                 QStringList{"kyrie.cht"});
    }  // the program is gone without ending normally

    Started b(Catalogue::Small, home.data());
    QVERIFY(b.program);
    // Asked before anything else, and nothing more.
    QCOMPARE(b.prompter.log.size(), 1);
    QVERIFY2(sameQuestion(b.prompter.log.first(), QStringLiteral("kyrie.cht")),
             qPrintable(b.prompter.log.first()));
    QCOMPARE(b.chants().chantCount(), 1);
    QCOMPARE(b.chants().chant(1).fullName, QStringLiteral("Kyrie eleison"));
    QCOMPARE(b.chants().chant(1).syllable(1).text, QStringLiteral("Ky-"));
    QCOMPARE(b.form()->fullNameField()->text(), QStringLiteral("Kyrie eleison"));
    QCOMPARE(b.frame()->windowTitle(), QStringLiteral("kyrie.cht[*] - Chant data entry"));
    QVERIFY(b.frame()->isWindowModified());
    QCOMPARE(b.frame()->statusBar()->currentMessage(),
             QStringLiteral("Restored the unsaved changes to kyrie.cht"));

    // Save writes it where it belongs, without a dialog; the copy goes.
    QTest::keyClick(b.frame(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(b.prompter.saveDialogs.isEmpty());
    QVERIFY(fileBytes(file).contains("\"Kyrie eleison\""));
    QVERIFY(!b.frame()->isWindowModified());
    QCOMPARE(copiesIn(home.data()), QStringList());
}

void TestUiRecovery::typedTextIsInTheCopy_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("more");  // typed after the first copy; "": nothing more
    QTest::newRow("full name") << "full name" << "Kyrie fons bonitatis" << " (Vatican IV)";
    QTest::newRow("short name") << "short name" << "K4" << "";
    QTest::newRow("syllable text") << "syllable 2" << "ri-" << "";
    QTest::newRow("add column") << "syllable 4" << "e" << "";
}

// A text typed and not yet stored, 30 seconds before a crash, is not lost: the copy holds
// it, while the field keeps the focus and the undo history holds no step of it.
void TestUiRecovery::typedTextIsInTheCopy() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, more);
    Home home;
    const Chant saved = chantOf(3, "Ky");
    const QString file = home.chantFile(QStringLiteral("kyrie.cht"), {saved});
    const QByteArray savedBytes = fileBytes(file);
    Started a(Catalogue::Small, home.data(), {file});
    QVERIFY(a.program);
    DataEntryWindow* form = a.form();
    QLineEdit* edit = field == "full name"    ? form->fullNameField()
                      : field == "short name" ? form->shortNameField()
                                              : form->syllableText(field.right(1).toInt());
    QVERIFY(edit->isEnabled());

    // What the copy says of the field, read as the next start reads it.
    auto inCopy = [&]() -> QString {
        const QStringList copies = copiesIn(home.data());
        if (copies.size() != 1)
            return QStringLiteral("(%1 copies)").arg(copies.size());
        std::vector<Chant> chants;
        ReadError error;
        if (!readChantFile(copies.first(), a.catalogue, 0, chants, {}, &error) ||
            chants.size() != 1)
            return QStringLiteral("(unreadable)");
        const Chant& c = chants.front();
        if (field == "full name")
            return c.fullName;
        if (field == "short name")
            return c.shortName;
        const int s = field.right(1).toInt();
        return c.hasSyllable(s) ? c.syllable(s).text : QStringLiteral("(no syllable %1)").arg(s);
    };

    chanttest::typeInto(edit, typed);
    QTRY_COMPARE_WITH_TIMEOUT(inCopy(), typed, 2000);
    // Nothing was stored, the keyboard is where it was.
    QCOMPARE(chanttest::focused(), edit);
    QCOMPARE(edit->text(), typed);
    QCOMPARE(serializeChants(a.chants().chants, a.catalogue), savedBytes);
    QVERIFY(!a.program->document.history().canUndo());
    QVERIFY(!a.frame()->isWindowModified());
    QCOMPARE(fileBytes(file), savedBytes);

    if (!more.isEmpty()) {
        // Later keys reach the copy within ten seconds.
        chanttest::type(more);
        QTRY_COMPARE_WITH_TIMEOUT(inCopy(), typed + more, 11000);
        QCOMPARE(chanttest::focused(), edit);
        QVERIFY(!a.program->document.history().canUndo());
    }
    // Typed back to what the file holds, there is nothing to recover.
    chanttest::press(Qt::Key_A, Qt::ControlModifier);
    chanttest::press(Qt::Key_Backspace);
    chanttest::type(field == "full name"    ? saved.fullName
                    : field == "short name" ? saved.shortName
                    : field == "syllable 2" ? saved.syllable(2).text
                                            : QString());
    QTRY_COMPARE_WITH_TIMEOUT(copiesIn(home.data()), QStringList(), 2000);
}

void TestUiRecovery::answers_data() {
    QTest::addColumn<Answer>("answer");  // Yes: Restore, No: Discard, Cancel: Decide later
    QTest::addColumn<int>("chantsAfter");
    QTest::addColumn<bool>("offeredAgain");
    QTest::newRow("restore") << Answer::Yes << 2 << false;
    QTest::newRow("discard") << Answer::No << 0 << false;
    QTest::newRow("decide later") << Answer::Cancel << 0 << true;
}

void TestUiRecovery::answers() {
    QFETCH(Answer, answer);
    QFETCH(int, chantsAfter);
    QFETCH(bool, offeredAgain);
    Home home;
    {
        Started a(Catalogue::Small, home.data());
        QVERIFY(addChant(a));
        QVERIFY(addChant(a));  // at once after a change of structure
        QTRY_COMPARE_WITH_TIMEOUT(copiesIn(home.data()).size(), 1, 2000);
        QTRY_COMPARE_WITH_TIMEOUT(fileBytes(copiesIn(home.data()).first()).left(3),
                                  QByteArray("2\r\n"), 2000);
    }
    const QStringList left = copiesIn(home.data());

    Started b(Catalogue::Small, home.data(), {}, {answer});
    QCOMPARE(b.prompter.log.size(), 1);
    QVERIFY2(sameQuestion(b.prompter.log.first(), QStringLiteral("chants not yet saved to a file")),
             qPrintable(b.prompter.log.first()));
    QCOMPARE(int(b.chants().chantCount()), chantsAfter);
    QCOMPARE(b.frame()->isWindowModified(), answer == Answer::Yes);
    QCOMPARE(b.frame()->statusBar()->currentMessage(),
             answer == Answer::Yes ? QStringLiteral("Restored the chants not yet saved to a file")
                                   : QString());
    QCOMPARE(copiesIn(home.data()), answer == Answer::No ? QStringList() : left);

    // File > Exit, not saving what was restored: a normal end, and the copy goes with it.
    b.prompter.answers.enqueue(Answer::No);
    QVERIFY(chanttest::chooseWithKeys(b.frame(), QLatin1Char('F'), QLatin1Char('X')));
    QTRY_VERIFY(!b.frame()->isVisible());
    if (answer == Answer::Yes)
        QCOMPARE(b.prompter.log.last(), QStringLiteral("message:Do you want to save the chants?"));
    b.program.reset();
    QCOMPARE(copiesIn(home.data()), offeredAgain ? left : QStringList());

    Started c(Catalogue::Small, home.data(), {}, {Answer::Cancel});
    QCOMPARE(c.prompter.log.size(), offeredAgain ? 1 : 0);
}

// kyrie.cht named on the command line, with a copy of its changes and a newer copy of
// other chants: its own copy is offered first; restored, it stands in place of the file.
void TestUiRecovery::namedFileTakesItsCopyIntoAccount() {
    Home home;
    const QString file = home.chantFile(QStringLiteral("kyrie.cht"), {chantOf(2, "Ky")});
    {
        Started a(Catalogue::Small, home.data(), {file});
        QVERIFY(addChant(a));
        QTRY_COMPARE_WITH_TIMEOUT(copiesIn(home.data()).size(), 1, 2000);
    }
    QTest::qWait(1100);  // the other copy is newer by a second
    {
        Started other(Catalogue::Small, home.data(), {}, {Answer::Cancel});
        QVERIFY(addChant(other));
        QTRY_COMPARE_WITH_TIMEOUT(copiesIn(home.data()).size(), 2, 2000);
    }

    Started b(Catalogue::Small, home.data(), {file}, {Answer::Yes});
    QCOMPARE(b.prompter.log.size(), 1);  // the other copy waits for another start
    QVERIFY2(sameQuestion(b.prompter.log.first(), QStringLiteral("kyrie.cht")),
             qPrintable(b.prompter.log.first()));
    QCOMPARE(b.chants().chantCount(), qint16(2));  // the file's chant and the one added
    QCOMPARE(b.form()->document().path(), file);
    QVERIFY(b.frame()->isWindowModified());
    QCOMPARE(b.frame()->statusBar()->currentMessage(),
             QStringLiteral("Restored the unsaved changes to kyrie.cht"));

    // Discarding the copy of a named file opens the file as it is.
    b.program.reset();
    Started c(Catalogue::Small, home.data(), {file}, {Answer::No, Answer::Cancel});
    QCOMPARE(c.prompter.log.size(), 2);
    QVERIFY(sameQuestion(c.prompter.log.at(0), QStringLiteral("kyrie.cht")));
    QVERIFY(sameQuestion(c.prompter.log.at(1), QStringLiteral("chants not yet saved to a file")));
    QCOMPARE(c.chants().chantCount(), qint16(1));
    QCOMPARE(c.chants().chant(1).shortName, QStringLiteral("Ky"));
    QVERIFY(!c.frame()->isWindowModified());
    QCOMPARE(copiesIn(home.data()).size(), 1);  // the other copy, decided later
}

// `chant-entry a.cht b.cht` holds the chants of both, in no file together: unsaved. Killed
// with kill -9, its work is offered to the next start in the same home folder.
void TestUiRecovery::killedProgramsWorkIsOfferedBack() {
    Home home;
    const QString a = home.chantFile(QStringLiteral("a.cht"), {chantOf(2, "A1"), chantOf(1, "A2")});
    const QString b = home.chantFile(QStringLiteral("b.cht"), {chantOf(3, "B1")});
    ChildProgram child(home.dir.filePath(QStringLiteral("home")), {a, b});
    QVERIFY(child.process.waitForStarted(10000));
    QTRY_COMPARE_WITH_TIMEOUT(copiesIn(child.data).size(), 1, 30000);
    const QString copy = copiesIn(child.data).first();
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(QString(copy).replace(".cht", ".note")), 5000);
    // The lock names the program that keeps the copy.
    const QByteArray lock = fileBytes(QString(copy).replace(".cht", ".lock"));
    QCOMPARE(lock.left(lock.indexOf('\n')), QByteArray::number(child.process.processId()));
    QVERIFY(child.killHard());

    Started next(Catalogue::Shipped, child.data);
    QVERIFY(next.program);
    QCOMPARE(next.prompter.log.size(), 1);
    QVERIFY2(sameQuestion(next.prompter.log.first(), QStringLiteral("b.cht")),
             qPrintable(next.prompter.log.first()));
    QCOMPARE(next.chants().chantCount(), qint16(3));
    QCOMPARE(next.chants().chant(1).shortName, QStringLiteral("A1"));
    QCOMPARE(next.chants().chant(3).shortName, QStringLiteral("B1"));
    QCOMPARE(next.form()->document().path(), b);
    QVERIFY(next.frame()->isWindowModified());
    // The copy is this program's now: a later change goes into it.
    QVERIFY(addChant(next));
    QTRY_VERIFY_WITH_TIMEOUT(fileBytes(copy).startsWith("4\r\n"), 2000);
    QCOMPARE(copiesIn(child.data), QStringList{copy});
}

void TestUiRecovery::twoProgramsKeepTheirOwnCopies() {
    Home home;
    const QString a = home.chantFile(QStringLiteral("a.cht"), {chantOf(1, "A1")});
    const QString b = home.chantFile(QStringLiteral("b.cht"), {chantOf(1, "B1")});
    ChildProgram child(home.dir.filePath(QStringLiteral("home")), {a, b});
    QVERIFY(child.process.waitForStarted(10000));
    QTRY_COMPARE_WITH_TIMEOUT(copiesIn(child.data).size(), 1, 30000);
    const QString childsCopy = copiesIn(child.data).first();
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(QString(childsCopy).replace(".cht", ".note")),
                             5000);
    const QByteArray childsBytes = fileBytes(childsCopy);

    // A second program on the same home, while the first runs: not asked about its copy.
    Started second(Catalogue::Shipped, child.data);
    QCOMPARE(second.prompter.log, QStringList());
    QVERIFY(addChant(second));
    QTRY_COMPARE_WITH_TIMEOUT(copiesIn(child.data).size(), 2, 2000);
    QCOMPARE(fileBytes(childsCopy), childsBytes);

    // The first is killed: a third start is asked about its copy alone.
    QVERIFY(child.killHard());
    Started third(Catalogue::Shipped, child.data, {}, {Answer::Cancel});
    QCOMPARE(third.prompter.log.size(), 1);
    QVERIFY2(sameQuestion(third.prompter.log.first(), QStringLiteral("b.cht")),
             qPrintable(third.prompter.log.first()));
    QCOMPARE(copiesIn(child.data).size(), 2);
    QCOMPARE(fileBytes(childsCopy), childsBytes);
}

// The failure stays in the status bar while the user works on, menus and all.
void TestUiRecovery::fullDiskIsSaidOnceInTheStatusBar() {
#ifdef Q_OS_UNIX
    Home home;
    // Larger than the files may grow below.
    const QString file = home.chantFile(QStringLiteral("long.cht"), {chantOf(400, "Long")});
    Started s(Catalogue::Small, home.data(), {file});
    QVERIFY(addChant(s));
    QTRY_COMPARE_WITH_TIMEOUT(copiesIn(home.data()).size(), 1, 2000);
    const QString copy = copiesIn(home.data()).first();
    QTRY_COMPARE_WITH_TIMEOUT(fileBytes(copy), serializeChants(s.chants().chants, s.catalogue),
                              2000);
    const int asked = s.prompter.log.size();
    auto problem = [&s]() -> QString {
        auto* label = s.frame()->findChild<QLabel*>(QStringLiteral("recoveryProblem"));
        return label && label->isVisible() ? label->text() : QString();
    };

    QStringList said;
    QVERIFY(chanttest::withFileSizeLimit(4096, [&] {
        QVERIFY(addChant(s));
        QTRY_VERIFY_WITH_TIMEOUT(!problem().isEmpty(), 2000);
        said << problem();
        for (int i = 0; i < 3; ++i) {
            QVERIFY(addChant(s));
            QTest::qWait(100);
            said << problem();
        }
    }));
    const QString expected =
        QStringLiteral("The recovery copy could not be written: %1: cannot be written: File "
                       "too large")
            .arg(copy);
    QCOMPARE(said, QStringList(4, expected));
    QCOMPARE(s.prompter.log.size(), asked);  // no dialog
    QCOMPARE(s.chants().chantCount(), qint16(6));  // the work goes on
    // The last good copy is still whole.
    QCOMPARE(fileBytes(copy).left(3), QByteArray("2\r\n"));

    // Room again: the next change is copied, and the status bar is clear.
    QVERIFY(addChant(s));
    QTRY_COMPARE_WITH_TIMEOUT(fileBytes(copy), serializeChants(s.chants().chants, s.catalogue),
                              2000);
    QCOMPARE(problem(), QString());
#else
    QSKIP("needs a file-size limit");
#endif
}

void TestUiRecovery::unreadableCopyIsReportedAndKept() {
    Home home;
    {
        Started a(Catalogue::Small, home.data());
        QVERIFY(addChant(a));
        QTRY_COMPARE_WITH_TIMEOUT(copiesIn(home.data()).size(), 1, 2000);
    }
    const QString copy = copiesIn(home.data()).first();
    QFile cut(copy);
    QVERIFY(cut.open(QIODevice::WriteOnly));
    QVERIFY(cut.write("1\r\n\"Kyrie\"\r\n") > 0);
    cut.close();

    Started b(Catalogue::Small, home.data());
    const QString keptAs = home.data() + QStringLiteral("/recovery/unreadable/") +
                           QFileInfo(copy).fileName();
    QCOMPARE(b.prompter.log.size(), 1);
    QVERIFY2(b.prompter.log.first().startsWith(
                 QStringLiteral("message:A recovery copy of unsaved changes could not be read. "
                                "It was kept as %1.\n%2:2: ")
                     .arg(keptAs, copy)),
             qPrintable(b.prompter.log.first()));
    QCOMPARE(fileBytes(keptAs), QByteArray("1\r\n\"Kyrie\"\r\n"));
    QCOMPARE(copiesIn(home.data()), QStringList());
    QCOMPARE(b.chants().chantCount(), qint16(0));
}

// The Qt prompter's question: three buttons of their own, Enter restores, Escape decides
// later.
void TestUiRecovery::questionHasItsOwnButtons_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("chosen");
    QTest::newRow("Enter") << "enter" << 0;
    QTest::newRow("Escape") << "escape" << 2;
    QTest::newRow("click Discard") << "discard" << 1;
    QTest::newRow("Alt+L") << "alt+l" << 2;
}

void TestUiRecovery::questionHasItsOwnButtons() {
    QFETCH(QString, action);
    QFETCH(int, chosen);
    QtPrompter prompter;
    QStringList captions;
    QString text;
    QString defaultCaption;
    QTimer poll;
    QElapsedTimer clock;
    clock.start();
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            if (clock.elapsed() > 5000)
                poll.stop();
            return;
        }
        poll.stop();
        text = box->text();
        for (QAbstractButton* button : box->buttons())
            captions << button->text();
        if (box->defaultButton())
            defaultCaption = box->defaultButton()->text();
        if (action == QLatin1String("enter"))
            QTest::keyClick(box, Qt::Key_Return);
        else if (action == QLatin1String("escape"))
            QTest::keyClick(box, Qt::Key_Escape);
        else if (action == QLatin1String("alt+l"))
            QTest::keyClick(box, Qt::Key_L, Qt::AltModifier);
        else
            for (QAbstractButton* button : box->buttons())
                if (button->text() == QLatin1String("&Discard"))
                    QTest::mouseClick(button, Qt::LeftButton);
    });
    poll.start();
    const int answer = prompter.choose(
        QStringLiteral("Unsaved changes to kyrie.cht from 14:02 were recovered"),
        {QStringLiteral("&Restore"), QStringLiteral("&Discard"), QStringLiteral("Decide &later")},
        0, 2);
    QCOMPARE(text, QStringLiteral("Unsaved changes to kyrie.cht from 14:02 were recovered"));
    captions.sort();
    QCOMPARE(captions, (QStringList{"&Discard", "&Restore", "Decide &later"}));
    QCOMPARE(defaultCaption, QStringLiteral("&Restore"));
    QCOMPARE(answer, chosen);
}

}  // namespace test_ui_recovery

QTEST_MAIN(test_ui_recovery::TestUiRecovery)
#include "test_ui_recovery.moc"

// chant-tool pages as a user runs it: the page lines, the drawing with --ops, the
// messages and the usage errors.
#include "files/chant_file.h"

#include "note_entry_fixtures.h"
#include "support/support.h"
#include "support/tool_run.h"

#include <QtTest>

namespace test_tool_pages {

using chanttest::ToolRun;
using chanttest::runToolOnMiniCatalogue;

namespace {

// The messages the tool reports, without what Qt itself may say about the environment.
QString messageLines(const QString& err) {
    // Splits standard error into non-empty lines and keeps those that start with "message: ".
    QStringList lines = err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    lines = lines.filter(QRegularExpression(QStringLiteral("^message: ")));
    // With no message the result is an empty string, matching a row that expects none; otherwise
    // every kept line ends in a newline, like the expected text.
    return lines.isEmpty() ? QString() : lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

}  // namespace

class TestToolPages : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void pages_data();
    void pages();
    void opsShowBoxes();
    void usageErrors_data();
    void usageErrors();

private:
    QTemporaryDir dir_;
    // The chant file written by initTestCase and passed to the tool by every later slot.
    QString file_;
};

// Chant 1: 100 syllables whose first verse flag is on syllable 11. Chant 2: 20 syllables.
// Chant 3: two syllables, the second note of syllable 2 marked "f".
void TestToolPages::initTestCase() {
    QVERIFY2(QFileInfo::exists(QStringLiteral(CHANT_BIN_DIR "/chant-tool")),
             "chant-tool has not been built");
    QVERIFY(dir_.isValid());
    // Built in memory and serialized with twoNeumeCatalogue. chants[2] is chant 3, the one
    // opsShowBoxes draws.
    std::vector<chant::Chant> chants{chanttest::chantWithVerses(100, {11}),
                                     chanttest::chantWithVerses(20, {1}),
                                     chanttest::chantWithVerses(2, {1}, 1, 2)};
    chants[2].fullName = QStringLiteral("Small \"one\"");
    chants[2].syllable(2).neume(1).note(2).mark = 'f';
    file_ = dir_.filePath(QStringLiteral("pages.cht"));
    QFile file(file_);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(chant::serializeChants(chants, chanttest::twoNeumeCatalogue()));
}

void TestToolPages::pages_data() {
    QTest::addColumn<int>("chant");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    // Each step prints the page's first and last syllable. Pages hold 30 syllables: going forward
    // from 91–100 gives the empty page 101–100, marked no-neumes with one message. Going back from
    // there shows the last full page, 71–100, and so does "last".
    QTest::newRow("syllables before the first verse")
        << 1 << "enter,forward,forward,forward,forward,back,last,first"
        << "1 30\n31 60\n61 90\n91 100\n101 100 no-neumes\n71 100\n71 100\n1 30\n"
        << "message: No neumes to enter notes for\n";
    // With 20 syllables the first page already holds them all, so one step forward leaves the
    // chant.
    QTest::newRow("short chant") << 2 << "enter,forward,back"
                                 << "1 20\n21 20 no-neumes\n1 20\n"
                                 << "message: No neumes to enter notes for\n";
}

void TestToolPages::pages() {
    QFETCH(int, chant);
    QFETCH(QString, steps);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const ToolRun run = runToolOnMiniCatalogue(
        {"pages", file_, "--chant", QString::number(chant), "--steps", steps});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.outText(), out);
    // Standard error is reduced to its message lines before the comparison.
    QCOMPARE(messageLines(run.errText()), err);
}

void TestToolPages::opsShowBoxes() {
    const ToolRun run =
        runToolOnMiniCatalogue({"pages", file_, "--chant", "3", "--steps", "enter", "--ops"});
    QCOMPARE(run.exitCode, 0);
    const QStringList lines = run.outText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY(lines.size() > 6);
    // The page line "1 2" comes first, then clearing and the caption, with the quotes of Small
    // "one" escaped.
    QCOMPARE(lines.mid(0, 3),
             (QStringList{"1 2", "cls", "caption \"Small \\\"one\\\"\""}));
    // One box per note, in order, each holding the note's mark; only the fourth, the note set in
    // initTestCase, carries "f".
    QCOMPARE(lines.filter(QRegularExpression("^box ")),
             (QStringList{"box 400 1800 \"\"", "box 650 1800 \"\"", "box 1300 1800 \"\"",
                          "box 1550 1800 \"f\""}));
    QVERIFY(lines.contains("text 5 800 \"MS Sans Serif\" 9.8 0 \"V 1 \""));
}

void TestToolPages::usageErrors_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("problem");
    QTest::newRow("unknown step") << QStringList{"--chant", "1", "--steps", "enter,up"}
                                  << "unknown step \"up\"";
    QTest::newRow("no steps") << QStringList{"--chant", "1"} << "--steps";
    QTest::newRow("bad chant number") << QStringList{"--chant", "x", "--steps", "enter"}
                                      << "--chant takes a chant number";
    QTest::newRow("chant not in file") << QStringList{"--chant", "4", "--steps", "enter"}
                                       << "there is no chant 4 (the file holds 3)";
}

void TestToolPages::usageErrors() {
    QFETCH(QStringList, args);
    QFETCH(QString, problem);
    // Each row's arguments follow "pages" and the file; the problem text need only be contained in
    // standard error.
    const ToolRun run = runToolOnMiniCatalogue(QStringList{"pages", file_} + args);
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.outText().isEmpty());
    QVERIFY2(run.errText().contains(problem), qPrintable(run.errText()));
}

}  // namespace test_tool_pages

QTEST_GUILESS_MAIN(test_tool_pages::TestToolPages)
#include "test_tool_pages.moc"

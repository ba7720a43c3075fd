// The entry line of the data-entry window, in the started program: Ctrl+E, lines typed and
// entered with real keys, a line that cannot be read, Up and Down, Undo; and the
// communion typed through it faster than as GABC, saved as its careful transcription.
#include "support/quiet_messages.h"
#include "support/support.h"
#include "entry/ui/data_entry_window.h"
#include "entry/ui/entry_line_field.h"
#include "program_fixture.h"

#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QtTest>

namespace test_ui_entry_line {

using namespace chant;
using namespace chanttest;

namespace {

// Lines typed into the field that has the focus, each followed by Enter; the keys are
// counted.
struct Typist {
    int keys = 0;
    void line(const QString& text) {
        for (const QChar c : text) {
            if (c.unicode() < 128) {
                type(QString(c));
            } else {
                // A key of a keyboard that has it ("é"), as the system delivers it.
                QKeyEvent down(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
                QKeyEvent up(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
                QApplication::sendEvent(focused(), &down);
                QApplication::sendEvent(focused(), &up);
            }
        }
        keys += static_cast<int>(text.size());
        press(Qt::Key_Return);
        ++keys;
    }
    void chord(Qt::Key key, Qt::KeyboardModifiers modifiers) {
        press(key, modifiers);
        ++keys;
    }
};

// Counts the mouse buttons pressed anywhere in the program.
class MouseWatch : public QObject {
public:
    int presses = 0;
    MouseWatch() { qApp->installEventFilter(this); }
    ~MouseWatch() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress)
            ++presses;
        return false;
    }
};

QStringList textsOf(const Chant& chant) {
    QStringList texts;
    for (const Syllable& s : chant.syllables)
        texts << s.text;
    return texts;
}

QString selectedType(QListWidget* list) {
    const QList<QListWidgetItem*> items = list->selectedItems();
    return items.isEmpty() ? QString() : items.first()->text();
}

}  // namespace

class TestUiEntryLine : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { installQuietMessageHandler(); }
    void ctrlEGoesToTheLine_data();
    void ctrlEGoesToTheLine();
    void linesMakeSyllables();
    void aWrongLineStaysMarked_data();
    void aWrongLineStaysMarked();
    void upAndDownRecallEarlierLines();
    void everyLineIsOneUndoStep();
    void withoutAChantTheLineSaysSo();
    void theCommunionFasterThanGabc();
};

void TestUiEntryLine::ctrlEGoesToTheLine_data() {
    QTest::addColumn<bool>("fromDisplay");
    QTest::newRow("from a syllable's text") << false;
    QTest::newRow("from the neume display in front") << true;
}

void TestUiEntryLine::ctrlEGoesToTheLine() {
    QFETCH(bool, fromDisplay);
    Started s({chantOf(2)});
    QTest::mouseClick(s.form()->syllableText(1), Qt::LeftButton);
    QTRY_COMPARE(focused(), s.form()->syllableText(1));
    if (fromDisplay) {
        QTest::mouseClick(s.form()->findChild<QPushButton*>(QStringLiteral("displayy")),
                          Qt::LeftButton);
        QTRY_VERIFY(s.frame()->mdiArea()->activeSubWindow() &&
                    s.frame()->mdiArea()->activeSubWindow()->widget() != s.form());
    }
    press(Qt::Key_E, Qt::ControlModifier);
    QTRY_COMPARE(focused(), static_cast<QWidget*>(s.form()->entryLine()));
    QCOMPARE(s.frame()->mdiArea()->activeSubWindow()->widget(), s.form());
    type(QStringLiteral("Ky vi"));
    QCOMPARE(s.form()->entryLine()->text(), QStringLiteral("Ky vi"));
}

// Lines after the selected syllable: each is shown, selected and its neumes listed; the
// field is emptied and keeps the keyboard for the next line.
void TestUiEntryLine::linesMakeSyllables() {
    Started s({chantOf(3)});
    DataEntryWindow* form = s.form();
    QTest::mouseClick(form->syllableText(1), Qt::LeftButton);
    press(Qt::Key_E, Qt::ControlModifier);
    QTRY_COMPARE(focused(), static_cast<QWidget*>(form->entryLine()));
    Typist typist;
    typist.line(QStringLiteral("||Ky vir:fg cl"));
    typist.line(QStringLiteral("\"ri e\" p:h"));
    const Chant& chant = s.chants().chant(1);
    QCOMPARE(textsOf(chant), (QStringList{"s1", "Ky", "ri e", "s2", "s3"}));
    const Syllable& ky = chant.syllable(2);
    QVERIFY(ky.verse && ky.phrase);
    QCOMPARE(int(ky.neumeCount()), 2);
    QCOMPARE(ky.neume(1).note(2).mark, qint16('g'));
    QCOMPARE(ky.neume(1).note(2).relPos, RelPos::Up);
    // The new syllable is selected and shown with its neumes.
    QCOMPARE(int(form->document().columns().selectedSyllable()), 3);
    QCOMPARE(form->syllableText(3)->text(), QStringLiteral("ri e"));
    QCOMPARE(selectedType(form->neumeTypeList(1)), QStringLiteral("punctum"));
    QCOMPARE(form->entryLine()->text(), QString());
    QCOMPARE(form->entryLineMessage()->text(), QString());
    QCOMPARE(focused(), static_cast<QWidget*>(form->entryLine()));
    QVERIFY(s.frame()->isWindowModified());
    QVERIFY2(s.prompter.log.isEmpty(), qPrintable(s.prompter.log.join(" | ")));
}

void TestUiEntryLine::aWrongLineStaysMarked_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("marked");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("mended");  // typed over the marked part
    QTest::newRow("a letter") << "Ky vi:fx" << "x"
                              << "Letters are a to p (j or ? for a note without a pitch)" << "g";
    QTest::newRow("a second colon")
        << "Ky vi:f:g" << ":"
        << "A neume has one ':' before its letters; a second neume needs a space before it"
        << " vi:";
    QTest::newRow("a name") << "Ky vi zz:g" << "zz" << "No neume type or NABC glyph \"zz\""
                            << "cl";
}

// The line stays with its wrong part selected and a message beside it, no dialog, no
// change; typing over the marked part mends it.
void TestUiEntryLine::aWrongLineStaysMarked() {
    QFETCH(QString, line);
    QFETCH(QString, marked);
    QFETCH(QString, message);
    QFETCH(QString, mended);
    Started s({chantOf(2)});
    DataEntryWindow* form = s.form();
    QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("Syllable(2)")),
                      Qt::LeftButton);
    press(Qt::Key_E, Qt::ControlModifier);
    QTRY_COMPARE(focused(), static_cast<QWidget*>(form->entryLine()));
    Typist typist;
    typist.line(line);
    QCOMPARE(form->entryLine()->text(), line);
    QCOMPARE(form->entryLine()->selectedText(), marked);
    QCOMPARE(form->entryLineMessage()->text(), message);
    QVERIFY(form->entryLineMessage()->isVisible());
    QCOMPARE(textsOf(s.chants().chant(1)), (QStringList{"s1", "s2"}));
    QVERIFY(!s.frame()->isWindowModified());
    QVERIFY2(s.prompter.log.isEmpty(), qPrintable(s.prompter.log.join(" | ")));

    type(mended);
    QCOMPARE(form->entryLineMessage()->text(), QString());  // the message goes on typing
    press(Qt::Key_Return);
    QCOMPARE(textsOf(s.chants().chant(1)), (QStringList{"s1", "s2", "Ky"}));
    QCOMPARE(form->entryLine()->text(), QString());
}

void TestUiEntryLine::upAndDownRecallEarlierLines() {
    Started s({chantOf(1)});
    DataEntryWindow* form = s.form();
    QTest::mouseClick(form->syllableText(1), Qt::LeftButton);
    press(Qt::Key_E, Qt::ControlModifier);
    QTRY_COMPARE(focused(), static_cast<QWidget*>(form->entryLine()));
    Typist typist;
    typist.line(QStringLiteral("a vi"));
    typist.line(QStringLiteral("b pu"));
    type(QStringLiteral("c"));
    const auto shown = [form] { return form->entryLine()->text(); };
    press(Qt::Key_Up);
    QCOMPARE(shown(), QStringLiteral("b pu"));
    press(Qt::Key_Up);
    QCOMPARE(shown(), QStringLiteral("a vi"));
    press(Qt::Key_Up);
    QCOMPARE(shown(), QStringLiteral("a vi"));  // the oldest stays
    press(Qt::Key_Down);
    QCOMPARE(shown(), QStringLiteral("b pu"));
    press(Qt::Key_Down);
    QCOMPARE(shown(), QStringLiteral("c"));  // what was being typed
    press(Qt::Key_Down);
    QCOMPARE(shown(), QStringLiteral("c"));
    // A recalled line entered again makes another syllable.
    press(Qt::Key_Up);
    press(Qt::Key_Up);
    press(Qt::Key_Return);
    QCOMPARE(textsOf(s.chants().chant(1)), (QStringList{"s1", "a", "b", "a"}));
}

void TestUiEntryLine::everyLineIsOneUndoStep() {
    Started s({chantOf(1)});
    DataEntryWindow* form = s.form();
    QTest::mouseClick(form->syllableText(1), Qt::LeftButton);
    press(Qt::Key_E, Qt::ControlModifier);
    QTRY_COMPARE(focused(), static_cast<QWidget*>(form->entryLine()));
    Typist typist;
    typist.line(QStringLiteral("a vi:f cl:hg"));
    typist.line(QStringLiteral("|b cl:hg"));
    QCOMPARE(form->entryLineMessage()->text(), QString());
    QCOMPARE(textsOf(s.chants().chant(1)), (QStringList{"s1", "a", "b"}));
    // Ctrl+Z in the emptied field takes back the last line's syllable.
    press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(textsOf(s.chants().chant(1)), (QStringList{"s1", "a"}));
    QCOMPARE(int(s.chants().chant(1).syllable(2).neumeCount()), 2);
    QVERIFY(chooseWithMouse(s.frame(), QStringLiteral("Edit"), QStringLiteral("Undo Entry line")));
    QTRY_COMPARE(textsOf(s.chants().chant(1)), (QStringList{"s1"}));
    QVERIFY(chooseWithMouse(s.frame(), QStringLiteral("Edit"), QStringLiteral("Redo Entry line")));
    QTRY_COMPARE(textsOf(s.chants().chant(1)), (QStringList{"s1", "a"}));
    QCOMPARE(int(s.chants().chant(1).syllable(2).neumeCount()), 2);
}

void TestUiEntryLine::withoutAChantTheLineSaysSo() {
    Started s;
    QTest::mouseClick(s.frame(), Qt::LeftButton);
    press(Qt::Key_E, Qt::ControlModifier);
    QTRY_COMPARE(focused(), static_cast<QWidget*>(s.form()->entryLine()));
    Typist typist;
    typist.line(QStringLiteral("a vi"));
    QCOMPARE(s.form()->entryLine()->text(), QStringLiteral("a vi"));
    QCOMPARE(s.form()->entryLineMessage()->text(),
             QStringLiteral("No chant to enter into: Chant > Add makes one"));
    QCOMPARE(s.chants().chantCount(), qint16(0));
}

// The first sixteen syllables of the communion "Factus est repente", with the keyboard
// alone: fewer keys than the same syllables as GABC with NABC, and the file saved is the
// transcription made from that GABC.
void TestUiEntryLine::theCommunionFasterThanGabc() {
    Started s(Catalogue::Shipped);
    MouseWatch mouse;
    QVERIFY(chooseWithKeys(s.frame(), 'C', 'A'));  // Chant > Add: the keyboard in Text1
    QTRY_COMPARE(focused(), static_cast<QWidget*>(s.form()->fullNameField()));
    type(QStringLiteral("Factus est repente"));
    press(Qt::Key_Tab);
    type(QStringLiteral("Factus est"));

    Typist typist;
    typist.chord(Qt::Key_E, Qt::ControlModifier);
    QTRY_COMPARE(focused(), static_cast<QWidget*>(s.form()->entryLine()));
    const QStringList lines{"FAc ta:g",   "tus pe:gl",  "est cl:ml", "re pu:k",
                            "pén to:klk", "te cl:lk",   "de ta:k",   "cae pe:kl",
                            "lo cl.c:lk", "so pf:nmnl", "nus ta:l",  "|ad vi:l",
                            "ve pe:kl",   "ni cl-:ml",  "én vi>:ml", "tis ta:l"};
    for (const QString& line : lines) {
        typist.line(line);
        QVERIFY2(s.form()->entryLine()->text().isEmpty(),
                 qPrintable(line + QStringLiteral(": ") + s.form()->entryLineMessage()->text()));
    }
    const QString saved = s.path(QStringLiteral("chants/factus.cht"));
    s.prompter.savePaths.enqueue(saved);
    press(Qt::Key_S, Qt::ControlModifier);
    QTRY_VERIFY(QFile::exists(saved));
    QCOMPARE(mouse.presses, 0);

    // The GABC of the same syllables: everything after the header, the clef included.
    const QByteArray gabc =
        fileBytes(QStringLiteral(CHANT_TEST_DATA_DIR "/communion_factus_est.gabc"));
    const QString score = QString::fromUtf8(gabc.mid(gabc.indexOf("%%\n") + 3)).trimmed();
    QVERIFY(score.startsWith(QStringLiteral("(c4)")));
    qInfo("entry line: %d keys; GABC with NABC: %d characters", typist.keys,
          int(score.size()));
    QVERIFY2(typist.keys < score.size(), qPrintable(QString::number(typist.keys)));

    const QByteArray expected =
        fileBytes(QStringLiteral(CHANT_TEST_DATA_DIR "/communion_factus_est.cht"));
    QVERIFY(!expected.isEmpty());
    QCOMPARE(fileBytes(saved), expected);
}

}  // namespace test_ui_entry_line

QTEST_MAIN(test_ui_entry_line::TestUiEntryLine)
#include "test_ui_entry_line.moc"

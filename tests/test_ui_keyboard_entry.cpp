// A chant typed with the keyboard alone, in the started program: the syllable texts with
// Tab between them, then each syllable's neumes by the first letters of their type names.
#include "support/quiet_messages.h"
#include "entry/ui/data_entry_window.h"
#include "model/vocabularies.h"
#include "program_fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest>

namespace test_ui_keyboard_entry {

using namespace chant;
using namespace chanttest;

class TestUiKeyboardEntry : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { installQuietMessageHandler(); }
    void syllableTextsWithTab();
    void shiftTabGoesBackOverTheWindowsEdge();
    void neumesByTheirNames();
    void leavingATypeListUnchosenChangesNothing_data();
    void leavingATypeListUnchosenChangesNothing();
    void typedIntoANoteBoxChoosesWhatWasTyped_data();
    void typedIntoANoteBoxChoosesWhatWasTyped();
    void betweenTheRowsWithCtrlUpAndDown();
};

// Chant > Add, the names, then eight syllables each followed by Tab: one syllable each,
// every key where it was typed, no neume and no question.
void TestUiKeyboardEntry::syllableTextsWithTab() {
    Started s;
    QVERIFY(chooseWithKeys(s.frame(), 'C', 'A'));
    QTRY_VERIFY(s.form()->fullNameField()->hasFocus());
    type(QStringLiteral("Kyrie eleison"));
    press(Qt::Key_Tab);
    type(QStringLiteral("Kyrie"));
    press(Qt::Key_Tab);
    QVERIFY(s.form()->syllableText(1)->hasFocus());

    const QStringList texts{"Ky", "ri", "e", "e", "lei", "son", "Chri", "ste"};
    for (const QString& text : texts) {
        type(text);
        press(Qt::Key_Tab);
    }
    const Chant& chant = s.chants().chant(1);
    QCOMPARE(chant.fullName, QStringLiteral("Kyrie eleison"));
    QCOMPARE(chant.shortName, QStringLiteral("Kyrie"));
    QCOMPARE(int(chant.syllableCount()), texts.size());
    for (int i = 1; i <= texts.size(); ++i) {
        QCOMPARE(chant.syllable(i).text, texts.at(i - 1));
        QCOMPARE(int(chant.syllable(i).neumeCount()), 0);
    }
    QVERIFY2(s.prompter.log.isEmpty(), qPrintable(s.prompter.log.join(" | ")));
    // The focus waits in the Add column for the next text; the window moved along.
    QCOMPARE(focused(), s.form()->syllableText(5));
    QCOMPARE(int(s.form()->document().columns().syllableAt[5]), 9);
    QCOMPARE(s.form()->syllableText(5)->text(), QString());
    QCOMPARE(s.form()->syllableText(4)->text(), QStringLiteral("ste"));
}

void TestUiKeyboardEntry::shiftTabGoesBackOverTheWindowsEdge() {
    Started s({chantOf(8)});
    QTest::mouseClick(s.form()->findChild<QWidget*>(QStringLiteral("SEnd")), Qt::LeftButton);
    // The last syllables are shown, 4 to 8.
    QTRY_COMPARE(int(s.form()->document().columns().syllableAt[1]), 4);
    typeInto(s.form()->syllableText(5), QStringLiteral("eight"));
    for (int i = 0; i < 7; ++i)
        press(Qt::Key_Backtab);
    QCOMPARE(focused(), s.form()->syllableText(1));
    QCOMPARE(int(s.form()->document().columns().syllableAt[1]), 1);
    QCOMPARE(s.chants().chant(1).syllable(8).text, QStringLiteral("eight"));
    for (int i = 1; i <= 7; ++i)
        QCOMPARE(s.chants().chant(1).syllable(i).text, QStringLiteral("s%1").arg(i));
    QVERIFY(s.prompter.log.isEmpty());
}

// From a syllable, Enter goes to its neume type list; the first letters of a type's name
// and Enter (or Tab) choose it; Enter in the empty Add column goes to the next syllable;
// Escape goes back to the syllable's text.
void TestUiKeyboardEntry::neumesByTheirNames() {
    Started s({chantOf(3)});
    DataEntryWindow* form = s.form();
    QTest::mouseClick(form->syllableText(1), Qt::LeftButton);
    press(Qt::Key_Return);
    QCOMPARE(focused(), form->neumeTypeList(1));

    type(QStringLiteral("cl"));
    press(Qt::Key_Return);
    QCOMPARE(focused(), form->neumeTypeList(2));  // the next Add column
    type(QStringLiteral("v"));
    press(Qt::Key_Tab);
    QCOMPARE(focused(), form->neumeTypeList(3));
    press(Qt::Key_Return);  // nothing chosen: on to syllable 2
    QCOMPARE(int(form->document().columns().selectedSyllable()), 2);
    QCOMPARE(focused(), form->neumeTypeList(1));
    type(QStringLiteral("pu"));
    press(Qt::Key_Return);
    type(QStringLiteral("v"));  // typed, then given up
    press(Qt::Key_Escape);
    QCOMPARE(focused(), form->syllableText(2));

    const Chant& chant = s.chants().chant(1);
    QCOMPARE(int(chant.syllable(1).neumeCount()), 2);
    QCOMPARE(int(chant.syllable(1).neume(1).typeIndex), 3);  // clivis
    QCOMPARE(int(chant.syllable(1).neume(2).typeIndex), 2);  // virga
    QCOMPARE(int(chant.syllable(2).neumeCount()), 1);
    QCOMPARE(int(chant.syllable(2).neume(1).typeIndex), 1);  // punctum
    QCOMPARE(int(chant.syllable(3).neumeCount()), 0);
    QVERIFY2(s.prompter.log.isEmpty(), qPrintable(s.prompter.log.join(" | ")));
}

void TestUiKeyboardEntry::leavingATypeListUnchosenChangesNothing_data() {
    QTest::addColumn<QString>("typed");  // into the Add column's list
    QTest::addColumn<int>("leave");      // the key that leaves it; 0: a click elsewhere
    QTest::newRow("Tab") << "" << int(Qt::Key_Tab);
    QTest::newRow("Shift+Tab") << "" << int(Qt::Key_Backtab);
    QTest::newRow("a name no type has, then Tab") << "zz" << int(Qt::Key_Tab);
    QTest::newRow("a click elsewhere") << "" << 0;
}

void TestUiKeyboardEntry::leavingATypeListUnchosenChangesNothing() {
    QFETCH(QString, typed);
    QFETCH(int, leave);
    Started s({chantOf(2)});
    const Chant before = s.chants().chant(1);
    QTest::mouseClick(s.form()->syllableText(2), Qt::LeftButton);
    press(Qt::Key_Tab);  // the syllables' Add column
    press(Qt::Key_Tab);  // past the empty columns: the type list of the neume Add column
    QCOMPARE(focused(), s.form()->neumeTypeList(1));
    type(typed);
    if (leave != 0)
        press(static_cast<Qt::Key>(leave));
    else
        QTest::mouseClick(s.form()->shortNameField(), Qt::LeftButton);
    QVERIFY(focused() != s.form()->neumeTypeList(1));
    QCOMPARE(s.chants().chant(1), before);
    // No question and no warning; a letter that fits no type name beeps as it is typed.
    QCOMPARE(s.prompter.messages, QStringList());
    QCOMPARE(s.prompter.beeps, int(typed.size()));
    QCOMPARE(s.form()->document().history().canUndo(), false);
}

void TestUiKeyboardEntry::typedIntoANoteBoxChoosesWhatWasTyped_data() {
    QTest::addColumn<bool>("lengthBox");  // false: the relative position box
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("chosen");
    // The box shows "+" (the clivis's first note) and "Normal".
    QTest::newRow("+ on +") << false << "+" << "+";
    QTest::newRow("++") << false << "++" << "++";
    QTest::newRow("- on +") << false << "-" << "-";
    QTest::newRow("--") << false << "--" << "--";
    QTest::newRow("?") << false << "?" << "?";
    QTest::newRow("?+") << false << "?+" << "?+";
    QTest::newRow("=") << false << "=" << "=";
    QTest::newRow(".5-") << false << ".5-" << ".5-";
    QTest::newRow("a key that fits nothing begins anew") << false << "+-" << "-";
    QTest::newRow("Normal on Normal") << true << "n" << "Normal";
    QTest::newRow("Long") << true << "l" << "Long";
    QTest::newRow("Short, whole word") << true << "Short" << "Short";
    QTest::newRow("Long then Short") << true << "ls" << "Short";
}

// On a box showing "+", typing "+" and Enter keeps "+"; what is typed is what is chosen,
// whichever item the box showed.
void TestUiKeyboardEntry::typedIntoANoteBoxChoosesWhatWasTyped() {
    QFETCH(bool, lengthBox);
    QFETCH(QString, typed);
    QFETCH(QString, chosen);
    Started s({chantWithTypes(QStringLiteral("Ky"), {{3}})});
    DataEntryWindow* form = s.form();
    QTest::mouseClick(form->syllableText(1), Qt::LeftButton);
    press(Qt::Key_Return);      // the neumes' Add column
    press(Qt::Key_Backtab);     // the clivis
    QCOMPARE(focused(), form->neumeTypeList(1));
    press(Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(focused(), form->notePosition(1));
    QCOMPARE(form->notePosition(1)->currentText(), QStringLiteral("+"));
    if (lengthBox) {
        press(Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(focused(), form->noteLength(1));
    }
    type(typed);
    press(Qt::Key_Return);

    QComboBox* box = lengthBox ? form->noteLength(1) : form->notePosition(1);
    QCOMPARE(box->currentText(), chosen);
    const Note& note = s.chants().chant(1).syllable(1).neume(1).note(1);
    QCOMPARE(lengthBox ? lengthWord(note.length) : relPosSymbol(note.relPos), chosen);
    QCOMPARE(focused(), box);
    QCOMPARE(s.prompter.beeps, 0);
}

// A transcription without the mouse: a type chosen by name, Ctrl+Down to its notes, the
// positions and lengths typed, Ctrl+Up back to the type list and the syllable.
void TestUiKeyboardEntry::betweenTheRowsWithCtrlUpAndDown() {
    Started s({chantOf(2)});
    DataEntryWindow* form = s.form();
    QTest::mouseClick(form->syllableText(2), Qt::LeftButton);
    press(Qt::Key_Down, Qt::ControlModifier);  // as Enter: syllable 2's neumes
    QCOMPARE(int(form->document().columns().selectedSyllable()), 2);
    QCOMPARE(focused(), form->neumeTypeList(1));

    press(Qt::Key_Down, Qt::ControlModifier);  // the Add column: no notes to go to
    QCOMPARE(focused(), form->neumeTypeList(1));
    QCOMPARE(s.prompter.beeps, 1);

    type(QStringLiteral("v"));
    press(Qt::Key_Return);  // a virga; on to the next Add column
    type(QStringLiteral("cl"));
    press(Qt::Key_Down, Qt::ControlModifier);  // the clivis chosen, its first note
    QCOMPARE(focused(), form->notePosition(1));
    QCOMPARE(int(form->document().columns().neumeSlot), 2);
    type(QStringLiteral("="));
    press(Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(focused(), form->noteLength(1));
    type(QStringLiteral("l"));
    press(Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(focused(), form->notePosition(1));
    press(Qt::Key_Tab);  // the second note
    QCOMPARE(focused(), form->notePosition(2));
    type(QStringLiteral("--"));
    press(Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(focused(), form->neumeTypeList(2));
    QCOMPARE(form->neumeTypeList(2)->currentItem()->text(), QStringLiteral("clivis"));

    // Back down to the virga's note from its own list, then up to the syllable.
    press(Qt::Key_Backtab);
    QCOMPARE(focused(), form->neumeTypeList(1));
    press(Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(focused(), form->notePosition(1));
    QCOMPARE(int(form->document().columns().neumeSlot), 1);
    QCOMPARE(form->notePosition(1)->currentText(), QStringLiteral("+"));
    press(Qt::Key_Up, Qt::ControlModifier);
    press(Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(focused(), form->syllableText(2));

    const Syllable& syllable = s.chants().chant(1).syllable(2);
    QCOMPARE(int(syllable.neumeCount()), 2);
    QCOMPARE(int(syllable.neume(1).typeIndex), 2);
    const Neume& clivis = syllable.neume(2);
    QCOMPARE(int(clivis.typeIndex), 3);
    QCOMPARE(relPosSymbol(clivis.note(1).relPos), QStringLiteral("="));
    QCOMPARE(clivis.note(1).length, NoteLength::Long);
    QCOMPARE(relPosSymbol(clivis.note(2).relPos), QStringLiteral("--"));
    QCOMPARE(clivis.note(2).length, NoteLength::Normal);
    QCOMPARE(s.prompter.messages, QStringList());
}

}  // namespace test_ui_keyboard_entry

QTEST_MAIN(test_ui_keyboard_entry::TestUiKeyboardEntry)
#include "test_ui_keyboard_entry.moc"

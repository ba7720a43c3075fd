// The data-entry window's buttons that other windows carry out, as the started program
// connects them: Display Neumes, Copy neumes and Enter Notes; and that what they change in
// the chants can be undone.
#include "support/quiet_messages.h"
#include "entry/ui/data_entry_window.h"
#include "noteentry/ui/note_entry.h"
#include "noteentry/ui/note_entry_window.h"
#include "program_fixture.h"
#include "render/ui/chant_output.h"

#include <QPushButton>
#include <QScrollArea>
#include <QtTest>

namespace test_ui_program_commands {

using namespace chant;
using chanttest::chantOf;
using chanttest::Started;

namespace {

// A chant of three syllables whose syllable 2 holds a virga and a clivis.
Chant chantWithNeumes() { return chanttest::chantWithTypes(QStringLiteral("Ky"), {{}, {2, 3}, {}}); }

QPushButton* button(Started& s, const char* name) {
    return s.form()->findChild<QPushButton*>(QLatin1String(name));
}

QPoint pixelsOf(ChantDisplayWindow* window, float x, float y) {
    return QPoint(qRound(window->surface().toPixelsX(x)), qRound(window->surface().toPixelsY(y)));
}

}  // namespace

class TestUiProgramCommands : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { chanttest::installQuietMessageHandler(); }
    void displayNeumesDrawsAndEnablesCopy();
    void copyNeumesAppendsTheSelectionAsOneStep();
    void enterNotesShowsTheFirstPage();
};

void TestUiProgramCommands::displayNeumesDrawsAndEnablesCopy() {
    Started s({chantWithNeumes()});
    QVERIFY(!s.form()->neumeCopyButton()->isEnabled());
    QTest::mouseClick(button(s, "displayy"), Qt::LeftButton);
    QVERIFY(s.program->output()->neumeWindow());
    QCOMPARE(s.program->output()->table().count(), 2);
    QVERIFY(s.form()->neumesDisplayed());
    QVERIFY(s.form()->neumeCopyButton()->isEnabled());

    // Display Notes lays the chant out in the notes window and leaves Copy as it was.
    QTest::mouseClick(button(s, "DispNotes"), Qt::LeftButton);
    QVERIFY(s.program->output()->notesWindow());
    QVERIFY(s.form()->neumeCopyButton()->isEnabled());
}

void TestUiProgramCommands::copyNeumesAppendsTheSelectionAsOneStep() {
    Started s({chantWithNeumes()});
    QTest::mouseClick(button(s, "displayy"), Qt::LeftButton);
    QTest::mouseClick(button(s, "NeumeCopy"), Qt::LeftButton);
    QCOMPARE(s.prompter.messages.last(), QStringLiteral("No neumes highlighted"));

    // The clivis, clicked on the neume display.
    ChantDisplayWindow* report = s.program->output()->neumeWindow();
    const DisplayedNeume clivis = s.program->output()->table().at(2);
    QTest::mouseClick(report->findChild<QScrollArea*>()->widget(), Qt::LeftButton, {},
                      pixelsOf(report, clivis.x, clivis.y));
    QTest::mouseClick(button(s, "NeumeCopy"), Qt::LeftButton);  // into syllable 1
    const Syllable& first = s.chants().chant(1).syllable(1);
    QCOMPARE(first.neumeCount(), qint16(1));
    QVERIFY(first.neume(1) == s.program->catalogue.neumeTemplate(3));
    QCOMPARE(s.form()->document().history().undoName(), QStringLiteral("Copy neumes"));

    QVERIFY(chanttest::chooseWithMouse(s.frame(), QStringLiteral("Edit"), QStringLiteral("Undo")));
    QTRY_COMPARE(s.chants().chant(1).syllable(1).neumeCount(), qint16(0));
}

void TestUiProgramCommands::enterNotesShowsTheFirstPage() {
    Started s({chantWithNeumes()});
    QTest::mouseClick(button(s, "EnterNotes"), Qt::LeftButton);
    QVERIFY(s.program->noteEntry()->window());
    QCOMPARE(s.program->noteEntry()->page().pageFirstSyllable, 1);
    QCOMPARE(s.program->noteEntry()->page().pageLastSyllable, 3);
    QVERIFY(s.chants().chant(1).notesPrepared);
}

}  // namespace test_ui_program_commands

QTEST_MAIN(test_ui_program_commands::TestUiProgramCommands)
#include "test_ui_program_commands.moc"

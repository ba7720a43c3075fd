// The data-entry window's buttons that other windows carry out, as the started program
// connects them: Display Neumes, Copy neumes, Enter Notes and the no-chant message; and
// that what they change in the chants can be undone.
#include "support/quiet_messages.h"
#include "entry/ui/data_entry_window.h"
#include "noteentry/ui/note_entry.h"
#include "noteentry/ui/note_entry_window.h"
#include "program_fixture.h"
#include "render/ui/chant_output.h"

#include <QPushButton>
#include <QtTest>

using namespace chant;
using chanttest::chantOf;
using chanttest::Started;

namespace {

// Shows a chant of three syllables whose syllable 2 holds a virga and a clivis.
void showChantWithNeumes(Started& s) {
    Chant chant = chantOf(3);
    const NeumeCatalogue& catalogue = s.program->catalogue;
    chant.syllable(2).neumes = {catalogue.neumeTemplate(2), catalogue.neumeTemplate(3)};
    s.program->store.chants = {chant};
    s.program->store.currentChant = 1;
    s.form()->columns().resetSyllableWindow();
    s.form()->showChant(1);
}

QPushButton* button(Started& s, const char* name) {
    return s.form()->findChild<QPushButton*>(QLatin1String(name));
}

}  // namespace

class TestUiProgramCommands : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { chanttest::installQuietMessageHandler(); }
    void displayWithoutAChantSaysSo();
    void displayNeumesDrawsAndEnablesCopy();
    void copyNeumesAppendsTheSelectionAsOneStep();
    void enterNotesShowsTheFirstPage();
};

void TestUiProgramCommands::displayWithoutAChantSaysSo() {
    Started s;
    QVERIFY(s.program);
    s.form()->onDisplayNeumes();
    s.form()->onEnterNotes();
    QCOMPARE(s.prompter.messages,
             (QStringList{"No chant to display", "No chant to display"}));
    QVERIFY(!s.program->output()->neumeWindow());
}

void TestUiProgramCommands::displayNeumesDrawsAndEnablesCopy() {
    Started s;
    showChantWithNeumes(s);
    QVERIFY(!s.form()->neumeCopyButton()->isEnabled());
    button(s, "displayy")->click();
    QVERIFY(s.program->output()->neumeWindow());
    QCOMPARE(s.program->output()->table().count(), 2);
    QVERIFY(s.form()->neumesDisplayed());
    QVERIFY(s.form()->neumeCopyButton()->isEnabled());

    // Display Notes lays the chant out in the notes window and leaves Copy as it was.
    button(s, "DispNotes")->click();
    QVERIFY(s.program->output()->notesWindow());
    QVERIFY(s.form()->neumeCopyButton()->isEnabled());
}

void TestUiProgramCommands::copyNeumesAppendsTheSelectionAsOneStep() {
    Started s;
    showChantWithNeumes(s);
    s.form()->neumeCopyButton()->setEnabled(true);
    s.form()->onCopyNeumes();
    QCOMPARE(s.prompter.messages.last(),
             QStringLiteral("Use the Display button, then select the neumes"));

    button(s, "displayy")->click();
    s.form()->onCopyNeumes();
    QCOMPARE(s.prompter.messages.last(), QStringLiteral("No neumes highlighted"));

    s.program->output()->table().at(2).selected = true;  // the clivis
    s.form()->onCopyNeumes();  // into syllable 1, the selected one
    const Syllable& first = s.program->store.chant(1).syllable(1);
    QCOMPARE(first.neumeCount(), qint16(1));
    QVERIFY(first.neume(1) == s.program->catalogue.neumeTemplate(3));
    QCOMPARE(s.form()->history().undoName(), QStringLiteral("Copy neumes"));

    s.form()->onUndo();
    QCOMPARE(s.program->store.chant(1).syllable(1).neumeCount(), qint16(0));
}

void TestUiProgramCommands::enterNotesShowsTheFirstPage() {
    Started s;
    showChantWithNeumes(s);
    button(s, "EnterNotes")->click();
    QVERIFY(s.program->noteEntry()->window());
    QCOMPARE(s.program->noteEntry()->page().pageFirstSyllable, 1);
    QCOMPARE(s.program->noteEntry()->page().pageLastSyllable, 3);
    QVERIFY(s.program->store.chant(1).notesPrepared);
}

QTEST_MAIN(TestUiProgramCommands)
#include "test_ui_program_commands.moc"

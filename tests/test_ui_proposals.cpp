// Chant > Propose Letters as a person uses it: the menu item and its shortcut, a source
// chosen from a file or pasted as Volpiano, the review window's Accept All, Accept this
// Syllable and Reject clicked, every acceptance one step of Undo, the proposed letters
// shown in the note-entry page's empty boxes, and what a bad source tells.
#include "app/object_names.h"
#include "noteentry/ui/object_names.h"
#include "proposals/ui/object_names.h"

#include "analysis/letter_check.h"
#include "catalogue/catalogue_loader.h"
#include "files/chant_file.h"
#include "noteentry/ui/letter_marks.h"
#include "noteentry/ui/note_entry.h"
#include "noteentry/ui/note_entry_window.h"
#include "proposals/ui/proposal_review.h"
#include "proposals/ui/proposal_review_window.h"
#include "app/staff_windows.h"
#include "staff/ui/staff_display.h"
#include "staff/ui/staff_window.h"
#include "program_fixture.h"
#include "support/support.h"

#include <QLabel>
#include <QMdiSubWindow>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

namespace test_ui_proposals {
using namespace chant;
using namespace chanttest;

namespace {

QString proposalPath(const QString& name) { return dataPath(QStringLiteral("proposals/") + name); }

// The program started on a copy of the transcription of "Factus est" without its letters.
// The notes the staff draws in state `state`.
int staffNotesIn(const chant::StaffLayout& layout, chant::LetterState state) {
    int count = 0;
    for (const chant::StaffSystem& system : layout.systems)
        for (const chant::StaffSyllable& syllable : system.syllables)
            for (const chant::StaffNeume& neume : syllable.neumes)
                for (const chant::StaffNote& note : neume.notes)
                    count += note.state == state ? 1 : 0;
    return count;
}

struct Transcription : Started {
    Transcription() : Started(Catalogue::Shipped) {
        const QString copy = path(QStringLiteral("chants/factus.cht"));
        QFile::copy(proposalPath(QStringLiteral("factus_est_unlettered.cht")), copy);
        program->document.openFiles({copy});
    }
    ProposalReviewWindow* review() const { return program->proposalReview()->window(); }
    QPushButton* button(const char* name) const {
        return review()->findChild<QPushButton*>(QLatin1String(name));
    }
    const Chant& chant() const { return program->store.chant(1); }
};

// The letters of the lettered transcription, note by note.
std::vector<qint16> lettersOf(const Chant& chant) {
    std::vector<qint16> marks;
    for (const Syllable& s : chant.syllables)
        for (const Neume& n : s.neumes)
            for (const Note& note : n.notes)
                marks.push_back(note.mark);
    return marks;
}

Chant letteredFactus() {
    ChantStore store;
    ReadError error;
    NeumeCatalogue catalogue;
    if (!readCatalogueFile(QStringLiteral(CHANT_SOURCE_DIR "/resources/neumes.dat"), catalogue,
                           &error) ||
        !readChantFile(dataPath(QStringLiteral("communion_factus_est.cht")), catalogue, store, {},
                       &error))
        qFatal("%s", qPrintable(error.toString()));
    return store.chant(1);
}

void click(QPushButton* button) {
    QVERIFY(button && button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
}

}  // namespace

class TestUiProposals : public QObject {
    Q_OBJECT

private slots:
    void acceptAllIsOneStepOfUndo();
    void syllableAcceptedAndRejected();
    void proposedLettersOnTheNotePage();
    void badSourcesAreTold();
};

void TestUiProposals::acceptAllIsOneStepOfUndo() {
    Transcription t;
    QVERIFY(t.program);
    QCOMPARE(t.program->store.chantCount(), 1);
    const std::vector<qint16> none = lettersOf(t.chant());
    // The staff open beside the review, then the data-entry window in front again.
    QVERIFY(chooseWithMouse(t.frame(), QStringLiteral("Chant"), QStringLiteral("Display Staff")));
    StaffWindow* staff = t.program->staffWindows()->display()->window();
    QVERIFY(staff);
    const int notes = staff->layout().noteCount();
    QCOMPARE(staffNotesIn(staff->layout(), LetterState::Unlettered), notes);
    QTest::mouseClick(t.form()->parentWidget(), Qt::LeftButton, {}, QPoint(20, 10));
    QTRY_COMPARE(t.frame()->mdiArea()->activeSubWindow(),
                 qobject_cast<QMdiSubWindow*>(t.form()->parentWidget()));
    t.prompter.answers.enqueue(Answer::Yes);  // From a File...
    t.prompter.openPaths.enqueue(proposalPath(QStringLiteral("factus_est_square.gabc")));
    QVERIFY(chooseWithMouse(t.frame(), QStringLiteral("Chant"), QStringLiteral("Propose Letters...")));
    QVERIFY(t.review());
    QTRY_VERIFY(t.review()->isVisible());
    const QString summary =
        t.review()->findChild<QLabel*>(QLatin1String(objectname::proposals::kSummary))->text();
    QVERIFY2(summary.contains(QLatin1String("29 proposed (29 agree, 0 disagree")), qPrintable(summary));
    QCOMPARE(t.review()->syllableList()->topLevelItemCount(), 16);
    QCOMPARE(t.review()->syllableList()->topLevelItem(0)->text(3), QStringLiteral("g"));

    // The staff draws the 29 proposed letters in their blue, at their pitches.
    QTRY_COMPARE(staffNotesIn(staff->layout(), LetterState::Proposed), 29);
    QCOMPARE(staffNotesIn(staff->layout(), LetterState::Unlettered), notes - 29);

    click(t.button(objectname::proposals::kAcceptAll));
    QCOMPARE(lettersOf(t.chant()), lettersOf(letteredFactus()));
    // Accepted, they are the chant's own letters, drawn black.
    QTRY_COMPARE(staffNotesIn(staff->layout(), LetterState::Proposed), 0);
    QCOMPARE(staffNotesIn(staff->layout(), LetterState::Lettered), 29);
    // Nothing is left to decide.
    QCOMPARE(t.review()->syllableList()->topLevelItemCount(), 0);
    QVERIFY(!t.button(objectname::proposals::kAcceptAll)->isEnabled());

    // One step of the edit history takes every letter back, and the proposals return.
    QVERIFY(chooseWithMouse(t.frame(), QStringLiteral("Edit"), QStringLiteral("Undo Accept proposed letters")));
    QCOMPARE(lettersOf(t.chant()), none);
    QCOMPARE(t.review()->syllableList()->topLevelItemCount(), 16);
}

void TestUiProposals::syllableAcceptedAndRejected() {
    Transcription t;
    t.prompter.answers.enqueue(Answer::No);  // Paste Volpiano...
    t.prompter.inputs.enqueue(QString::fromLatin1(fileBytes(proposalPath(QStringLiteral("factus_est.volpiano")))));
    // The shortcut, from the data-entry window.
    press(Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(t.review());
    QTreeWidget* rows = t.review()->syllableList();
    QCOMPARE(rows->topLevelItemCount(), 16);

    // Syllable 2 "tus" chosen with the mouse and accepted alone.
    QTreeWidgetItem* tus = rows->topLevelItem(1);
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rows->visualItemRect(tus).center());
    QCOMPARE(t.review()->selectedSyllable(), 2);
    click(t.button(objectname::proposals::kAcceptSyllable));
    QCOMPARE(t.chant().syllable(2).neume(1).note(1).mark, qint16('g'));
    QCOMPARE(t.chant().syllable(2).neume(1).note(2).mark, qint16('l'));
    QCOMPARE(t.chant().syllable(3).neume(1).note(1).mark, qint16(0));
    QCOMPARE(rows->topLevelItemCount(), 15);

    // The next row, "est", is rejected: its proposals are gone, nothing is written.
    QCOMPARE(t.review()->selectedSyllable(), 3);
    click(t.button(objectname::proposals::kReject));
    QCOMPARE(rows->topLevelItemCount(), 15);  // the row stays, its notes now without letters
    QCOMPARE(t.program->proposalReview()->proposedLetter(t.chant().key, {3, 1, 1}), char(0));
    click(t.button(objectname::proposals::kAcceptAll));
    QCOMPARE(t.chant().syllable(3).neume(1).note(1).mark, qint16(0));
    QCOMPARE(t.chant().syllable(4).neume(1).note(1).mark, qint16('k'));

    // Two acceptances, two steps of Undo.
    press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(t.chant().syllable(4).neume(1).note(1).mark, qint16(0));
    QCOMPARE(t.chant().syllable(2).neume(1).note(2).mark, qint16('l'));
    press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(t.chant().syllable(2).neume(1).note(2).mark, qint16(0));
}

void TestUiProposals::proposedLettersOnTheNotePage() {
    Transcription t;
    t.prompter.answers.enqueue(Answer::Yes);
    t.prompter.openPaths.enqueue(proposalPath(QStringLiteral("factus_est_edition.gabc")));
    QVERIFY(chooseWithMouse(t.frame(), QStringLiteral("Chant"), QStringLiteral("Propose Letters...")));
    auto* enter = t.form()->findChild<QPushButton*>(QStringLiteral("EnterNotes"));
    QVERIFY(enter);
    QTest::mouseClick(enter, Qt::LeftButton);
    NoteEntryWindow* page = t.program->noteEntry()->window();
    QVERIFY(page);
    QTRY_VERIFY(!page->letterBoxes().empty());
    LetterBox* first = page->letterBoxes().front();
    QCOMPARE(first->letter(), 0);
    QCOMPARE(first->placeholderText(), QStringLiteral("g"));
    QCOMPARE(first->palette().color(QPalette::PlaceholderText), proposedLetterColour());
    // "de" is not in that edition: its box shows nothing.
    for (LetterBox* box : page->letterBoxes())
        if (box->place().syllable == 7)
            QCOMPARE(box->placeholderText(), QString());

    // Accepted, the letters are the notes' own; no proposal is shown any more. What
    // the review listed as disagreeing is what the letter check finds afterwards.
    const int disagreeing = t.review()->disagreementList()->count();
    click(t.button(objectname::proposals::kAcceptAll));
    QTRY_COMPARE(page->letterBoxes().front()->letter(), int('g'));
    QCOMPARE(page->letterBoxes().front()->placeholderText(), QString());
    QCOMPARE(int(checkChantLetters(t.chant(), 1).disagreements.size()), disagreeing);

    // Closing the review gives the proposals up.
    press(Qt::Key_Z, Qt::ControlModifier);
    QTRY_COMPARE(page->letterBoxes().front()->placeholderText(), QStringLiteral("g"));
    t.review()->parentWidget()->close();
    QTRY_VERIFY(!t.review());
    QTRY_COMPARE(page->letterBoxes().front()->placeholderText(), QString());
}

void TestUiProposals::badSourcesAreTold() {
    Transcription t;
    // Not Volpiano.
    t.prompter.answers.enqueue(Answer::No);
    t.prompter.inputs.enqueue(QStringLiteral("Ky(f)ri(g)e(h)"));
    QVERIFY(chooseWithMouse(t.frame(), QStringLiteral("Chant"), QStringLiteral("Propose Letters...")));
    QVERIFY(!t.review());
    QVERIFY2(t.prompter.messages.last().startsWith(QLatin1String("This is no Volpiano")),
             qPrintable(t.prompter.messages.last()));

    // A file that reads as no source: its name, line and fault.
    const QString bad = t.path(QStringLiteral("chants/bad.txt"));
    QVERIFY(writeFile(bad, "1---f--g!\n"));
    t.prompter.answers.enqueue(Answer::Yes);
    t.prompter.openPaths.enqueue(bad);
    QVERIFY(chooseWithMouse(t.frame(), QStringLiteral("Chant"), QStringLiteral("Propose Letters...")));
    QCOMPARE(t.prompter.messages.last(), bad + QStringLiteral(":1: column 9: \"!\" is no Volpiano"));
    QVERIFY(!t.review());

    // Cancel leaves everything as it was.
    t.prompter.answers.enqueue(Answer::Cancel);
    const int asked = t.prompter.messages.size();
    QVERIFY(chooseWithMouse(t.frame(), QStringLiteral("Chant"), QStringLiteral("Propose Letters...")));
    QCOMPARE(t.prompter.messages.size(), asked + 1);  // the question alone
    QVERIFY(!t.review());
    QCOMPARE(t.program->document.history().canUndo(), false);
}

}  // namespace test_ui_proposals

QTEST_MAIN(test_ui_proposals::TestUiProposals)
#include "test_ui_proposals.moc"

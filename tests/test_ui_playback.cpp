// Playing a chant in the started program, as a user does: Chant > Play or F5 from the
// selected syllable, Esc to stop, Space in a display window; the tempo set in the toolbar
// and remembered. The sound goes to the null output where the machine has no audio device
// (off screen); the syllable being sung moves all the same, and the data-entry window and
// the display follow it.
#include "support/quiet_messages.h"
#include "app/playback_commands.h"
#include "entry/ui/data_entry_window.h"
#include "playback/ui/playback_controller.h"
#include "playback/ui/playback_toolbar.h"
#include "playback_fixtures.h"
#include "program_fixture.h"
#include "render/ui/chant_output.h"
#include "app/staff_windows.h"
#include "staff/ui/staff_display.h"
#include "staff/ui/staff_window.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

namespace test_ui_playback {

using namespace chant;
using namespace chanttest;

namespace {

// Five syllables, seven beats and two breaths.
Chant kyrie() {
    return chantWritten(QStringLiteral("Ky(f g) ri(a) |e(g f) e(e) ||lei(d)"), QStringLiteral("Ky"));
}

PlaybackCommands* playback(Started& s) { return s.program->playback(); }
PlaybackController* controller(Started& s) { return playback(s)->controller(); }

void click(Started& s, const char* button) {
    auto* b = s.form()->findChild<QPushButton*>(QLatin1String(button));
    QVERIFY(b);
    QTest::mouseClick(b, Qt::LeftButton);
}

// Types the tempo into the toolbar, then clicks syllable `syllable` of the data-entry
// window's columns (1..5), which selects it and takes the keyboard there.
void setTempoAndSelect(Started& s, int tempo, int syllable) {
    typeInto(playback(s)->toolBar()->tempoBox(), QString::number(tempo));
    press(Qt::Key_Tab);
    QCOMPARE(playback(s)->settings().tempo, tempo);
    click(s, qPrintable(QStringLiteral("Syllable(%1)").arg(syllable)));
    QTRY_COMPARE(int(s.program->document.columns().selectedSyllable()), syllable);
}

}  // namespace

class TestUiPlayback : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { installQuietMessageHandler(); }
    void playFollowsTheSyllables();
    void escapeStops();
    void spaceInTheDisplay();
    void spaceOnTheStaff();
    void settingsRemembered();
    void nothingToPlay();
};

void TestUiPlayback::playFollowsTheSyllables() {
    Started s({kyrie()});
    setTempoAndSelect(s, 150, 1);
    // What the data-entry window selects each time a syllable begins to be sung.
    QList<int> sung;
    QList<int> selected;
    QObject::connect(controller(s), &PlaybackController::syllableSung, controller(s),
                     [&](int chant, int syllable) {
                         QCOMPARE(chant, 1);
                         sung << syllable;
                         selected << s.program->document.columns().selectedSyllable();
                     });
    QElapsedTimer clock;
    clock.start();
    press(Qt::Key_F5);
    QVERIFY(controller(s)->isPlaying());
    QTRY_VERIFY_WITH_TIMEOUT(!controller(s)->isPlaying(), 10000);
    // Seven beats at 150 a minute and the breaths (a phrase's half beat and a verse end's
    // beat) take 3.4 seconds.
    QVERIFY2(clock.elapsed() >= 3350, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(sung, (QList<int>{1, 2, 3, 4, 5, 0}));
    // The data-entry window followed (the signal came before its own move for the last
    // stop only).
    QCOMPARE(selected.mid(0, 5), (QList<int>{1, 2, 3, 4, 5}));
    QCOMPARE(int(s.program->document.columns().selectedSyllable()), 5);
    // Following the singing is no edit: nothing to undo, nothing unsaved.
    QVERIFY(!s.program->document.history().canUndo());
    QVERIFY(!s.program->document.isUnsaved());
}

void TestUiPlayback::escapeStops() {
    Started s({kyrie()});
    setTempoAndSelect(s, 30, 3);
    QSignalSpy sung(controller(s), &PlaybackController::syllableSung);
    QVERIFY(chooseWithMouse(s.frame(), QStringLiteral("Chant"), QStringLiteral("Play")));
    QTRY_VERIFY(controller(s)->isPlaying());
    // From the selected syllable.
    QTRY_COMPARE(controller(s)->sungSyllable(), 3);
    QVERIFY(playback(s)->stopAction()->isEnabled());
    press(Qt::Key_Escape);
    QVERIFY(!controller(s)->isPlaying());
    QCOMPARE(sung.last().at(1).toInt(), 0);
    QVERIFY(!playback(s)->stopAction()->isEnabled());
    // Esc when nothing plays is the window's again: nothing happens to the playing.
    const qsizetype told = sung.size();
    press(Qt::Key_Escape);
    QCOMPARE(sung.size(), told);
}

void TestUiPlayback::spaceInTheDisplay() {
    Started s({kyrie()});
    setTempoAndSelect(s, 120, 1);
    click(s, "displayy");
    ChantDisplayWindow* display = s.program->output()->neumeWindow();
    QVERIFY(display);
    QWidget* picture = display->findChild<QScrollArea*>()->widget();
    QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(5, 5));
    QTRY_VERIFY(display->isAncestorOf(QApplication::focusWidget()));
    press(Qt::Key_Space);
    QVERIFY(controller(s)->isPlaying());
    // The display marks the syllable being sung: syllable 1, then 2, further right.
    QTRY_VERIFY(!display->sungSyllableMark().isEmpty());
    const QRectF first = display->sungSyllableMark();
    QTRY_COMPARE_WITH_TIMEOUT(controller(s)->sungSyllable(), 2, 3000);
    QTRY_VERIFY(display->sungSyllableMark() != first);
    QVERIFY(display->sungSyllableMark().left() > first.left());
    // The keyboard stayed in the display: Space again stops, and the mark goes.
    QVERIFY(display->isAncestorOf(QApplication::focusWidget()));
    press(Qt::Key_Space);
    QVERIFY(!controller(s)->isPlaying());
    QVERIFY(display->sungSyllableMark().isEmpty());
}

void TestUiPlayback::spaceOnTheStaff() {
    Started s({kyrie()});
    setTempoAndSelect(s, 120, 1);
    QVERIFY(chooseWithMouse(s.frame(), QStringLiteral("Chant"), QStringLiteral("Display Staff")));
    StaffWindow* staff = nullptr;
    QTRY_VERIFY((staff = s.program->staffWindows()->display()->window()) && staff->isVisible());
    // A click beside the notes gives the staff the keyboard and selects nothing.
    QTest::mouseClick(staff->picture(), Qt::LeftButton, {}, QPoint(2, 2));
    QTRY_VERIFY(staff->isAncestorOf(QApplication::focusWidget()));
    press(Qt::Key_Space);
    QVERIFY(controller(s)->isPlaying());
    // The staff marks the syllable being sung: syllable 1, then 2, further right.
    QTRY_VERIFY(!staff->sungSyllableMark().isEmpty());
    const QRectF first = staff->sungSyllableMark();
    QTRY_COMPARE_WITH_TIMEOUT(controller(s)->sungSyllable(), 2, 3000);
    QTRY_VERIFY(staff->sungSyllableMark() != first);
    QVERIFY(staff->sungSyllableMark().left() > first.left());
    press(Qt::Key_Space);
    QVERIFY(!controller(s)->isPlaying());
    QVERIFY(staff->sungSyllableMark().isEmpty());
}

void TestUiPlayback::settingsRemembered() {
    const QTemporaryDir data;
    {
        Started s(Catalogue::Small, data.path());
        PlaybackToolBar* bar = playback(s)->toolBar();
        QCOMPARE(bar->tempoBox()->value(), PlaybackSettings::kDefaultTempo);
        typeInto(bar->tempoBox(), QStringLiteral("72"));
        typeInto(bar->transposeBox(), QStringLiteral("-3"));
        QTest::mouseClick(bar->flatBox(), Qt::LeftButton, {}, QPoint(5, bar->flatBox()->height() / 2));
        QCOMPARE(playback(s)->settings(), (PlaybackSettings{72, -3, true}));
    }
    Started again(Catalogue::Small, data.path());
    QCOMPARE(playback(again)->settings(), (PlaybackSettings{72, -3, true}));
}

void TestUiPlayback::nothingToPlay() {
    {
        Started s;
        press(Qt::Key_F5);
        QTRY_COMPARE(s.prompter.log, QStringList{"message:No chant to play"});
        QVERIFY(!controller(s)->isPlaying());
    }
    // A chant without letters from the selected syllable on still plays: its ticks.
    Started s({chantWritten(QStringLiteral("Ky(f) ri(? ?) e()"))});
    setTempoAndSelect(s, 300, 2);
    press(Qt::Key_F5);
    QVERIFY(controller(s)->isPlaying());
    QTRY_VERIFY(!controller(s)->isPlaying());
    // Nothing at all from the last syllable: a beep, no playing.
    click(s, "Syllable(3)");
    press(Qt::Key_F5);
    QVERIFY(!controller(s)->isPlaying());
    QVERIFY(s.prompter.log.contains(QStringLiteral("beep")));
}

}  // namespace test_ui_playback

QTEST_MAIN(test_ui_playback::TestUiPlayback)
#include "test_ui_playback.moc"

#include "app/playback_commands.h"

#include "app/staff_windows.h"
#include "staff/ui/staff_display.h"
#include "staff/ui/staff_window.h"

#include "entry/ui/object_names.h"
#include "playback/ui/object_names.h"

#include "app/main_frame.h"
#include "app/startup.h"
#include "entry/show_place.h"
#include "entry/ui/data_entry_window.h"
#include "model/prompter.h"
#include "playback/ui/playback_controller.h"
#include "playback/ui/playback_toolbar.h"
#include "render/ui/chant_output.h"

#include <QAction>
#include <QDir>
#include <QKeySequence>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStyle>
#include <QTimer>

namespace chant {

namespace {

// When the audio device is opened after the start: after the frame was first painted.
constexpr int kPrepareAudioMs = 500;

}  // namespace

PlaybackCommands::PlaybackCommands(Program& program)
    : QObject(program.frame()), program_(program) {
    controller_ = new PlaybackController(this);
    MainFrame* frame = program.frame();
    DataEntryWindow* form = program.dataEntryWindow();

    play_ = new QAction(tr("&Play"), this);
    play_->setObjectName(QLatin1String(objectname::playback::kPlay));
    play_->setShortcut(QKeySequence(Qt::Key_F5));
    play_->setIcon(frame->style()->standardIcon(QStyle::SP_MediaPlay));
    play_->setToolTip(tr("Play the chant from the selected syllable (F5)"));
    connect(play_, &QAction::triggered, this, &PlaybackCommands::play);
    stop_ = new QAction(tr("St&op"), this);
    stop_->setObjectName(QLatin1String(objectname::playback::kStop));
    stop_->setShortcut(QKeySequence(Qt::Key_Escape));
    stop_->setIcon(frame->style()->standardIcon(QStyle::SP_MediaStop));
    stop_->setToolTip(tr("Stop playing (Esc)"));
    stop_->setEnabled(false);
    connect(stop_, &QAction::triggered, this, &PlaybackCommands::stop);
    if (QAction* chantMenu = form->menuItem(objectname::kChantMenu); chantMenu && chantMenu->menu()) {
        chantMenu->menu()->addSeparator();
        chantMenu->menu()->addAction(play_);
        chantMenu->menu()->addAction(stop_);
    }
    // Esc stops whichever window is in front, while something plays (and only then, so
    // that it keeps its other uses).
    frame->addAction(stop_);

    const QString settingsFile =
        program.paths.dataPath.isEmpty()
            ? QString()
            : QDir(program.paths.dataPath).filePath(QStringLiteral("settings.ini"));
    toolBar_ = new PlaybackToolBar(play_, stop_, settingsFile, frame);
    frame->addToolBar(Qt::TopToolBarArea, toolBar_);

    connect(controller_, &PlaybackController::playingChanged, this, [this](bool playing) {
        stop_->setEnabled(playing);
    });
    connect(controller_, &PlaybackController::syllableSung, this, &PlaybackCommands::follow);
    // An edit changes what is sung: the playing stops.
    connect(&program.document, &ChantDocument::changed, this, &PlaybackCommands::stop);

    // The audio device opened ahead, once the frame is up.
    QTimer::singleShot(kPrepareAudioMs, controller_, &PlaybackController::prepare);

    if (ChantOutput* output = program.output()) {
        connect(output, &ChantOutput::windowOpened, this,
                [this](ChantDisplayWindow* window) { addPlayKeyTo(window); });
        for (ChantDisplayWindow* window : {output->neumeWindow(), output->notesWindow()})
            if (window)
                addPlayKeyTo(window);
    }
}

PlaybackSettings PlaybackCommands::settings() const { return toolBar_->settings(); }

void PlaybackCommands::play() {
    program_.document.storePendingEdits();
    const Chant* chant = program_.store.current();
    if (!chant) {
        program_.prompter.message(tr("No chant to play"), Buttons::Ok);
        return;
    }
    const int from = program_.document.columns().selectedSyllable();
    if (!controller_->play(*chant, program_.store.currentChant, chant->hasSyllable(from) ? from : 1,
                           settings()))
        program_.prompter.beep();
}

void PlaybackCommands::stop() { controller_->stop(); }

void PlaybackCommands::playOrStop() {
    if (controller_->isPlaying())
        stop();
    else
        play();
}

void PlaybackCommands::addPlayKeyTo(QWidget* window) {
    // The key belongs to the window's frame in the frame's area, which has the keyboard
    // when the window was brought up by a click.
    QWidget* holder = qobject_cast<QMdiSubWindow*>(window->parentWidget())
                          ? window->parentWidget()
                          : window;
    auto* key = new QAction(holder);
    key->setShortcut(QKeySequence(Qt::Key_Space));
    key->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    holder->addAction(key);
    connect(key, &QAction::triggered, this, &PlaybackCommands::playOrStop);
}

void PlaybackCommands::follow(int chant, int syllable) {
    if (ChantOutput* output = program_.output())
        output->showSungSyllable(chant, syllable);
    if (StaffWindows* staff = program_.staffWindows())
        staff->display()->showSungSyllable(chant, syllable);
    if (syllable == 0 || chant != program_.store.currentChant)
        return;
    // What is being typed is stored before the window shows the next syllable; an edit
    // stops the playing.
    program_.document.storePendingEdits();
    if (!controller_->isPlaying())
        return;
    // The selection moves with the singing; the focus stays where it is, and the move is
    // no step of the edit history.
    program_.document.runCommand(QString(), [chant, syllable](EditContext& ctx) {
        CommandResult result = showPlace(ctx, chant, syllable, 0, 0);
        result.focus = FocusTarget::Unchanged;
        return result;
    });
}

}  // namespace chant

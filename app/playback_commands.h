// Chant > Play (F5) and Chant > Stop (Esc while playing), Space in the display windows
// (play, or stop when playing), and the playback toolbar in the frame: the current chant
// played from its selected syllable. While it plays, the data-entry window selects the
// syllable being sung and the open display windows mark it, each scrolling to it. An
// edit of the chants stops the playing.
#pragma once

#include "playback/playback_settings.h"

#include <QObject>

class QAction;
class QWidget;

namespace chant {

class PlaybackController;
class PlaybackToolBar;
class Program;

class PlaybackCommands : public QObject {
    Q_OBJECT
public:
    // Adds the menu items to the data-entry window's Chant menu and the toolbar to the
    // frame. The settings are remembered in the user's application data folder.
    explicit PlaybackCommands(Program& program);

    // Chant > Play: plays the current chant from its selected syllable ("No chant to
    // play" without one; a beep when nothing from there has notes).
    void play();
    void stop();
    // Space: stops while playing, plays otherwise.
    void playOrStop();

    // Space in `window` (a display window) plays or stops.
    void addPlayKeyTo(QWidget* window);

    PlaybackController* controller() const { return controller_; }
    PlaybackToolBar* toolBar() const { return toolBar_; }
    PlaybackSettings settings() const;
    QAction* playAction() const { return play_; }
    QAction* stopAction() const { return stop_; }

private:
    void follow(int chant, int syllable);

    Program& program_;
    PlaybackController* controller_ = nullptr;
    PlaybackToolBar* toolBar_ = nullptr;
    QAction* play_ = nullptr;
    QAction* stop_ = nullptr;
};

}  // namespace chant

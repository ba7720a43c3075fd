// Playing a chant: its timeline (playback/timeline.h) sounded through the audio output,
// and, while it plays, which syllable is being sung. Windows that follow the singing
// connect to syllableSung.
#pragma once

#include "model/records.h"
#include "playback/playback_settings.h"
#include "playback/timeline.h"

#include <QObject>
#include <QTimer>

namespace chant {

class AudioOutput;

class PlaybackController : public QObject {
    Q_OBJECT
public:
    explicit PlaybackController(QObject* parent = nullptr);
    ~PlaybackController() override;

    // Plays `chant` (chant `chantNumber` of the store) from syllable `fromSyllable` to its
    // end with `settings`; stops what played before. A chant without notes from there
    // plays nothing and returns false.
    bool play(const Chant& chant, int chantNumber, int fromSyllable,
              const PlaybackSettings& settings);
    void stop();
    // Opens the audio device ahead, so that the first chant played sounds at once.
    void prepare();
    bool isPlaying() const { return playing_; }
    // The syllable being sung (0 before the first note, and while nothing plays).
    int sungSyllable() const { return syllable_; }
    int playedChant() const { return chant_; }
    // True when the sound goes to no audio device.
    bool isSilent() const;

signals:
    // Syllable `syllable` of chant `chant` began to be sung; `syllable` 0: the playing
    // ended or was stopped.
    void syllableSung(int chant, int syllable);
    void playingChanged(bool playing);

private:
    void follow();

    AudioOutput* output_;
    QTimer timer_;
    Timeline timeline_;
    bool playing_ = false;
    int chant_ = 0;
    int syllable_ = 0;
    double endSeconds_ = 0;
};

}  // namespace chant

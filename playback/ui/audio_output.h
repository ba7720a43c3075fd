// Where the samples of a playing chant go: the system's default audio output through Qt
// Multimedia, pulling samples from the synthesis as it needs them; or, where there is no
// audio device (a machine without sound, a display without one), a null output that
// takes the samples at the pace a device would and lets the time run all the same.
#pragma once

#include "playback/tone_synthesis.h"

#include <QElapsedTimer>
#include <QObject>

#include <memory>
#include <vector>

class QAudioSink;
class QIODevice;

namespace chant {

class AudioOutput : public QObject {
    Q_OBJECT
public:
    explicit AudioOutput(QObject* parent = nullptr);
    ~AudioOutput() override;

    // The sample rate the output wants (ask before making the synthesis).
    int sampleRate() const;
    // Starts playing `synthesis` from its start; stops what played before.
    void start(std::unique_ptr<ToneSynthesis> synthesis);
    void stop();
    bool isPlaying() const { return synthesis_ != nullptr; }
    // Seconds of the synthesis played so far.
    double playedSeconds() const;
    // The null output takes the samples due by now (the device takes them itself).
    void takeDueSamples();
    // True when the samples go to no device.
    bool isNull() const { return sink_ == nullptr; }

private:
    class Source;
    void openDevice();

    std::unique_ptr<ToneSynthesis> synthesis_;
    QAudioSink* sink_ = nullptr;
    Source* source_ = nullptr;
    bool deviceAsked_ = false;
    int rate_ = 44100;
    QElapsedTimer clock_;  // the null output's time
    std::vector<float> discarded_;
};

}  // namespace chant

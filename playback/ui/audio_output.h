// Where the samples of a playing chant go: the system's default audio output through Qt
// Multimedia, pulling samples from the synthesis as it needs them; or, where there is no
// audio device (a machine without sound, a display without one), a null output that
// takes the samples at the pace a device would and lets the time run all the same.
//
// Opening the device and starting its stream take longer than a key may wait for its
// sound; prepare() does it ahead (the program calls it soon after its start), and the
// stream stays open. A chant started is written at once, and then kept written a little
// ahead of the sound by a timer. After kIdleMinutes without playing the device is let
// go, and opened again when a chant is played.
#pragma once

#include "playback/tone_synthesis.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <memory>
#include <vector>

class QAudioSink;
class QIODevice;

namespace chant {

class AudioOutput : public QObject {
    Q_OBJECT
public:
    static constexpr int kIdleMinutes = 5;

    explicit AudioOutput(QObject* parent = nullptr);
    ~AudioOutput() override;

    // Opens the default audio device and starts its stream, silent, when it is not
    // running yet.
    void prepare();
    // The sample rate the output wants (ask before making the synthesis).
    int sampleRate();
    // Starts playing `synthesis` from its start; stops what played before.
    void start(std::unique_ptr<ToneSynthesis> synthesis);
    void stop();
    bool isPlaying() const { return synthesis_ != nullptr; }
    // Seconds of the synthesis played so far.
    double playedSeconds() const;
    // The null output takes the samples due by now (a device takes them itself).
    void takeDueSamples();
    // True when the samples go to no device.
    bool isNull() const { return sink_ == nullptr; }

private:
    void openDevice();
    void closeDevice();
    // Writes the synthesis's next samples, up to kLeadMs ahead of the sound.
    void feed();

    std::unique_ptr<ToneSynthesis> synthesis_;
    QAudioSink* sink_ = nullptr;
    QIODevice* stream_ = nullptr;  // the sink's, while it is open
    bool deviceAsked_ = false;
    qint64 written_ = 0;  // frames of the synthesis written to the stream
    int rate_ = 44100;
    QElapsedTimer clock_;  // the null output's time
    QTimer feed_;
    QTimer idle_;
    std::vector<float> samples_;
    QByteArray bytes_;
};

}  // namespace chant

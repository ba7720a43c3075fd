#include "playback/ui/audio_output.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>

#include <algorithm>
#include <cstring>
#include <vector>

namespace chant {

namespace {

// The audio device's buffer: short, so that a chant starts sounding at once.
constexpr int kBufferMs = 40;

}  // namespace

// Hands the synthesis's samples to the sink, in its format, as it asks for them.
class AudioOutput::Source : public QIODevice {
public:
    Source(ToneSynthesis& synthesis, const QAudioFormat& format, QObject* parent)
        : QIODevice(parent), synthesis_(synthesis), format_(format) {}

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return 1 << 16; }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        const int channels = std::max(1, format_.channelCount());
        const int bytesPerFrame = format_.bytesPerFrame();
        const qint64 frames = bytesPerFrame > 0 ? maxSize / bytesPerFrame : 0;
        if (frames <= 0)
            return 0;
        mono_.resize(static_cast<size_t>(frames));
        synthesis_.render(mono_.data(), frames);
        for (qint64 f = 0; f < frames; ++f) {
            const float v = std::clamp(mono_[static_cast<size_t>(f)], -1.0f, 1.0f);
            for (int c = 0; c < channels; ++c) {
                char* at = data + f * bytesPerFrame + c * format_.bytesPerSample();
                switch (format_.sampleFormat()) {
                case QAudioFormat::Float: std::memcpy(at, &v, sizeof v); break;
                case QAudioFormat::Int32: {
                    const qint32 s = static_cast<qint32>(v * 2147483520.0f);
                    std::memcpy(at, &s, sizeof s);
                    break;
                }
                case QAudioFormat::UInt8:
                    *reinterpret_cast<quint8*>(at) = static_cast<quint8>(128 + v * 127);
                    break;
                default: {
                    const qint16 s = static_cast<qint16>(v * 32767);
                    std::memcpy(at, &s, sizeof s);
                    break;
                }
                }
            }
        }
        return frames * bytesPerFrame;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    ToneSynthesis& synthesis_;
    QAudioFormat format_;
    std::vector<float> mono_;
};

AudioOutput::AudioOutput(QObject* parent) : QObject(parent) {}

AudioOutput::~AudioOutput() { stop(); }

int AudioOutput::sampleRate() const {
    const_cast<AudioOutput*>(this)->openDevice();
    return rate_;
}

void AudioOutput::openDevice() {
    if (deviceAsked_)
        return;
    deviceAsked_ = true;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return;
    QAudioFormat format = device.preferredFormat();
    if (format.sampleRate() <= 0)
        format.setSampleRate(44100);
    if (format.channelCount() <= 0)
        format.setChannelCount(1);
    QAudioFormat int16 = format;
    int16.setSampleFormat(QAudioFormat::Int16);
    if (device.isFormatSupported(int16))
        format = int16;
    if (!device.isFormatSupported(format))
        return;
    rate_ = format.sampleRate();
    sink_ = new QAudioSink(device, format, this);
    sink_->setBufferSize(format.bytesForDuration(kBufferMs * 1000));
}

void AudioOutput::start(std::unique_ptr<ToneSynthesis> synthesis) {
    stop();
    openDevice();
    synthesis_ = std::move(synthesis);
    if (sink_) {
        source_ = new Source(*synthesis_, sink_->format(), this);
        source_->open(QIODevice::ReadOnly);
        sink_->start(source_);
        if (sink_->error() == QAudio::NoError)
            return;
        // The device would not play: the time runs on without it.
        sink_->stop();
        delete source_;
        source_ = nullptr;
        delete sink_;
        sink_ = nullptr;
    }
    clock_.start();
}

void AudioOutput::stop() {
    if (sink_)
        sink_->stop();
    delete source_;
    source_ = nullptr;
    synthesis_.reset();
}

double AudioOutput::playedSeconds() const {
    if (!synthesis_)
        return 0;
    if (sink_) {
        // What was handed over, less what still waits in the device's buffer.
        const double buffered = static_cast<double>(sink_->bufferSize() - sink_->bytesFree()) /
                                std::max(1, sink_->format().bytesForDuration(1000000));
        return std::max(0.0, static_cast<double>(sink_->processedUSecs()) / 1e6 - buffered);
    }
    return static_cast<double>(clock_.nsecsElapsed()) / 1e9;
}

void AudioOutput::takeDueSamples() {
    if (!synthesis_ || sink_)
        return;
    const qint64 due = static_cast<qint64>(playedSeconds() * synthesis_->sampleRate()) -
                       synthesis_->position();
    if (due <= 0)
        return;
    discarded_.resize(static_cast<size_t>(due));
    synthesis_->render(discarded_.data(), due);
}

}  // namespace chant

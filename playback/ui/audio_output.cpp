#include "playback/ui/audio_output.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QByteArray>
#include <QIODevice>
#include <QMediaDevices>

#include <algorithm>
#include <cstring>

namespace chant {

namespace {

// The audio device's buffer, and how far ahead of the sound the samples are written. A
// chant starts sounding as soon as its first samples are written, the stream being idle
// then; the lead keeps the sound whole when the timer is late on a busy machine.
constexpr int kBufferMs = 150;
constexpr int kLeadMs = 120;
// How often the samples are written while a chant plays.
constexpr int kFeedMs = 10;
// The fade of a chant stopped while it sounds.
constexpr int kFadeMs = 15;

}  // namespace

namespace {

// Samples -1..1 in the device's format, each on every channel.
void convert(const std::vector<float>& mono, const QAudioFormat& format, QByteArray& out) {
    const int channels = std::max(1, format.channelCount());
    const int bytesPerFrame = format.bytesPerFrame();
    out.resize(static_cast<qsizetype>(mono.size()) * bytesPerFrame);
    char* data = out.data();
    for (size_t f = 0; f < mono.size(); ++f) {
        const float v = std::clamp(mono[f], -1.0f, 1.0f);
        for (int c = 0; c < channels; ++c) {
            char* at = data + static_cast<qsizetype>(f) * bytesPerFrame + c * format.bytesPerSample();
            switch (format.sampleFormat()) {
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
}

}  // namespace

AudioOutput::AudioOutput(QObject* parent) : QObject(parent) {
    feed_.setInterval(kFeedMs);
    feed_.setTimerType(Qt::PreciseTimer);
    connect(&feed_, &QTimer::timeout, this, &AudioOutput::feed);
    idle_.setSingleShot(true);
    idle_.setInterval(kIdleMinutes * 60 * 1000);
    connect(&idle_, &QTimer::timeout, this, &AudioOutput::closeDevice);
}

AudioOutput::~AudioOutput() {
    stop();
    closeDevice();
}

int AudioOutput::sampleRate() {
    openDevice();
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

void AudioOutput::prepare() {
    openDevice();
    if (!sink_ || stream_)
        return;
    stream_ = sink_->start();
    if (stream_ && sink_->error() == QAudio::NoError) {
        if (!synthesis_)
            idle_.start();
        return;
    }
    // The device would not play: the time runs on without it.
    sink_->stop();
    delete sink_;
    sink_ = nullptr;
    stream_ = nullptr;
}

void AudioOutput::closeDevice() {
    feed_.stop();
    if (sink_ && stream_)
        sink_->stop();
    stream_ = nullptr;
}

void AudioOutput::start(std::unique_ptr<ToneSynthesis> synthesis) {
    stop();
    idle_.stop();
    synthesis_ = std::move(synthesis);
    written_ = 0;
    prepare();
    clock_.start();
    if (stream_) {
        // The first samples go out at once; the timer keeps the device supplied.
        feed();
        feed_.start();
    }
}

void AudioOutput::stop() {
    feed_.stop();
    if (stream_ && synthesis_) {
        // A short fade, so that the sound does not end in a click.
        const QAudioFormat format = sink_->format();
        const int bytesPerFrame = std::max(1, format.bytesPerFrame());
        const qint64 frames = std::min<qint64>(format.framesForDuration(kFadeMs * 1000),
                                               sink_->bytesFree() / bytesPerFrame);
        if (frames > 0) {
            samples_.assign(static_cast<size_t>(frames), 0.0f);
            synthesis_->render(samples_.data(), frames);
            for (qint64 i = 0; i < frames; ++i)
                samples_[static_cast<size_t>(i)] *= static_cast<float>(frames - i) / frames;
            convert(samples_, format, bytes_);
            stream_->write(bytes_);
        }
    }
    synthesis_.reset();
    if (stream_)
        idle_.start();
}

void AudioOutput::feed() {
    if (!stream_ || !synthesis_)
        return;
    const QAudioFormat format = sink_->format();
    const int bytesPerFrame = std::max(1, format.bytesPerFrame());
    const qint64 queued = (sink_->bufferSize() - sink_->bytesFree()) / bytesPerFrame;
    const qint64 lead = format.framesForDuration(kLeadMs * 1000);
    const qint64 frames =
        std::min<qint64>(lead - queued, sink_->bytesFree() / bytesPerFrame);
    if (frames <= 0)
        return;
    samples_.assign(static_cast<size_t>(frames), 0.0f);
    synthesis_->render(samples_.data(), frames);
    convert(samples_, format, bytes_);
    written_ += stream_->write(bytes_) / bytesPerFrame;
}

double AudioOutput::playedSeconds() const {
    if (!synthesis_)
        return 0;
    if (sink_) {
        // What was written, less what still waits in the device's buffer.
        const int bytesPerFrame = std::max(1, sink_->format().bytesPerFrame());
        const qint64 queued = (sink_->bufferSize() - sink_->bytesFree()) / bytesPerFrame;
        return static_cast<double>(std::max<qint64>(0, written_ - queued)) /
               synthesis_->sampleRate();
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
    samples_.resize(static_cast<size_t>(due));
    synthesis_->render(samples_.data(), due);
}

}  // namespace chant

/*
 * Plays a chant and follows its singing. play builds the timeline and gives the AudioOutput a
 * ToneSynthesis made at the output's sample rate, then starts a timer that calls follow every
 * kFollowMs. follow turns the seconds the output has played into ticks at the timeline's tempo and
 * emits syllableSung when a new syllable begins. Once those seconds reach the synthesis's end,
 * including the last release, follow stops the playing. stop does something only while playing,
 * and then emits syllableSung with 0 and playingChanged(false).
 */
#include "playback/ui/playback_controller.h"

#include "playback/tone_synthesis.h"
#include "playback/ui/audio_output.h"

#include <cmath>

namespace chant {

namespace {

// How often the singing is followed: often enough that a window follows a short note.
constexpr int kFollowMs = 15;

}  // namespace

PlaybackController::PlaybackController(QObject* parent)
    : QObject(parent), output_(new AudioOutput(this)) {
    timer_.setInterval(kFollowMs);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &PlaybackController::follow);
}

PlaybackController::~PlaybackController() = default;

void PlaybackController::prepare() { output_->prepare(); }

bool PlaybackController::isSilent() const { return output_->isNull(); }

bool PlaybackController::play(const Chant& chant, int chantNumber, int fromSyllable,
                              const PlaybackSettings& settings) {
    stop();
    Timeline timeline = buildTimeline(chant, settings, fromSyllable);
    if (timeline.notes.empty())
        return false;
    // A copy is kept for follow's tempo and syllable lookups, because the timeline itself is moved
    // into the synthesis on the next line.
    timeline_ = timeline;
    auto synthesis = std::make_unique<ToneSynthesis>(std::move(timeline), output_->sampleRate());
    endSeconds_ = static_cast<double>(synthesis->totalFrames()) / synthesis->sampleRate();
    output_->start(std::move(synthesis));
    playing_ = true;
    chant_ = chantNumber;
    syllable_ = 0;
    timer_.start();
    emit playingChanged(true);
    follow();
    return true;
}

void PlaybackController::stop() {
    if (!playing_)
        return;
    timer_.stop();
    output_->stop();
    playing_ = false;
    syllable_ = 0;
    emit syllableSung(chant_, 0);
    emit playingChanged(false);
}

void PlaybackController::follow() {
    if (!playing_)
        return;
    output_->takeDueSamples();
    const double seconds = output_->playedSeconds();
    if (seconds >= endSeconds_) {
        stop();
        return;
    }
    // Seconds become ticks at the timeline's tempo: for example 1.5 s at 60 beats a minute gives
    // 1.5 * 60 * 480 / 60 = 720 ticks.
    const qint64 ticks = static_cast<qint64>(
        std::floor(seconds * timeline_.tempo * kTicksPerBeat / 60.0));
    const int syllable = timeline_.syllableAt(ticks);
    if (syllable != syllable_ && syllable > 0) {
        syllable_ = syllable;
        emit syllableSung(chant_, syllable);
    }
}

}  // namespace chant

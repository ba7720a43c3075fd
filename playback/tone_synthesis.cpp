#include "playback/tone_synthesis.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace chant {

namespace {

// The harmonics of the tone: the organ's flute and principal stops drawn together.
constexpr double kHarmonics[] = {1.0, 0.45, 0.22, 0.12, 0.05};
constexpr double kHarmonicSum = 1.84;
// Loud enough, with room for a note's release under the next one's attack.
constexpr double kLoudness = 0.35;
constexpr double kTickLoudness = 0.12;
constexpr double kTickMs = 18;
constexpr double kTickFrequency = 1800;
constexpr double kVibratoHz = 5.0;
constexpr double kVibratoDepth = 0.002;  // of the frequency

}  // namespace

double frequencyOfKey(int key) { return 440.0 * std::pow(2.0, (key - 69) / 12.0); }

ToneSynthesis::ToneSynthesis(Timeline timeline, int sampleRate)
    : timeline_(std::move(timeline)), rate_(std::max(8000, sampleRate)) {
    const auto frameAt = [this](qint64 ticks) {
        return static_cast<qint64>(std::llround(timeline_.secondsAt(ticks) * rate_));
    };
    const qint64 release = qint64(rate_) * kReleaseMs / 1000;
    voices_.reserve(timeline_.notes.size());
    for (const SungNote& note : timeline_.notes) {
        const qint64 start = frameAt(note.start);
        // The release ends with the note, so that a note repeated is heard twice; a note
        // shorter than its attack and release still sounds, a little beyond its time.
        const qint64 end = std::max(start + qint64(rate_) * kAttackMs / 1000,
                                    frameAt(note.start + note.duration) - release);
        voices_.push_back({start, end, note.key ? frequencyOfKey(*note.key) : 0.0});
        total_ = std::max(total_, end + release);
    }
}

double ToneSynthesis::sampleOf(const Voice& voice, qint64 frame) const {
    const double t = static_cast<double>(frame - voice.start) / rate_;
    if (voice.frequency == 0) {
        // A tick: a short, quickly dying click.
        if (t * 1000 >= kTickMs)
            return 0;
        const double decay = std::exp(-t * 1000 / (kTickMs / 5));
        return kTickLoudness * decay * std::sin(2 * std::numbers::pi * kTickFrequency * t);
    }
    const double attack = kAttackMs / 1000.0;
    const double release = kReleaseMs / 1000.0;
    const double held = static_cast<double>(voice.end - voice.start) / rate_;
    double envelope = 1;
    if (t < attack)
        envelope = 0.5 - 0.5 * std::cos(std::numbers::pi * t / attack);
    if (t > held) {
        const double r = (t - held) / release;
        if (r >= 1)
            return 0;
        envelope *= 0.5 + 0.5 * std::cos(std::numbers::pi * r);
    }
    // The vibrato moves the phase, not the frequency's average.
    const double phase = 2 * std::numbers::pi * voice.frequency *
                         (t + kVibratoDepth / (2 * std::numbers::pi * kVibratoHz) *
                                  std::sin(2 * std::numbers::pi * kVibratoHz * t));
    double sum = 0;
    for (size_t h = 0; h < std::size(kHarmonics); ++h) {
        // Harmonics above the audible range (or the sampling's) are left out.
        if (voice.frequency * double(h + 1) >= rate_ / 2.0)
            break;
        sum += kHarmonics[h] * std::sin(phase * double(h + 1));
    }
    return kLoudness * envelope * sum / kHarmonicSum;
}

qint64 ToneSynthesis::render(float* out, qint64 frames) {
    std::fill(out, out + frames, 0.0f);
    const qint64 from = position_;
    const qint64 to = from + frames;
    const qint64 release = qint64(rate_) * kReleaseMs / 1000;
    const qint64 tick = qint64(rate_) * qint64(kTickMs) / 1000 + 1;
    while (firstActive_ < voices_.size()) {
        const Voice& v = voices_[firstActive_];
        const qint64 over = v.frequency == 0 ? v.start + tick : v.end + release;
        if (over > from)
            break;
        ++firstActive_;
    }
    for (size_t i = firstActive_; i < voices_.size() && voices_[i].start < to; ++i) {
        const Voice& v = voices_[i];
        const qint64 over = v.frequency == 0 ? v.start + tick : v.end + release;
        for (qint64 f = std::max(from, v.start); f < std::min(to, over); ++f)
            out[f - from] += static_cast<float>(sampleOf(v, f));
    }
    position_ = to;
    return std::clamp<qint64>(total_ - from, 0, frames);
}

qint64 ToneSynthesis::render(qint16* out, qint64 frames) {
    scratch_.resize(static_cast<size_t>(frames));
    const qint64 made = render(scratch_.data(), frames);
    for (qint64 i = 0; i < frames; ++i)
        out[i] = static_cast<qint16>(
            std::lround(std::clamp(scratch_[static_cast<size_t>(i)], -1.0f, 1.0f) * 32767));
    return made;
}

}  // namespace chant

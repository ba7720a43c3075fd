// The sound of a timeline, made here: each lettered note a soft organ-like tone (a few
// harmonics, falling off above the fundamental, with a slow gentle vibrato), rising in a
// short attack and fading in a short release; each note without a letter a soft tick.
// Samples are made a block at a time as the audio output asks for them, so that playing
// starts at once however long the chant.
#pragma once

#include "playback/timeline.h"

#include <QtGlobal>

#include <vector>

namespace chant {

// The frequency of MIDI key `key` (A4 = key 69 = 440 Hz).
double frequencyOfKey(int key);

class ToneSynthesis {
public:
    static constexpr int kAttackMs = 25;
    static constexpr int kReleaseMs = 60;

    ToneSynthesis(Timeline timeline, int sampleRate);

    int sampleRate() const { return rate_; }
    const Timeline& timeline() const { return timeline_; }
    // Samples from the start to the end of the last release.
    qint64 totalFrames() const { return total_; }
    // Frames made so far.
    qint64 position() const { return position_; }
    bool atEnd() const { return position_ >= total_; }

    // Makes the next `frames` mono samples (-1..1) into `out`; past the end they are
    // silence. Returns the number made before the end.
    qint64 render(float* out, qint64 frames);
    // The same as signed 16-bit samples.
    qint64 render(qint16* out, qint64 frames);

private:
    struct Voice {
        qint64 start;  // frames
        qint64 end;    // when its release begins
        double frequency;  // 0: a tick
    };
    double sampleOf(const Voice& voice, qint64 frame) const;

    Timeline timeline_;
    int rate_;
    std::vector<Voice> voices_;
    size_t firstActive_ = 0;  // voices before it are over
    qint64 position_ = 0;
    qint64 total_ = 0;
    std::vector<float> scratch_;
};

}  // namespace chant

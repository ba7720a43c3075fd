// Chants as a Standard MIDI File, format 1: a first track with the tempo and the name of
// the file's content, then one track a chant, each with the chant's full name, its notes
// on channel 1 (a church organ's sound), and its syllables as lyric events at their first
// notes. The pitches and durations are those the program plays (playback/timeline.h), at
// kTicksPerBeat ticks a quarter note.
//
// What MIDI cannot hold is counted in the warnings: notes without a letter, which are rests
// of their length (the program plays a tick there).
#pragma once

#include "model/records.h"
#include "playback/playback_settings.h"

#include <QByteArray>
#include <QStringList>

#include <vector>

namespace chant {

struct MidiChant {
    int number = 0;  // the chant's number in its collection, for the warnings
    const Chant* chant = nullptr;
};

struct MidiExport {
    QByteArray bytes;
    QStringList warnings;
};

// The General MIDI program of the tracks (Church Organ).
inline constexpr int kMidiProgram = 19;

MidiExport exportMidi(const std::vector<MidiChant>& chants, const QString& title,
                      const PlaybackSettings& settings);

}  // namespace chant

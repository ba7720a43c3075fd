// How a chant is played: its tempo, its transposition and whether b and i are sung flat.
// The playback toolbar sets them (and remembers them); the MIDI files are written with
// them too.
#pragma once

namespace chant {

struct PlaybackSettings {
    // Normal notes (beats) a minute.
    int tempo = 100;
    // Semitones up (down when negative) from the letters' own pitches.
    int transpose = 0;
    // Every b and i of the chant sung as B flat.
    bool flatB = false;

    static constexpr int kMinTempo = 30;
    static constexpr int kMaxTempo = 300;
    static constexpr int kDefaultTempo = 100;
    static constexpr int kMaxTranspose = 12;  // either way

    // The settings with every value brought into its range.
    PlaybackSettings bounded() const;

    bool operator==(const PlaybackSettings&) const = default;
};

}  // namespace chant

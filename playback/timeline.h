// A chant as it is sung, as plain data: every note with its start and duration, the
// breaths, and when each syllable begins. Sound and MIDI files are made from it.
//
// Time is counted in ticks, kTicksPerBeat to a beat; a Normal note lasts a beat, a Long
// note two, a Short note half of one (see noteTicks for the marks that change a note's
// length). A lettered note sounds at its letter's pitch (a = the A below middle C, MIDI
// key 57, 220 Hz; model/pitch_letters.h); a note without a letter keeps its time and
// sounds as a soft tick, so that the gap is heard. A phrase mark takes a short breath
// before its syllable, a verse start a longer one.
#pragma once

#include "model/records.h"
#include "playback/playback_settings.h"

#include <QString>

#include <optional>
#include <vector>

namespace chant {

inline constexpr int kTicksPerBeat = 480;
// The MIDI key of the letter a (A3, 220 Hz).
inline constexpr int kKeyOfLetterA = 57;
// The breaths, in ticks.
inline constexpr int kPhraseBreathTicks = kTicksPerBeat / 2;
inline constexpr int kVerseBreathTicks = kTicksPerBeat;

struct SungNote {
    int syllable = 0;  // numbers in the chant, from 1
    int neume = 0;
    int note = 0;
    qint64 start = 0;     // ticks from the first note played
    qint64 duration = 0;  // ticks
    // The MIDI key (0..127) it sounds at; nothing for a note without a letter (a tick).
    std::optional<int> key;
};

struct Breath {
    int beforeSyllable = 0;  // the syllable it comes before
    qint64 start = 0;
    qint64 duration = 0;
    bool verseEnd = false;  // the longer breath at a verse's end
};

struct SungSyllable {
    int syllable = 0;
    qint64 start = 0;  // when its first note begins (or where it stands, without notes)
    QString text;
};

struct Timeline {
    std::vector<SungNote> notes;
    std::vector<Breath> breaths;
    std::vector<SungSyllable> syllables;  // every syllable played, in order
    qint64 length = 0;                    // ticks to the end of the last note
    int tempo = PlaybackSettings::kDefaultTempo;  // beats a minute

    // Seconds from the start to tick `ticks` at the timeline's tempo.
    double secondsAt(qint64 ticks) const;
    // The syllable being sung at tick `ticks` (the last one begun); 0 before the first.
    int syllableAt(qint64 ticks) const;
};

// How long note `m` of `neume` lasts, in ticks: its length (Normal a beat, Long two, Short
// half; a length without a name counts as Normal); an episema (the plain detail ep, or
// the per-note mark) lengthens a note that is not Long by half; the liquescent note (the
// neume's last, when it is liquescent) lasts half as long.
qint64 noteTicks(const Neume& neume, int m);

// The MIDI key of a mark with `settings`' transposition and flat b, or nothing when the
// mark names no pitch. Kept inside 0..127.
std::optional<int> keyOfMark(qint16 mark, const PlaybackSettings& settings);

// The timeline of `chant` from syllable `fromSyllable` (1: the whole chant) to its end.
// The note sung before a quilisma (the note before the neume's last rise, else its first)
// is lengthened by a quarter.
Timeline buildTimeline(const Chant& chant, const PlaybackSettings& settings,
                       int fromSyllable = 1);

}  // namespace chant

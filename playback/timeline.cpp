/*
 * Turns a chant's notes into a playback timeline counted in ticks. Each note gets a duration from
 * its length, episema, liquescence and any quilisma after it, and a MIDI key from its mark and the
 * settings; breaths are inserted where phrases and verses begin. buildTimeline works in two
 * passes: durations first, because a quilisma changes the note before it, then start times.
 * Timeline also maps ticks back to seconds and to the syllable being sung.
 */
#include "playback/timeline.h"

#include "details/details_form.h"
#include "model/pitch_letters.h"

#include <algorithm>

namespace chant {

namespace {

bool rises(RelPos relPos) {
    return relPos == RelPos::Up || relPos == RelPos::SameOrUp || relPos == RelPos::LeapUp ||
           relPos == RelPos::HalfUp;
}

// The note of a quilisma neume that is the quilisma: the note before its last rise, else
// its first. 0 for a neume without a quilisma or without notes.
int quilismaNote(const Neume& neume) {
    if (!neume.quilisma || neume.noteCount() == 0)
        return 0;
    // Scanning from the last note down, the first rising note found is the last rise, and the
    // quilisma is the note before it. For example, with notes 2..4 moving Up, Down, Up, note 3 is
    // the quilisma.
    for (int m = neume.noteCount(); m >= 2; --m)
        if (rises(neume.note(m).relPos))
            return m - 1;
    return 1;
}

bool hasEpisema(const Neume& neume, int m) {
    // A detail code applies to the whole neume, and only code 3 counts. A note string carries one
    // mark per note, and only the first kColumns notes are looked up.
    if (holdsDetailCode(neume.detailKind))
        return !neume.details.isText() && neume.details.toInt() == 3;
    if (neume.detailKind == DetailKind::NoteString && m <= DetailsForm::kColumns)
        return marksFromDetailString(neume.details.toText())[static_cast<size_t>(m)] ==
               NoteMark::Epi;
    return false;
}

}  // namespace

PlaybackSettings PlaybackSettings::bounded() const {
    PlaybackSettings s = *this;
    s.tempo = std::clamp(tempo, kMinTempo, kMaxTempo);
    s.transpose = std::clamp(transpose, -kMaxTranspose, kMaxTranspose);
    return s;
}

double Timeline::secondsAt(qint64 ticks) const {
    // A beat is kTicksPerBeat ticks and lasts 60 / tempo seconds.
    return static_cast<double>(ticks) * 60.0 / (static_cast<double>(tempo) * kTicksPerBeat);
}

int Timeline::syllableAt(qint64 ticks) const {
    // The last syllable begun; of syllables that begin together (those without notes) the
    // last of them.
    const auto after = std::upper_bound(
        syllables.begin(), syllables.end(), ticks,
        [](qint64 t, const SungSyllable& s) { return t < s.start; });
    return after == syllables.begin() ? 0 : std::prev(after)->syllable;
}

qint64 noteTicks(const Neume& neume, int m) {
    const Note& note = neume.note(m);
    qint64 ticks = kTicksPerBeat;
    // With a beat of B ticks, a long note lasts 2B, a normal note B and a short note B/2. An
    // episema adds half to a normal or short note (a short note becomes 3B/4) but nothing to a
    // long one. The last note of a liquescent neume is then halved.
    if (note.length == NoteLength::Long)
        ticks = 2 * kTicksPerBeat;
    else if (note.length == NoteLength::Short)
        ticks = kTicksPerBeat / 2;
    if (note.length != NoteLength::Long && hasEpisema(neume, m))
        ticks += ticks / 2;
    if (neume.liquescent && m == neume.noteCount())
        ticks /= 2;
    return ticks;
}

std::optional<int> keyOfMark(qint16 mark, const PlaybackSettings& settings) {
    const std::optional<int> step = pitchStep(mark);
    if (!step)
        return std::nullopt;
    int key = kKeyOfLetterA + *semitonesAboveLowest(*step) + settings.transpose;
    if (settings.flatB && letterAtStep(*step)->pitchName == 'b')
        --key;
    return std::clamp(key, 0, 127);
}

Timeline buildTimeline(const Chant& chant, const PlaybackSettings& given, int fromSyllable) {
    const PlaybackSettings settings = given.bounded();
    Timeline t;
    t.tempo = settings.tempo;
    // Syllables before fromSyllable are skipped entirely, so the timeline starts at tick 0 with
    // syllable `first`.
    const int first = std::max(1, fromSyllable);

    // The notes with their durations first: a quilisma lengthens the note before it,
    // which may stand in the neume or syllable before.
    std::vector<SungNote> pending;
    for (int s = first; s <= chant.syllableCount(); ++s) {
        const Syllable& syllable = chant.syllable(s);
        for (int n = 1; n <= syllable.neumeCount(); ++n) {
            const Neume& neume = syllable.neume(n);
            const int quilisma = quilismaNote(neume);
            for (int m = 1; m <= neume.noteCount(); ++m) {
                // The lengthened note may belong to an earlier neume or syllable. A quilisma on
                // the very first note played has no note before it and lengthens nothing. Adding a
                // quarter turns a duration of 400 into 500.
                if (m == quilisma && !pending.empty()) {
                    qint64& before = pending.back().duration;
                    before += before / 4;
                }
                SungNote note;
                note.syllable = s;
                note.neume = n;
                note.note = m;
                note.duration = noteTicks(neume, m);
                note.key = keyOfMark(neume.note(m).mark, settings);
                pending.push_back(note);
            }
        }
    }

    // Then the starts, with the breaths where a phrase or a verse begins.
    qint64 now = 0;
    size_t next = 0;
    bool sungBefore = false;
    for (int s = first; s <= chant.syllableCount(); ++s) {
        const Syllable& syllable = chant.syllable(s);
        // No breath comes before the first sung note, and syllables without notes do not set
        // sungBefore. A syllable that begins both a verse and a phrase gets the verse breath.
        if (sungBefore && (syllable.verse || syllable.phrase)) {
            Breath breath;
            breath.beforeSyllable = s;
            breath.start = now;
            breath.verseEnd = syllable.verse;
            breath.duration = syllable.verse ? kVerseBreathTicks : kPhraseBreathTicks;
            now += breath.duration;
            t.breaths.push_back(breath);
        }
        // A syllable without notes starts at the same tick as whatever follows it.
        t.syllables.push_back({s, now, syllable.text});
        // pending holds the notes in syllable order, so each syllable takes the next run of
        // entries that carry its number.
        while (next < pending.size() && pending[next].syllable == s) {
            SungNote note = pending[next];
            note.start = now;
            now += note.duration;
            t.notes.push_back(note);
            sungBefore = true;
            ++next;
        }
    }
    // A breath after the last note is no breath.
    const qint64 end = t.notes.empty() ? 0 : t.notes.back().start + t.notes.back().duration;
    // Breaths at or after the end come only from trailing syllables without notes. They are
    // dropped so that the timeline's length stops at the last note.
    while (!t.breaths.empty() && t.breaths.back().start >= end)
        t.breaths.pop_back();
    t.length = end;
    return t;
}

}  // namespace chant

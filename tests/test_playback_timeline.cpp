// The timeline of a chant as it is sung: pitches, starts, durations and breaths worked out
// from chants written as a transcriber reads them (tests/playback_fixtures.h), with no
// sound made.
#include "playback/timeline.h"
#include "playback_fixtures.h"

#include <QtTest>

namespace test_playback_timeline {

using namespace chant;
using namespace chanttest;

namespace {

// The timeline in one line: each note "KEY@START+DURATION" ("tick" for a note without a
// letter), each breath ",@START+DURATION" (a phrase's) or ";@START+DURATION" (a verse's
// end), in the order of time.
QString written(const Timeline& t) {
    // Breaths and notes are each in time order, so one pass interleaves them; b indexes the next
    // breath not yet written.
    QStringList parts;
    size_t b = 0;
    for (const SungNote& note : t.notes) {
        // The <= writes a breath before the note that follows it: a breath starting at 480 comes
        // before the note at 720.
        while (b < t.breaths.size() && t.breaths[b].start <= note.start) {
            const Breath& breath = t.breaths[b++];
            parts << QStringLiteral("%1@%2+%3")
                         .arg(breath.verseEnd ? QStringLiteral(";") : QStringLiteral(","))
                         .arg(breath.start)
                         .arg(breath.duration);
        }
        parts << QStringLiteral("%1@%2+%3")
                     .arg(note.key ? QString::number(*note.key) : QStringLiteral("tick"))
                     .arg(note.start)
                     .arg(note.duration);
    }
    // Breaths left after the last note are written as a sentence that no expected string holds, so
    // the test fails if one appears.
    for (; b < t.breaths.size(); ++b)
        parts << QStringLiteral("breath after the last note");
    return parts.join(QLatin1Char(' '));
}

// Each syllable is written as NUMBER@START, and the expected rows number the syllables from 1.
QString syllablesOf(const Timeline& t) {
    QStringList parts;
    for (const SungSyllable& s : t.syllables)
        parts << QStringLiteral("%1@%2").arg(s.syllable).arg(s.start);
    return parts.join(QLatin1Char(' '));
}

}  // namespace

class TestPlaybackTimeline : public QObject {
    Q_OBJECT
private slots:
    void timeline_data();
    void timeline();
    void followsTheTime();
    void seconds();
};

// The columns are the chant as written, the syllable to start from (counted from 1), a
// transposition in semitones, whether b and i are flattened, the expected notes and the syllables'
// starts. Note lengths follow the first row: Long 960, Normal 480 and Short 240 ticks.
void TestPlaybackTimeline::timeline_data() {
    QTest::addColumn<QString>("chant");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("transpose");
    QTest::addColumn<bool>("flatB");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("syllables");

    // a = A3 (MIDI 57); a beat is 480 ticks.
    QTest::newRow("Normal a beat, Long two, Short half")
        << "Ky(a_ b c.)" << 1 << 0 << false << "57@0+960 59@960+480 60@1440+240" << "1@0";
    // Keys are 57 plus the semitones above a: h is 12 above (69) and p is 24 above (81).
    QTest::newRow("a, h and p: two octaves")
        << "Al(a h p)" << 1 << 0 << false << "57@0+480 69@480+480 81@960+480" << "1@0";
    QTest::newRow("half steps b-c and e-f")
        << "ve(b c e f)" << 1 << 0 << false << "59@0+480 60@480+480 64@960+480 65@1440+480"
        << "1@0";
    QTest::newRow("a note without a letter keeps its time as a tick")
        << "ri(d ? f)" << 1 << 0 << false << "62@0+480 tick@480+480 65@960+480" << "1@0";
    QTest::newRow("breath before a phrase mark")
        << "Ky(f) |ri(g)" << 1 << 0 << false << "65@0+480 ,@480+240 67@720+480" << "1@0 2@720";
    QTest::newRow("longer breath at a verse's end")
        << "Ky(f) ||ri(g)" << 1 << 0 << false << "65@0+480 ;@480+480 67@960+480"
        << "1@0 2@960";
    // Marks before the first syllable have nothing before them to breathe after.
    QTest::newRow("the first syllable's marks take no breath")
        << "||Ky(f) ri(g)" << 1 << 0 << false << "65@0+480 67@480+480" << "1@0 2@480";
    // Liquescence halves a note (480 to 240), and a liquescent Long becomes 480. An episema adds
    // half (480 to 720) but leaves a Long at 960.
    QTest::newRow("liquescent note half as long")
        << "e(f g~)" << 1 << 0 << false << "65@0+480 67@480+240" << "1@0";
    QTest::newRow("liquescent Long note")
        << "e(f g_~)" << 1 << 0 << false << "65@0+480 67@480+480" << "1@0";
    QTest::newRow("episema on every note lengthens each by half")
        << "e(f g!)" << 1 << 0 << false << "65@0+720 67@720+720" << "1@0";
    QTest::newRow("episema of a Long note adds nothing")
        << "e(f_ g_!)" << 1 << 0 << false << "65@0+960 67@960+960" << "1@0";
    // "!2" puts the episema on the second note only, so g grows to 720 and a then starts at 1200.
    QTest::newRow("episema of one note")
        << "e(f g a!2)" << 1 << 0 << false << "65@0+480 67@480+720 57@1200+480" << "1@0";
    // A quilisma lengthens the note before it by a quarter, 480 to 600, even across the neume
    // break "/". When that note is the chant's first, as in the row after the next, it keeps 480.
    QTest::newRow("quilisma pes: the note of the neume before lengthened")
        << "lu(d / e f*)" << 1 << 0 << false << "62@0+600 64@600+480 65@1080+480" << "1@0";
    QTest::newRow("quilisma scandicus: the first note lengthened")
        << "lu(d e f*)" << 1 << 0 << false << "62@0+600 64@600+480 65@1080+480" << "1@0";
    QTest::newRow("quilisma on a chant's first note")
        << "lu(e f*)" << 1 << 0 << false << "64@0+480 65@480+480" << "1@0";
    // Starting at syllable 2 drops the breath before it and restarts the clock at 0.
    QTest::newRow("from the selected syllable, without its breath")
        << "Ky(f) |ri(g) e(a)" << 2 << 0 << false << "67@0+480 57@480+480" << "2@0 3@480";
    // flatB lowers b and i by a semitone: 59 becomes 58 and 71 becomes 70.
    QTest::newRow("b and i flat")
        << "vo(b i h k)" << 1 << 0 << true << "58@0+480 70@480+480 69@960+480 72@1440+480"
        << "1@0";
    QTest::newRow("transposed up a tone")
        << "Ky(a h)" << 1 << 2 << false << "59@0+480 71@480+480" << "1@0";
    // A transposition beyond an octave is held to one: -20 gives 57-12=45, not 37.
    QTest::newRow("transposition kept within an octave")
        << "Ky(a)" << 1 << -20 << false << "45@0+480" << "1@0";
    QTest::newRow("syllables without notes begin where the next does")
        << "Ky(f) ri() e(g)" << 1 << 0 << false << "65@0+480 67@480+480" << "1@0 2@480 3@480";
    // The breath before |ri still moves syllable 2 to 720, but no breath is listed and the notes
    // end at 480.
    QTest::newRow("no breath after the last note")
        << "Ky(f) |ri()" << 1 << 0 << false << "65@0+480" << "1@0 2@720";
    QTest::newRow("nothing to sing") << "Ky() ri()" << 1 << 0 << false << "" << "1@0 2@0";
}

void TestPlaybackTimeline::timeline() {
    QFETCH(QString, chant);
    QFETCH(int, from);
    QFETCH(int, transpose);
    QFETCH(bool, flatB);
    QFETCH(QString, expected);
    QFETCH(QString, syllables);
    PlaybackSettings settings;
    settings.transpose = transpose;
    settings.flatB = flatB;
    const Timeline t = buildTimeline(chantWritten(chant), settings, from);
    QCOMPARE(written(t), expected);
    QCOMPARE(syllablesOf(t), syllables);
    // The length is the end of the last note, so a closing breath or trailing empty syllables do
    // not lengthen it.
    const qint64 end = t.notes.empty() ? 0 : t.notes.back().start + t.notes.back().duration;
    QCOMPARE(t.length, end);
    // Each note begins where the one before (or the breath between) ended.
    qint64 now = 0;
    size_t b = 0;
    for (const SungNote& note : t.notes) {
        // A breath is taken only when it begins exactly where the previous note ended, so any gap
        // or overlap makes the next comparison fail.
        if (b < t.breaths.size() && t.breaths[b].start == now)
            now += t.breaths[b++].duration;
        QCOMPARE(note.start, now);
        now += note.duration;
    }
}

void TestPlaybackTimeline::followsTheTime() {
    // Syllable 2 has no notes: the time goes from syllable 1 straight to 3.
    const Timeline t = buildTimeline(chantWritten(QStringLiteral("Ky(f g) ri() |e(a)")),
                                     PlaybackSettings());
    // Before the start the answer is 0. Ky's notes fill ticks 0 to 959, the empty syllable 2 sits
    // at 960 where the breath before e begins, and e starts at 1200. Past the end, the last
    // syllable is kept.
    QCOMPARE(t.syllableAt(-1), 0);
    QCOMPARE(t.syllableAt(0), 1);
    QCOMPARE(t.syllableAt(959), 1);
    QCOMPARE(t.syllableAt(960), 2);  // the breath, after syllable 2's place
    QCOMPARE(t.syllableAt(1200), 3);
    QCOMPARE(t.syllableAt(100000), 3);
}

void TestPlaybackTimeline::seconds() {
    PlaybackSettings settings;
    settings.tempo = 120;
    Timeline t = buildTimeline(chantWritten(QStringLiteral("Ky(f g)")), settings);
    QCOMPARE(t.tempo, 120);
    // At 120 beats a minute and 480 ticks a beat, 480 ticks last 0.5 s, and the two notes' 960
    // ticks end at 1.0 s.
    QCOMPARE(t.secondsAt(480), 0.5);
    QCOMPARE(t.secondsAt(t.length), 1.0);
    settings.tempo = 1000;  // beyond the fastest
    t = buildTimeline(chantWritten(QStringLiteral("Ky(f)")), settings);
    // A tempo above the maximum is clamped in the timeline rather than refused.
    QCOMPARE(t.tempo, PlaybackSettings::kMaxTempo);
}

}  // namespace test_playback_timeline

// Only a core application is built; no sound or window is needed.
QTEST_GUILESS_MAIN(test_playback_timeline::TestPlaybackTimeline)
#include "test_playback_timeline.moc"

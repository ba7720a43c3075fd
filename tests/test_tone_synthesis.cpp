// The sound the program makes of a chant: each letter at its pitch (a = 220 Hz), a tick
// where a letter is missing, a note repeated heard twice, and nothing past the end.
#include "playback/tone_synthesis.h"
#include "playback_fixtures.h"

#include <QtTest>

#include <cmath>
#include <numbers>

namespace test_tone_synthesis {

using namespace chant;
using namespace chanttest;

namespace {

constexpr int kRate = 22050;

std::vector<float> rendered(const QString& chant, int tempo = 60) {
    PlaybackSettings settings;
    settings.tempo = tempo;
    ToneSynthesis synthesis(buildTimeline(chantWritten(chant), settings), kRate);
    std::vector<float> samples(static_cast<size_t>(synthesis.totalFrames()) + kRate / 10);
    // Made in blocks of uneven sizes, as an audio device asks for them.
    size_t at = 0;
    for (size_t block = 1; at < samples.size(); block = block * 3 % 4093 + 1) {
        const size_t n = std::min(block, samples.size() - at);
        synthesis.render(samples.data() + at, static_cast<qint64>(n));
        at += n;
    }
    return samples;
}

// The power of frequency `f` in samples [from, to) (Goertzel).
double power(const std::vector<float>& s, double from, double to, double f) {
    const double coefficient = 2 * std::cos(2 * std::numbers::pi * f / kRate);
    double previous = 0, beforePrevious = 0;
    for (size_t i = size_t(from * kRate); i < size_t(to * kRate) && i < s.size(); ++i) {
        const double now = s[i] + coefficient * previous - beforePrevious;
        beforePrevious = previous;
        previous = now;
    }
    return previous * previous + beforePrevious * beforePrevious -
           coefficient * previous * beforePrevious;
}

double peak(const std::vector<float>& s, double from, double to) {
    float most = 0;
    for (size_t i = size_t(from * kRate); i < size_t(to * kRate) && i < s.size(); ++i)
        most = std::max(most, std::abs(s[i]));
    return most;
}

}  // namespace

class TestToneSynthesis : public QObject {
    Q_OBJECT
private slots:
    void pitches_data();
    void pitches();
    void tickWhereTheLetterIsMissing();
    void repeatedNoteHeardTwice();
    void silenceAfterTheEnd();
};

void TestToneSynthesis::pitches_data() {
    QTest::addColumn<QString>("letter");
    QTest::addColumn<double>("hertz");
    QTest::newRow("a: the A below middle C") << "a" << 220.0;
    QTest::newRow("c: middle C") << "c" << 261.63;
    QTest::newRow("f") << "f" << 349.23;
    QTest::newRow("h: the A above") << "h" << 440.0;
    QTest::newRow("p: two octaves above a") << "p" << 880.0;
}

void TestToneSynthesis::pitches() {
    QFETCH(QString, letter);
    QFETCH(double, hertz);
    // One note of a second; its middle is measured.
    const std::vector<float> s = rendered(QStringLiteral("x(%1)").arg(letter));
    const double at = power(s, 0.1, 0.9, hertz);
    const double semitone = std::pow(2.0, 1.0 / 12);
    QVERIFY2(at > 50 * power(s, 0.1, 0.9, hertz * semitone), "a semitone higher is as strong");
    QVERIFY2(at > 50 * power(s, 0.1, 0.9, hertz / semitone), "a semitone lower is as strong");
    QVERIFY2(at > 10 * power(s, 0.1, 0.9, hertz / 2), "an octave lower is as strong");
    QVERIFY(peak(s, 0, 2) <= 1.0);
}

void TestToneSynthesis::tickWhereTheLetterIsMissing() {
    // d for a second, a note without a letter, then f: the tick is short and soft, and
    // the second between its end and f is silent.
    const std::vector<float> s = rendered(QStringLiteral("x(d ? f)"));
    const double tick = peak(s, 1.0, 1.05);
    QVERIFY(tick > 0.02);
    QVERIFY(tick < peak(s, 0.2, 0.8) / 2);
    QCOMPARE(peak(s, 1.1, 1.99), 0.0);
    QVERIFY(peak(s, 2.2, 2.8) > 0.1);
}

void TestToneSynthesis::repeatedNoteHeardTwice() {
    // f f: the first fades out before the second begins.
    const std::vector<float> s = rendered(QStringLiteral("x(f f)"));
    QVERIFY(peak(s, 0.998, 1.002) < 0.01);
    QVERIFY(peak(s, 0.4, 0.6) > 0.1);
    QVERIFY(peak(s, 1.4, 1.6) > 0.1);
}

void TestToneSynthesis::silenceAfterTheEnd() {
    PlaybackSettings settings;
    settings.tempo = 120;
    ToneSynthesis synthesis(buildTimeline(chantWritten(QStringLiteral("x(a b)")), settings),
                            kRate);
    // Two beats at 120 a minute.
    QCOMPARE(synthesis.totalFrames(), qint64(kRate));
    std::vector<float> all(static_cast<size_t>(kRate) + 1000);
    QCOMPARE(synthesis.render(all.data(), qint64(all.size())), qint64(kRate));
    QVERIFY(synthesis.atEnd());
    QCOMPARE(peak(all, 1.0, 1.04), 0.0);
}

}  // namespace test_tone_synthesis

QTEST_GUILESS_MAIN(test_tone_synthesis::TestToneSynthesis)
#include "test_tone_synthesis.moc"

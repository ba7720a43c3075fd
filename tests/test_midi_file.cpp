// MIDI files of chants, read back by a small reader of Standard MIDI Files: the header,
// the tempo, a track a chant, the notes at the pitches and times the program plays, the
// syllables as lyrics; and chant-tool export --midi as a user runs it.
#include "playback/midi_file.h"
#include "playback/timeline.h"
#include "playback_fixtures.h"
#include "support/support.h"
#include "support/tool_run.h"

#include "catalogue/catalogue_loader.h"
#include "files/chant_file.h"
#include "syntax/read_error.h"

#include <QTemporaryDir>
#include <QtTest>

#include <map>

namespace test_midi_file {

using namespace chant;
using namespace chanttest;

namespace {

// ---- A reader of Standard MIDI Files ----

struct MidiEvent {
    qint64 at = 0;         // ticks from the track's start
    quint8 status = 0;     // 0xFF for a meta event
    quint8 metaType = 0;
    // Only this one is set for a program change or channel pressure (0xC0, 0xD0). For those,
    // second stays 0, because readMidi reads a single data byte for them.
    int first = 0;         // a channel message's data bytes
    int second = 0;
    QByteArray data;       // a meta event's
};

// This is what readMidi made of a file. format stays -1 if the header could not be read. After an
// error, the tracks read before it are kept, so a caller checks error before trusting tracks.
struct MidiFile {
    int format = -1;
    int division = 0;
    std::vector<std::vector<MidiEvent>> tracks;
    QString error;  // "" when the whole file was read
};

// Reads big-endian integers, variable-length quantities and raw bytes from the front of an array.
// It holds that array by reference, so the array must outlive the reader.
class ByteReader {
public:
    explicit ByteReader(const QByteArray& bytes) : bytes_(bytes) {}
    bool atEnd() const { return at_ >= bytes_.size(); }
    qsizetype at() const { return at_; }
    // Takes n bytes as one big-endian number: 0x01 0xE0 with n = 2 gives 480. With fewer than n
    // bytes left it returns false, sets value to 0 and leaves the position where it was. More than
    // four bytes would not fit the quint32.
    bool take(int n, quint32& value) {
        value = 0;
        if (at_ + n > bytes_.size())
            return false;
        for (int i = 0; i < n; ++i)
            value = (value << 8) | quint8(bytes_[at_++]);
        return true;
    }
    // A variable-length quantity holds seven bits a byte, and a set high bit means more bytes
    // follow: 0x83 0x60 gives (3 << 7) | 0x60 = 480. Bytes already taken stay consumed when it
    // fails.
    bool variable(quint32& value) {
        value = 0;
        for (int i = 0; i < 4; ++i) {
            quint32 byte;
            if (!take(1, byte))
                return false;
            value = (value << 7) | (byte & 0x7F);
            if (!(byte & 0x80))
                return true;
        }
        return false;  // longer than four bytes
    }
    // mid stops at the array's end, yet the position still moves n forward. So a meta length
    // running past the data leaves at() beyond the track's end, and readMidi reports that the end
    // and the length differ.
    QByteArray bytes(quint32 n) {
        const QByteArray part = bytes_.mid(at_, n);
        at_ += n;
        return part;
    }
    // Compares the next four bytes with name and moves past them only on a match.
    bool tag(const char* name) {
        if (bytes_.mid(at_, 4) != QByteArray(name))
            return false;
        at_ += 4;
        return true;
    }

private:
    const QByteArray& bytes_;
    qsizetype at_ = 0;
};

// Reads the MThd chunk (length 6, then format, track count and division, two bytes each), then
// that many MTrk chunks. It stops at the first fault and puts its message in error.
MidiFile readMidi(const QByteArray& bytes) {
    MidiFile file;
    ByteReader r(bytes);
    quint32 length, format, count, division;
    if (!r.tag("MThd") || !r.take(4, length) || length != 6 || !r.take(2, format) ||
        !r.take(2, count) || !r.take(2, division)) {
        file.error = QStringLiteral("no MThd header");
        return file;
    }
    file.format = int(format);
    file.division = int(division);
    for (quint32 t = 0; t < count; ++t) {
        quint32 trackLength;
        if (!r.tag("MTrk") || !r.take(4, trackLength)) {
            file.error = QStringLiteral("track %1: no MTrk").arg(t);
            return file;
        }
        // This is where the track must stop: the position after its four-byte length, plus that
        // length.
        const qsizetype end = r.at() + trackLength;
        std::vector<MidiEvent> events;
        qint64 now = 0;
        // Running status: a data byte below 0x80 reuses the last status. So 0x90 0x3C 0x40
        // followed by 0x3E 0x40 reads as two note-ons. Meta events leave running status unchanged.
        quint8 running = 0;
        bool ended = false;
        // Reading stops at the end-of-track event or at the declared end, whichever comes first.
        // The check after the loop then requires the two to coincide.
        while (r.at() < end && !ended) {
            quint32 delta, byte;
            if (!r.variable(delta) || !r.take(1, byte)) {
                file.error = QStringLiteral("track %1: cut short").arg(t);
                return file;
            }
            now += delta;
            MidiEvent e;
            e.at = now;
            // 0xFF opens a meta event: a type byte, a variable-length size, then that many bytes
            // of data.
            if (byte == 0xFF) {
                quint32 type, size;
                if (!r.take(1, type) || !r.variable(size)) {
                    file.error = QStringLiteral("track %1: bad meta event").arg(t);
                    return file;
                }
                e.status = 0xFF;
                e.metaType = quint8(type);
                e.data = r.bytes(size);
                // Type 0x2F is end of track; reading the track stops after it.
                ended = type == 0x2F;
            } else {
                // Under running status, the byte just read is already the first data byte.
                quint32 first = byte, second = 0;
                if (byte & 0x80) {
                    running = quint8(byte);
                    if (!r.take(1, first)) {
                        file.error = QStringLiteral("track %1: cut short").arg(t);
                        return file;
                    }
                } else if (running == 0) {
                    file.error = QStringLiteral("track %1: data without a status").arg(t);
                    return file;
                }
                e.status = running;
                // Program change (0xC0) and channel pressure (0xD0) carry one data byte. Every
                // other status here is read with two.
                const quint8 kind = running & 0xF0;
                if (kind != 0xC0 && kind != 0xD0 && !r.take(1, second)) {
                    file.error = QStringLiteral("track %1: cut short").arg(t);
                    return file;
                }
                e.first = int(first);
                e.second = int(second);
            }
            events.push_back(e);
        }
        // A track is refused if its end event is missing, or if that event falls before or after
        // its declared length.
        if (!ended || r.at() != end) {
            file.error = QStringLiteral("track %1: its end and its length differ").arg(t);
            return file;
        }
        file.tracks.push_back(std::move(events));
    }
    // Trailing bytes set an error but leave the tracks already read in place.
    if (!r.atEnd())
        file.error = QStringLiteral("bytes after the last track");
    return file;
}

// A track's notes as the timeline test writes them ("KEY@START+DURATION"), from its note
// on and note off events.
QString notesOf(const std::vector<MidiEvent>& track) {
    QStringList parts;
    std::map<int, qint64> sounding;  // key -> start
    for (const MidiEvent& e : track) {
        const quint8 kind = e.status & 0xF0;
        // A note-on with velocity 0 counts as a note-off, as Standard MIDI Files allow. For
        // example, a note-on for 65 at 0 and its release at 480 give "65@0+480".
        if (kind == 0x90 && e.second > 0) {
            // Errors come back as the result text, so a QCOMPARE against the expected notes fails
            // and shows them.
            if (sounding.count(e.first))
                return QStringLiteral("key %1 struck twice").arg(e.first);
            sounding[e.first] = e.at;
        } else if (kind == 0x80 || (kind == 0x90 && e.second == 0)) {
            const auto on = sounding.find(e.first);
            if (on == sounding.end())
                return QStringLiteral("key %1 released unstruck").arg(e.first);
            parts << QStringLiteral("%1@%2+%3").arg(e.first).arg(on->second).arg(e.at - on->second);
            sounding.erase(on);
        }
    }
    // A key struck but never released by the track's end gives this message.
    if (!sounding.empty())
        return QStringLiteral("a key left sounding");
    return parts.join(QLatin1Char(' '));
}

// Joins, in track order, the data of every meta event of one type; 0x03 is a track name and 0x05 a
// lyric. withTimes adds each event's tick, as in "Ky@0".
QString metaOf(const std::vector<MidiEvent>& track, quint8 type, bool withTimes = true) {
    QStringList parts;
    for (const MidiEvent& e : track)
        if (e.status == 0xFF && e.metaType == type)
            parts << (withTimes ? QStringLiteral("%1@%2").arg(QString::fromUtf8(e.data)).arg(e.at)
                                : QString::fromUtf8(e.data));
    return parts.join(QLatin1Char(' '));
}

// Finds the first set-tempo event (0x51) with three data bytes and reads them as big-endian
// microseconds a beat. Returns 0 if there is none.
quint32 tempoOf(const std::vector<MidiEvent>& track) {
    for (const MidiEvent& e : track)
        if (e.status == 0xFF && e.metaType == 0x51 && e.data.size() == 3)
            return (quint32(quint8(e.data[0])) << 16) | (quint32(quint8(e.data[1])) << 8) |
                   quint8(e.data[2]);
    return 0;
}

// Returns the data byte of the first program change, or -1 when the track has none.
int programOf(const std::vector<MidiEvent>& track) {
    for (const MidiEvent& e : track)
        if ((e.status & 0xF0) == 0xC0)
            return e.first;
    return -1;
}

}  // namespace

// dir_ holds the tool's output files for the whole run. catalogue_ is read once in initTestCase
// and is needed to read and write chant files.
class TestMidiFile : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void chantsReadBack();
    void notesAsPlayed_data();
    void notesAsPlayed();
    void scholarsChantThroughTheTool();
    void toolWritesOneChant();
    void toolRefusals_data();
    void toolRefusals();

private:
    QTemporaryDir dir_;
    NeumeCatalogue catalogue_;
};

void TestMidiFile::initTestCase() {
    QVERIFY(dir_.isValid());
    ReadError error;
    QVERIFY2(readCatalogueFile(shippedCataloguePath(), catalogue_, &error),
             qPrintable(error.toString()));
}

void TestMidiFile::chantsReadBack() {
    const Chant kyrie = chantWritten(QStringLiteral("Ky(f g / h_) ri(? g) |e(f.)"), QStringLiteral("Ky"));
    Chant gloria = chantWritten(QStringLiteral("Glo(d) ri(e) a(d)"), QStringLiteral("Gl"));
    gloria.fullName = QStringLiteral("Gloria in excelsis Deo");
    PlaybackSettings settings;
    settings.tempo = 80;
    // The chants are passed with their numbers, plus the file's title, which names the first
    // track.
    const MidiExport midi = exportMidi({{1, &kyrie}, {2, &gloria}}, QStringLiteral("Ordinary"), settings);
    const MidiFile file = readMidi(midi.bytes);
    QVERIFY2(file.error.isEmpty(), qPrintable(file.error));
    QCOMPARE(file.format, 1);
    QCOMPARE(file.division, kTicksPerBeat);
    // One track for the name and tempo, then one track for each chant.
    QCOMPARE(file.tracks.size(), size_t(3));
    // The first track: the name and the tempo (80 beats a minute: 750,000 µs a beat).
    QCOMPARE(metaOf(file.tracks[0], 0x03, false), QStringLiteral("Ordinary"));
    QCOMPARE(tempoOf(file.tracks[0]), quint32(750000));
    QCOMPARE(notesOf(file.tracks[0]), QString());
    // A track a chant, named after it, on the organ, its syllables as lyrics.
    QCOMPARE(metaOf(file.tracks[1], 0x03, false), QStringLiteral("Chant Ky"));
    QCOMPARE(metaOf(file.tracks[2], 0x03, false), QStringLiteral("Gloria in excelsis Deo"));
    QCOMPARE(programOf(file.tracks[1]), kMidiProgram);
    // Traced: 69 ends at 1920, where "ri" begins. Its unlettered note is a rest, so 67 starts at
    // 2400. 67 ends at 2880, and 65 follows at 3120.
    QCOMPARE(notesOf(file.tracks[1]),
             QStringLiteral("65@0+480 67@480+480 69@960+960 67@2400+480 65@3120+240"));
    QCOMPARE(metaOf(file.tracks[1], 0x05), QStringLiteral("Ky@0 ri@1920 e@3120"));
    QCOMPARE(notesOf(file.tracks[2]), QStringLiteral("62@0+480 64@480+480 62@960+480"));
    QCOMPARE(metaOf(file.tracks[2], 0x05), QStringLiteral("Glo@0 ri@480 a@960"));
    // The end of each chant's track is the end of its last note.
    QCOMPARE(file.tracks[1].back().at, qint64(3360));
    // The rest where a letter is missing is told.
    QCOMPARE(midi.warnings, QStringList{QStringLiteral("chant 1 (Ky): 1 note without a letter is a rest")});
}

void TestMidiFile::notesAsPlayed_data() {
    QTest::addColumn<QString>("chant");
    QTest::addColumn<int>("transpose");
    QTest::addColumn<bool>("flatB");
    QTest::newRow("lengths and breaths") << "Ky(a_ b c.) |ri(d) ||e(f~ g!)" << 0 << false;
    QTest::newRow("quilisma and liquescence") << "lu(d / e f*) x(g h~)" << 0 << false;
    QTest::newRow("flat and transposed") << "vo(b i k / p)" << -3 << true;
}

void TestMidiFile::notesAsPlayed() {
    QFETCH(QString, chant);
    QFETCH(int, transpose);
    QFETCH(bool, flatB);
    const Chant c = chantWritten(chant);
    PlaybackSettings settings;
    settings.transpose = transpose;
    settings.flatB = flatB;
    // The expected notes come from the timeline built with the same settings, so the MIDI must
    // sound exactly the notes played, with transposition and flat B included.
    const Timeline played = buildTimeline(c, settings);
    QStringList expected;
    // Every key is dereferenced, so a row here must not hold an unlettered note.
    for (const SungNote& note : played.notes)
        expected << QStringLiteral("%1@%2+%3").arg(*note.key).arg(note.start).arg(note.duration);
    const MidiFile file = readMidi(exportMidi({{1, &c}}, c.fullName, settings).bytes);
    QVERIFY2(file.error.isEmpty(), qPrintable(file.error));
    // Track 0 carries the name and tempo; the chant is track 1.
    QCOMPARE(notesOf(file.tracks.at(1)), expected.join(QLatin1Char(' ')));
}

void TestMidiFile::scholarsChantThroughTheTool() {
    // The communion Factus est repente as a scholar transcribed it: read back, every note
    // of a letter sounds once, every syllable with a text is a lyric, and the rests of the
    // unlettered notes are counted on standard error.
    const QString source = dataPath(QStringLiteral("communion_factus_est.cht"));
    const QString out = dir_.filePath(QStringLiteral("factus.mid"));
    // Runs the tool as a user would. Its MIDI is then checked against timelines built from the
    // same file, read here.
    const ToolRun run = runTool({QStringLiteral("export"), source, QStringLiteral("--midi"), out});
    QCOMPARE(run.exitCode, 0);
    std::vector<Chant> chants;
    ReadError error;
    QVERIFY(readChantFile(source, catalogue_, 0, chants, {}, &error));
    const MidiFile file = readMidi(fileBytes(out));
    QVERIFY2(file.error.isEmpty(), qPrintable(file.error));
    // One track beyond the chants' tracks, for the name and tempo.
    QCOMPARE(file.tracks.size(), chants.size() + 1);
    // Microseconds a beat come from the default tempo: 60,000,000 / tempo, for example 750,000 at
    // 80.
    QCOMPARE(tempoOf(file.tracks[0]), quint32(60000000 / PlaybackSettings::kDefaultTempo));
    int unlettered = 0;
    for (size_t c = 0; c < chants.size(); ++c) {
        const Timeline played = buildTimeline(chants[c], PlaybackSettings());
        QStringList notes;
        QStringList lyrics;
        for (const SungNote& note : played.notes) {
            // Notes without a key are rests in the file, so they are only counted here.
            if (note.key)
                notes << QStringLiteral("%1@%2+%3").arg(*note.key).arg(note.start).arg(note.duration);
            else
                ++unlettered;
        }
        for (const SungSyllable& s : played.syllables)
            if (!s.text.trimmed().isEmpty())
                lyrics << s.text;
        // This keeps two empty lists from comparing equal and passing.
        QVERIFY(!notes.isEmpty());
        QCOMPARE(notesOf(file.tracks[c + 1]), notes.join(QLatin1Char(' ')));
        QCOMPARE(metaOf(file.tracks[c + 1], 0x05, false), lyrics.join(QLatin1Char(' ')));
    }
    // Standard error stays silent unless some note was a rest.
    if (unlettered == 0)
        QVERIFY(run.err.isEmpty());
    else
        QVERIFY2(run.errText().contains(QStringLiteral("without a letter")), run.err.constData());
}

void TestMidiFile::toolWritesOneChant() {
    std::vector<Chant> chants{chantWritten(QStringLiteral("Ky(f g)"), QStringLiteral("Ky")),
                              chantWritten(QStringLiteral("Glo(d e d)"), QStringLiteral("Gl"))};
    const QString source = dir_.filePath(QStringLiteral("two.cht"));
    QVERIFY(writeFile(source, serializeChants(chants, catalogue_)));
    const QString out = dir_.filePath(QStringLiteral("two.mid"));
    // --chant 2 picks the Gloria, the second chant in the file.
    const ToolRun run = runTool({QStringLiteral("export"), source, QStringLiteral("--midi"), out,
                                 QStringLiteral("--chant"), QStringLiteral("2")});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QByteArray());
    const MidiFile file = readMidi(fileBytes(out));
    QVERIFY2(file.error.isEmpty(), qPrintable(file.error));
    // Two tracks: the first track and the one chosen chant's track.
    QCOMPARE(file.tracks.size(), size_t(2));
    // With one chant chosen, the first track takes that chant's name.
    QCOMPARE(metaOf(file.tracks[0], 0x03, false), QStringLiteral("Chant Gl"));
    QCOMPARE(notesOf(file.tracks[1]), QStringLiteral("62@0+480 64@480+480 62@960+480"));
}

void TestMidiFile::toolRefusals_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    // OUT stands for the output path, which toolRefusals puts in. Every row here expects exit
    // status 2.
    QTest::newRow("two formats") << QStringList{"--midi", "OUT", "--mei", "x.mei"} << 2
                                 << "export takes one of --gabc, --mei, --volpiano, --cantus-csv and --midi";
    QTest::newRow("no file name") << QStringList{"--midi"} << 2 << "--midi";
    QTest::newRow("no such chant") << QStringList{"--midi", "OUT", "--chant", "9"} << 2 << "9";
}

void TestMidiFile::toolRefusals() {
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, message);
    const QString source = dir_.filePath(QStringLiteral("one.cht"));
    QVERIFY(writeFile(source, serializeChants({chantWritten(QStringLiteral("Ky(f)"))}, catalogue_)));
    const QString out = dir_.filePath(QStringLiteral("refused.mid"));
    // Puts the real output path wherever a row wrote OUT.
    args.replaceInStrings(QStringLiteral("OUT"), out);
    const ToolRun run = runTool(QStringList{QStringLiteral("export"), source} + args);
    QCOMPARE(run.exitCode, status);
    QVERIFY2(run.errText().contains(message), run.err.constData());
    // A refused export must leave no output file behind.
    QVERIFY(!QFileInfo::exists(out));
}

}  // namespace test_midi_file

QTEST_GUILESS_MAIN(test_midi_file::TestMidiFile)
#include "test_midi_file.moc"

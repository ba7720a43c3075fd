/*
 * Assembles a format-1 Standard MIDI File in memory: a header chunk, a tempo track, then one track
 * per chant built from that chant's playback timeline. TrackWriter takes events at absolute ticks
 * and turns them into deltas as they arrive, so events must come in nondecreasing tick order.
 * appendTo closes a track with End of Track and writes its chunk with the length in front. Notes
 * without a key produce no events and are counted into the warnings.
 */
#include "playback/midi_file.h"

#include "playback/timeline.h"

#include <QCoreApplication>

#include <algorithm>

namespace chant {

namespace {

struct MidiTexts {
    Q_DECLARE_TR_FUNCTIONS(chant::Midi)
};

// Writes the low `bytes` bytes of value, most significant first, which is how MIDI chunk fields
// are stored. For example, 6 in 4 bytes gives 00 00 00 06.
void appendBig(QByteArray& out, quint32 value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i)
        out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A variable-length quantity: seven bits a byte, the high bit set on all but the last.
void appendVariable(QByteArray& out, quint32 value) {
    // The seven-bit groups are gathered least significant first and then written in reverse. Five
    // bytes cover 32 bits. For example, 200 gathers 0x48 and then 0x81, and is written as 81 48.
    char bytes[5];
    int n = 0;
    bytes[n++] = static_cast<char>(value & 0x7F);
    while ((value >>= 7) != 0)
        bytes[n++] = static_cast<char>((value & 0x7F) | 0x80);
    while (n > 0)
        out.append(bytes[--n]);
}

// One track's events, each at its tick; written with the deltas between them.
class TrackWriter {
public:
    void meta(qint64 at, quint8 type, const QByteArray& data) {
        delta(at);
        events_.append('\xFF');
        events_.append(static_cast<char>(type));
        appendVariable(events_, static_cast<quint32>(data.size()));
        events_.append(data);
    }
    // When twoBytes is false, only one data byte follows the status, as in a program change.
    void channel(qint64 at, quint8 status, quint8 first, quint8 second, bool twoBytes = true) {
        delta(at);
        events_.append(static_cast<char>(status));
        events_.append(static_cast<char>(first));
        if (twoBytes)
            events_.append(static_cast<char>(second));
    }
    void appendTo(QByteArray& out, qint64 end) {
        meta(end, 0x2F, QByteArray());
        out.append("MTrk", 4);
        appendBig(out, static_cast<quint32>(events_.size()), 4);
        out.append(events_);
    }

private:
    // A tick earlier than the last event is written with delta 0 and leaves last_ where it is, so
    // such an event is pulled forward rather than producing a negative delta.
    void delta(qint64 at) {
        appendVariable(events_, static_cast<quint32>(std::max<qint64>(0, at - last_)));
        last_ = std::max(last_, at);
    }
    QByteArray events_;
    qint64 last_ = 0;
};

// A text of a meta event, in UTF-8, without line ends.
QByteArray metaText(const QString& text) {
    QString oneLine = text;
    oneLine.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return oneLine.toUtf8();
}

}  // namespace

MidiExport exportMidi(const std::vector<MidiChant>& chants, const QString& title,
                      const PlaybackSettings& given) {
    const PlaybackSettings settings = given.bounded();
    MidiExport result;
    QByteArray& out = result.bytes;
    out.append("MThd", 4);
    appendBig(out, 6, 4);
    appendBig(out, 1, 2);  // format 1
    // The track count is the tempo track plus one track per chant.
    appendBig(out, static_cast<quint32>(chants.size() + 1), 2);
    appendBig(out, kTicksPerBeat, 2);

    {
        TrackWriter tempo;
        tempo.meta(0, 0x03, metaText(title));
        // Set Tempo holds microseconds per quarter note; at tempo 100 this is 600000. bounded()
        // keeps the tempo within 30..300, so the division never sees zero.
        const quint32 microseconds = static_cast<quint32>(60000000 / settings.tempo);
        QByteArray data;
        appendBig(data, microseconds, 3);
        tempo.meta(0, 0x51, data);
        tempo.appendTo(out, 0);
    }

    for (const MidiChant& entry : chants) {
        const Chant& chant = *entry.chant;
        const Timeline timeline = buildTimeline(chant, settings);
        TrackWriter track;
        track.meta(0, 0x03, metaText(chant.fullName));
        track.channel(0, 0xC0, kMidiProgram, 0, false);
        size_t nextSyllable = 0;
        int unlettered = 0;
        // timeline.syllables is in syllable order, so one index advances through it alongside the
        // notes, and each lyric is placed just before the first note at or after its syllable.
        for (const SungNote& note : timeline.notes) {
            // The syllables up to this note's, each at its first note.
            while (nextSyllable < timeline.syllables.size() &&
                   timeline.syllables[nextSyllable].syllable <= note.syllable) {
                const SungSyllable& s = timeline.syllables[nextSyllable++];
                if (!s.text.trimmed().isEmpty())
                    track.meta(s.start, 0x05, metaText(s.text));
            }
            // A note without a key still takes its time in the timeline, because the next note
            // keeps its own start, so a silent gap is left.
            if (!note.key) {
                ++unlettered;
                continue;
            }
            const quint8 key = static_cast<quint8>(*note.key);
            track.channel(note.start, 0x90, key, 80);
            track.channel(note.start + note.duration, 0x80, key, 0);
        }
        // Syllables numbered after the last note's syllable still get their lyric events here.
        while (nextSyllable < timeline.syllables.size()) {
            const SungSyllable& s = timeline.syllables[nextSyllable++];
            if (!s.text.trimmed().isEmpty())
                track.meta(s.start, 0x05, metaText(s.text));
        }
        // End of Track is placed at the timeline's length, which is the end of the last note.
        track.appendTo(out, timeline.length);
        const QString name = chant.shortName.isEmpty() ? QString::number(entry.number)
                                                       : chant.shortName;
        if (unlettered == 1)
            result.warnings << MidiTexts::tr("chant %1 (%2): 1 note without a letter is a rest")
                                   .arg(entry.number)
                                   .arg(name);
        else if (unlettered > 1)
            result.warnings << MidiTexts::tr("chant %1 (%2): %3 notes without a letter are rests")
                                   .arg(entry.number)
                                   .arg(name)
                                   .arg(unlettered);
    }
    return result;
}

}  // namespace chant

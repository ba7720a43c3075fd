/*
 * Turns Volpiano text into chants. importVolpiano checks the size, splits the data at newlines and
 * checks every byte of a line before a LineReader reads that line into one chant appended to the
 * result. LineReader walks its line once: runs of dashes become neume and syllable breaks, digits
 * become phrase and verse marks, and note characters become lettered notes whose relative
 * positions follow the previous lettered note. Each reader counts what it passes over or cannot
 * letter, and adds its warnings after the line. Any failure empties the result, so either every
 * line is read or none.
 */
#include "interchange/volpiano_reader.h"

#include "interchange/volpiano_writer.h"
#include "model/pitch_letters.h"

#include <QCoreApplication>

#include <optional>

namespace chant {

namespace {

struct VolpianoReaderTexts {
    Q_DECLARE_TR_FUNCTIONS(chant::VolpianoReader)
};

// These are the characters a line may hold besides spaces: digits 1 to 7 and 9, the dash, a to s
// in either case, and w to z; any other byte makes importVolpiano fail with its column.
bool isVolpianoChar(char c) {
    return (c >= '1' && c <= '7') || c == '9' || c == '-' || (c >= 'a' && c <= 's') ||
           (c >= 'A' && c <= 'S') || (c >= 'w' && c <= 'z');
}

bool isVolpianoSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The letter of a Volpiano note character (either case), or nothing for one outside a..p.
std::optional<char> letterOf(char c) {
    if (c >= 'A' && c <= 'S')
        c = static_cast<char>(c - 'A' + 'a');
    // Volpiano's i is not in volpianoPitches, so it is mapped straight to our letter i, the same
    // letter that Volpiano's j gives.
    if (c == 'i')
        return 'i';
    const auto& pitches = volpianoPitches();
    // The position in volpianoPitches is the step: 'j' sits at step 8 and gives the letter at step
    // 8, while q, r and s are not there and give nothing.
    for (size_t step = 0; step < pitches.size(); ++step)
        if (pitches[step] == c)
            return letterAtStep(static_cast<int>(step))->letter;
    return std::nullopt;
}

// 9 and q to s are notes too, though letterOf gives them no letter.
bool isNote(char c) {
    return c == '9' || (c >= 'a' && c <= 's') || (c >= 'A' && c <= 'S');
}

// One line read into a chant.
class LineReader {
public:
    LineReader(VolpianoImport& result, int line) : result_(result), line_(line) {}

    void read(const QByteArray& text) {
        Chant chant;
        chant.fullName = chant.shortName =
            VolpianoReaderTexts::tr("Volpiano, line %1").arg(line_);
        qsizetype i = 0;
        const qsizetype n = text.size();
        // Dashes are only counted here; the next character that is not a space takes the count as
        // its gap, so spaces inside a run of dashes do not split it.
        int dashes = 0;
        bool phraseNext = true;
        bool verseNext = true;
        Syllable* syllable = nullptr;
        Neume* neume = nullptr;
        // This is the step of the last lettered note in the line, kept across neume and syllable
        // breaks. A note without a letter resets it, so the next lettered note is Unknown.
        std::optional<int> previousStep;
        // A new syllable takes the pending phrase and verse marks and clears them, and it drops
        // the current neume so the next note opens one. At kMaxCount syllables it sets cut_
        // instead, which ends the loop and leads to a warning.
        auto newSyllable = [&] {
            if (chant.syllables.size() >= static_cast<size_t>(kMaxCount)) {
                cut_ = true;
                return false;
            }
            chant.syllables.emplace_back();
            syllable = &chant.syllables.back();
            syllable->phrase = phraseNext;
            syllable->verse = verseNext;
            phraseNext = verseNext = false;
            neume = nullptr;
            return true;
        };
        while (i < n && !cut_) {
            const char c = text.at(i);
            if (c == '-') {
                ++dashes;
                ++i;
                continue;
            }
            if (isVolpianoSpace(c)) {
                ++i;
                continue;
            }
            // Example: in "1---a-b--c", '1' takes gap 0, 'a' gap 3 (a new syllable, there being
            // none yet), 'b' gap 1 (a new neume in the same syllable) and 'c' gap 2 (a new
            // syllable).
            const int gap = dashes;
            dashes = 0;
            // Clefs are dropped, but they still take up the dashes before them.
            if (c == '1' || c == '2') {
                ++i;
                continue;
            }
            if (c == '3' || c == '5' || c == '7') {
                phraseNext = true;
                ++i;
                continue;
            }
            if (c == '4') {
                phraseNext = verseNext = true;
                ++i;
                continue;
            }
            // The opening 6, any dashes and a closing 6 are consumed together. Without a closing 6
            // only the first 6 is consumed, and the dashes after it are counted as usual.
            if (c == '6') {
                // 6------6: missing music, a syllable without notes.
                qsizetype end = i + 1;
                while (end < n && text.at(end) == '-')
                    ++end;
                if (end < n && text.at(end) == '6')
                    i = end + 1;
                else
                    ++i;
                // Clearing syllable after opening the empty one makes the next note open a new
                // syllable, even after a single dash.
                if (newSyllable())
                    syllable = nullptr;
                continue;
            }
            if (c >= 'w' && c <= 'z') {
                ++flats_;
                ++i;
                continue;
            }
            if (!isNote(c)) {
                ++i;
                continue;
            }
            // A note opens a syllable when there is none yet or at least two dashes came before
            // it, and it opens a neume when there is none or at least one dash came before it.
            if ((!syllable || gap >= 2) && !newSyllable())
                break;
            if (!neume || gap >= 1) {
                if (syllable->neumes.size() >= static_cast<size_t>(kMaxCount)) {
                    cut_ = true;
                    break;
                }
                syllable->neumes.emplace_back();
                neume = &syllable->neumes.back();
            }
            Note note;
            const std::optional<char> letter = letterOf(c);
            if (letter) {
                note.mark = *letter;
                // The step gives the relative position: in "ab" the b is Up, in "ba" Down, in "aa"
                // Same, and the first lettered note of a line is Unknown.
                const int step = *pitchStep(note.mark);
                note.relPos = !previousStep           ? RelPos::Unknown
                              : step > *previousStep  ? RelPos::Up
                              : step < *previousStep  ? RelPos::Down
                                                      : RelPos::Same;
                previousStep = step;
                if (c == 'i')
                    ++bFlats_;
            } else {
                ++outside_;
                previousStep.reset();
            }
            // A capital makes the whole neume liquescent, not just that note.
            if (c >= 'A' && c <= 'S')
                neume->liquescent = true;
            if (neume->notes.size() < static_cast<size_t>(kMaxCount))
                neume->notes.push_back(note);
            ++i;
        }
        warn();
        result_.chants.push_back(std::move(chant));
    }

private:
    // Each kind of warning is added once, with the line; singular and plural texts are separate
    // strings for translation.
    void warn() {
        if (cut_)
            result_.warnings.add(
                {VolpianoReaderTexts::tr("more than %1 syllables, or neumes in a syllable: the "
                                         "rest of the line is left out")
                     .arg(kMaxCount),
                 line_});
        if (bFlats_ > 0)
            result_.warnings.add(
                {bFlats_ == 1 ? VolpianoReaderTexts::tr("1 b flat (i) read as the letter i")
                              : VolpianoReaderTexts::tr("%1 b flats (i) read as the letter i")
                                    .arg(bFlats_),
                 line_});
        if (outside_ > 0)
            result_.warnings.add(
                {outside_ == 1
                     ? VolpianoReaderTexts::tr("1 note outside a to p read without a letter")
                     : VolpianoReaderTexts::tr("%1 notes outside a to p read without a letter")
                           .arg(outside_),
                 line_});
        if (flats_ > 0)
            result_.warnings.add(
                {flats_ == 1 ? VolpianoReaderTexts::tr("1 flat sign left out")
                             : VolpianoReaderTexts::tr("%1 flat signs left out").arg(flats_),
                 line_});
    }

    VolpianoImport& result_;
    int line_;
    int bFlats_ = 0;
    int outside_ = 0;
    int flats_ = 0;
    bool cut_ = false;
};

}  // namespace

// At least two bytes must follow the leading spaces: "1-" passes, while "1 -" and "1a" do not.
bool looksLikeVolpiano(const QByteArray& head) {
    // A clef and a dash: no GABC score (its header comes first) nor XML begins so.
    qsizetype i = 0;
    while (i < head.size() && isVolpianoSpace(head.at(i)))
        ++i;
    return i + 1 < head.size() && (head.at(i) == '1' || head.at(i) == '2') &&
           head.at(i + 1) == '-';
}

bool importVolpiano(const QByteArray& data, const QString& fileName, VolpianoImport& result,
                    ReadError* error) {
    // Clearing first keeps chants from an earlier call out of the result.
    result = VolpianoImport();
    auto fail = [&](int line, const QString& what) {
        result = VolpianoImport();
        if (error)
            *error = ReadError{fileName, line, what};
        return false;
    };
    // The limit is shown in megabytes by shifting it right 20 bits.
    if (data.size() > kMaxVolpianoBytes)
        return fail(0, VolpianoReaderTexts::tr("larger than %1 MB: no Volpiano")
                           .arg(kMaxVolpianoBytes >> 20));
    int line = 0;
    qsizetype start = 0;
    // Looping while start is at most the size also reads a last line without a newline. After a
    // trailing newline it reads one empty line, which is blank and skipped, though still counted.
    while (start <= data.size()) {
        qsizetype end = data.indexOf('\n', start);
        if (end < 0)
            end = data.size();
        ++line;
        const QByteArray text = data.mid(start, end - start);
        start = end + 1;
        bool blank = true;
        // The whole line is checked before any of it is read; the column reported is the byte
        // index plus one.
        for (qsizetype k = 0; k < text.size(); ++k) {
            const char c = text.at(k);
            if (isVolpianoSpace(c))
                continue;
            blank = false;
            if (!isVolpianoChar(c)) {
                // A printable ASCII byte is shown as itself, and any other byte as \x with two hex
                // digits.
                const QString shown = (c >= 0x21 && c < 0x7f)
                                          ? QString(QLatin1Char(c))
                                          : QStringLiteral("\\x%1").arg(uchar(c), 2, 16, QLatin1Char('0'));
                return fail(line, VolpianoReaderTexts::tr("column %1: \"%2\" is no Volpiano")
                                      .arg(k + 1)
                                      .arg(shown));
            }
        }
        if (blank)
            continue;
        // The count is checked before a line is read, so kMaxCount non-blank lines pass and one
        // more fails.
        if (result.chants.size() >= static_cast<size_t>(kMaxCount))
            return fail(line, VolpianoReaderTexts::tr("more than %1 lines of Volpiano").arg(kMaxCount));
        LineReader(result, line).read(text);
    }
    // Data that is empty or holds only blank lines fails.
    if (result.chants.empty())
        return fail(0, VolpianoReaderTexts::tr("no Volpiano in it"));
    return true;
}

}  // namespace chant

// The chant records: a chant is a sequence of syllables, a syllable a sequence of
// neumes, a neume a sequence of notes. All records are plain values: copying one copies
// everything it holds, so a neume copied from a catalogue template or a syllable copied
// from the blank syllable can be edited without touching its source.
//
// Elements are numbered from 1 everywhere in the program (syllable 1 is the first
// syllable). The containers below are 0-based std::vectors; the accessors `syllable(s)`,
// `neume(n)` and `note(m)` take the 1-based numbers and are the only way the rest of the
// program should index them.
#pragma once

#include "model/chant_properties.h"
#include "model/inline_vector.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace chant {

// Largest number of elements a sequence (syllables, neumes, notes, chants) may hold.
inline constexpr int kMaxCount = 32767;

// How a note's pitch moves from the note sung before it. The positions are numbered as
// relPosNames() lists their symbols (model/vocabularies.h), and the chant file writes the
// symbol. Another number (a GABC file's comment may keep one) is kept as it is and written
// back, as for DetailKind.
enum class RelPos : qint16 {
    NotInPattern = -1,  // a catalogue pattern character that stands for no position
    Unknown = 0,        // "?": anything
    Up = 1,             // "+"
    SameOrUp = 2,       // "?+"
    Same = 3,           // "="
    SameOrDown = 4,     // "?-"
    Down = 5,           // "-"
    LeapUp = 6,         // "++": up by a third or more
    LeapDown = 7,       // "--": down by a third or more
    HalfUp = 8,         // ".5+": a half step up (B-C, E-F)
    HalfDown = 9,       // ".5-": a half step down
};
// How long a note is, numbered as lengthNames() lists the words. Other numbers (a
// catalogue's detail pattern may give 3..9) are kept as for RelPos.
enum class NoteLength : qint16 {
    Normal = 0,
    Long = 1,
    Short = 2,
};

// The positions and lengths that have a name: RelPos::Unknown..HalfDown and
// NoteLength::Normal..Short, in the order of relPosNames() and lengthNames().
inline constexpr int kRelPosCount = 10;
inline constexpr int kNoteLengthCount = 3;

// The place of a position or length in its list (relPosNames(), lengthNames()), which
// tables kept in that order are indexed by; -1 for one without a name there
// (RelPos::NotInPattern, a number kept from a file).
constexpr int vocabularyIndex(RelPos relPos) {
    const int i = qint16(relPos);
    return i >= 0 && i < kRelPosCount ? i : -1;
}
constexpr int vocabularyIndex(NoteLength length) {
    const int i = qint16(length);
    return i >= 0 && i < kNoteLengthCount ? i : -1;
}
// The position or length at place i (0..count - 1) of its list.
constexpr RelPos relPosAt(int i) { return RelPos(i); }
constexpr NoteLength noteLengthAt(int i) { return NoteLength(i); }

// One note of a neume.
struct Note {
    RelPos relPos = RelPos::Unknown;
    NoteLength length = NoteLength::Normal;
    qint16 mark = 0;  // character code of the letter typed in note entry; 0: none

    bool operator==(const Note&) const = default;
};

// The `details` field of a neume: empty, a 16-bit integer (a detail code) or a text
// (a per-note detail string or free text). An empty value equals the integer 0.
class TaggedValue {
public:
    enum class Kind : quint8 { Empty, Integer, Text };

    TaggedValue() = default;
    static TaggedValue integer(qint16 value);
    static TaggedValue text(const QString& value);

    Kind kind() const { return kind_; }
    bool isEmpty() const { return kind_ == Kind::Empty; }
    bool isInteger() const { return kind_ == Kind::Integer; }
    bool isText() const { return kind_ == Kind::Text; }

    // The value as a detail code: the integer, 0 when empty. A text counts as 0 unless it
    // is a decimal number that fits in 16 bits.
    qint16 toInt() const;
    // The value as text: the text, an integer in decimal digits, "" when empty.
    QString toText() const;

    // Empty equals integer 0; otherwise values are equal when they are of the same kind
    // and hold the same integer or the same text (case and spaces counting).
    bool operator==(const TaggedValue& other) const;

private:
    Kind kind_ = Kind::Empty;
    qint16 number_ = 0;
    QString text_;
};

// What a neume's details field holds. The numbers are those the chant file stores. A file
// may hold another number: it is kept as it is and written back, and any number below
// Code counts as Code (see holdsDetailCode).
enum class DetailKind : qint16 {
    Code = 0,        // a detail code: 0 none, 1..4 a plain detail, 5.. a named detail
    NoteString = 1,  // a per-note detail string
    FreeText = 2,    // free text
};
// What a neume's intervals field holds; other numbers from a file are kept as for
// DetailKind.
enum class IntervalKind : qint16 {
    NoteString = 0,  // a per-note interval string
    FreeText = 2,    // free text
};

// Whether details of kind `kind` are read and written as a detail code.
constexpr bool holdsDetailCode(DetailKind kind) { return qint16(kind) <= qint16(DetailKind::Code); }

// The kinds as the numbers files store, and back. Every 16-bit number stands for a kind
// (a number without a name is kept), so the conversion from a file cannot fail.
constexpr DetailKind detailKindFromStored(qint16 number) { return DetailKind(number); }
constexpr IntervalKind intervalKindFromStored(qint16 number) { return IntervalKind(number); }
constexpr qint16 storedNumber(DetailKind kind) { return qint16(kind); }
constexpr qint16 storedNumber(IntervalKind kind) { return qint16(kind); }
// The same for a note's position and length, where a file stores a number (a GABC
// comment's "#n", a catalogue's detail pattern, the JSON dump).
constexpr RelPos relPosFromStored(qint16 number) { return RelPos(number); }
constexpr NoteLength noteLengthFromStored(qint16 number) { return NoteLength(number); }
constexpr qint16 storedNumber(RelPos relPos) { return qint16(relPos); }
constexpr qint16 storedNumber(NoteLength length) { return qint16(length); }

// A neume's notes: a vector that holds up to three notes inside itself (most neumes
// have no more), so that they take no allocation of their own.
using NoteList = InlineVector<Note, 3>;

// A rectangle on one page image of a chant's facsimile, in the image's pixels: where a
// syllable or a neume stands in the manuscript.
struct ImageZone {
    qint32 x = 0;
    qint32 y = 0;
    qint32 width = 0;
    qint32 height = 0;
    qint16 page = 0;  // 1-based number of the page in the chant's facsimile; 0: no zone

    bool isSet() const { return page > 0; }
    bool operator==(const ImageZone&) const = default;
};

// One page image of a chant's facsimile.
struct FacsimilePage {
    // Where the image is: an absolute path, or an http(s) URL (a IIIF image).
    QString image;
    // The page as the manuscript names it ("p. 123", "f. 12r"); may be empty.
    QString label;
    // The image's size in pixels, 0 while not known.
    qint32 width = 0;
    qint32 height = 0;

    bool operator==(const FacsimilePage&) const = default;
};

// The manuscript pages a chant was transcribed from. The zones that tie its syllables and
// neumes to places on them are held by the syllables and neumes themselves, so that they
// move with them when syllables or neumes are inserted, deleted or undone.
struct Facsimile {
    QString manifest;  // the IIIF manifest the pages came from; "" when none
    std::vector<FacsimilePage> pages;  // pages[0] is page 1

    bool isEmpty() const { return manifest.isEmpty() && pages.empty(); }
    bool operator==(const Facsimile&) const = default;
};

// One neume of a syllable. (The members are ordered largest first: a collection holds
// hundreds of thousands of neumes.)
struct Neume {
    TaggedValue details;      // see detailKind
    QString intervals;
    NoteList notes;           // notes[0] is note 1
    ImageZone zone;           // where the neume stands in the facsimile
    qint16 typeIndex = 0;     // catalogue type 1..neumeTypeCount; 0: no type
    DetailKind detailKind = DetailKind::Code;
    IntervalKind intervalKind = IntervalKind::NoteString;
    bool liquescent = false;
    bool quilisma = false;

    qint16 noteCount() const { return static_cast<qint16>(notes.size()); }
    Note& note(int m) { return notes[static_cast<size_t>(m - 1)]; }
    const Note& note(int m) const { return notes[static_cast<size_t>(m - 1)]; }
    bool hasNote(int m) const { return m >= 1 && m <= noteCount(); }

    bool operator==(const Neume&) const = default;
};

// One syllable of a chant.
struct Syllable {
    QString text;
    bool verse = false;   // begins a verse
    bool phrase = false;  // begins a phrase
    std::vector<Neume> neumes;  // neumes[0] is neume 1
    ImageZone zone;             // where the syllable stands in the facsimile

    qint16 neumeCount() const { return static_cast<qint16>(neumes.size()); }
    Neume& neume(int n) { return neumes[static_cast<size_t>(n - 1)]; }
    const Neume& neume(int n) const { return neumes[static_cast<size_t>(n - 1)]; }
    bool hasNeume(int n) const { return n >= 1 && n <= neumeCount(); }

    bool operator==(const Syllable&) const = default;
};

// Tells one chant from another for as long as the program runs, wherever the chant stands
// in the store: a window that shows a chant finds it again by its key after chants were
// added, deleted, undone or read. Every chant made gets a new key; a copy of a chant keeps
// the key of its original (the edit history restores a deleted chant with its key). The
// key is no part of what a chant holds: it takes no part in comparing chants.
class ChantKey {
public:
    ChantKey();
    quint64 value() const { return value_; }
    bool sameAs(const ChantKey& other) const { return value_ == other.value_; }
    bool operator==(const ChantKey&) const { return true; }

private:
    quint64 value_;
};

// One chant.
struct Chant {
    QString fullName;
    QString shortName;
    std::vector<Syllable> syllables;  // syllables[0] is syllable 1
    // The verse table built by note preparation: entry 0 is 0, entry v the running
    // total of syllables up to the end of verse v. Empty until prepared.
    std::vector<qint16> verseSyllableStarts;
    bool notesPrepared = false;
    Facsimile facsimile;
    ChantProperties properties;  // kept beside the chant file (properties/properties_file.h)
    ChantKey key;

    qint16 syllableCount() const { return static_cast<qint16>(syllables.size()); }
    Syllable& syllable(int s) { return syllables[static_cast<size_t>(s - 1)]; }
    const Syllable& syllable(int s) const { return syllables[static_cast<size_t>(s - 1)]; }
    bool hasSyllable(int s) const { return s >= 1 && s <= syllableCount(); }

    bool operator==(const Chant&) const = default;
};

// Every chant the user has loaded or made. currentChant is 1..chantCount(), or 0 when no
// chant is current.
struct ChantStore {
    std::vector<Chant> chants;  // chants[0] is chant 1
    qint16 currentChant = 0;

    qint16 chantCount() const { return static_cast<qint16>(chants.size()); }
    Chant& chant(int c) { return chants[static_cast<size_t>(c - 1)]; }
    const Chant& chant(int c) const { return chants[static_cast<size_t>(c - 1)]; }
    bool hasChant(int c) const { return c >= 1 && c <= chantCount(); }
    // The current chant, or nullptr when none is current.
    Chant* current() { return hasChant(currentChant) ? &chant(currentChant) : nullptr; }
    const Chant* current() const {
        return hasChant(currentChant) ? &chant(currentChant) : nullptr;
    }
    // The number of the chant whose key is `key`, or 0 when no chant has it any more.
    int indexOf(const ChantKey& key) const;

    bool operator==(const ChantStore&) const = default;
};

// The larger of two values; the first on a tie.
template <typename A, typename B>
constexpr auto maxOf(A a, B b) -> std::common_type_t<A, B> {
    return a >= b ? a : b;
}
// The smaller of two values; the first on a tie.
template <typename A, typename B>
constexpr auto minOf(A a, B b) -> std::common_type_t<A, B> {
    return a > b ? b : a;
}

}  // namespace chant

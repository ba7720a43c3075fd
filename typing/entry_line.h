// The entry line: one syllable typed as one line of text.
//
//   [|| or |] TEXT NEUME NEUME ...
//
// `||` begins a verse (and a phrase), `|` a phrase. TEXT is the syllable's text, in double
// quotes when it holds spaces or begins with `|` or `"` (inside quotes `\"` is a quote
// and `\\` a backslash; `""` is the empty text). Each NEUME is
//
//   NAME MARKS [: LETTERS]
//
// NAME is an NABC glyph of the NABC table ("vi", "pe", "cl-", "pesu2"...), a neume type's
// name, or the beginning of exactly one type's name (case does not matter). MARKS, in any
// order: `>` or `~` liquescent; `*` quilisma; a glyph modifier that the table gives a
// plain detail (`-`: ep); `.WORD` a detail: c, t, ep, long or one of the type's named
// details, by its name or the beginning of exactly one of them. LETTERS are one letter
// a..p per note (`j` or `?` for a note without a pitch); without them the neume has the
// notes of its type.
//
// This file only reads a line; typing/typed_syllable.h makes it a syllable of a chant.
#pragma once

#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

namespace chant {

struct NeumeCatalogue;
class NabcTable;

// One neume as the line names it.
struct TypedNeume {
    qint16 typeIndex = 0;
    bool liquescent = false;
    bool quilisma = false;
    qint16 detail = 0;  // detail code: 0 none, 1..4 c t ep long, 5.. named detail
    // The notes' marks ('a'..'p', 0 for `?`); nothing when the line gave no letters.
    std::optional<std::vector<qint16>> letters;

    bool operator==(const TypedNeume&) const = default;
};

// One syllable as the line gives it.
struct TypedSyllable {
    QString text;
    bool verse = false;   // `||`
    bool phrase = false;  // `||` or `|`
    std::vector<TypedNeume> neumes;

    bool operator==(const TypedSyllable&) const = default;
};

// Where a line went wrong: the characters [from, from + length) and why.
struct EntryLineError {
    int from = 0;
    int length = 0;
    QString message;
};

// Reads one line. Returns the syllable, or nothing with `error` set. A line of nothing but
// spaces is an error too ("Type a syllable: text, then its neumes").
std::optional<TypedSyllable> readEntryLine(QStringView line, const NeumeCatalogue& catalogue,
                                           const NabcTable& table, EntryLineError* error);

}  // namespace chant

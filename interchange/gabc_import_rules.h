// What a GABC import makes of a score on its own: the neume types from the NABC glyphs
// (or, without NABC, from the notes' shapes and contour), relative positions from
// successive pitches, lengths from the details. The export uses the same rules to find
// what the score alone would not bring back, and keeps that in the line's comment.
#pragma once

#include "model/records.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <vector>

namespace chant {

struct NeumeCatalogue;
class NabcTable;

// A neume as a glyph says it: its type, forms and detail code.
struct NeumeHead {
    qint16 typeIndex = 0;
    bool liquescent = false;
    bool quilisma = false;
    qint16 detail = 0;  // detail code (detail kind 0)
};

// The neumes an NABC snippet stands for: the whole snippet when the table has it as one
// glyph, else each descriptor on its own, as the table has it or, failing that, as the
// table's rules read it (the closest type: the base glyph's type, liquescent for ">" and
// "~", an episema for "-", a compound type or separate neumes for punctis, the glyphs of
// a "!" join one by one). A significant letter or a modifier that the table gives a plain
// detail becomes the neume's detail. Nothing is refused: text that is no NABC is kept
// with the neume before it and named in `unread`.
struct NabcHeads {
    std::vector<NeumeHead> heads;
    // For each head, the descriptors it stands for as written ("" for a head that comes
    // from the same descriptor as the one before it).
    std::vector<QString> written;
    // What the rules made of descriptors the table lacks: a kind (one warning each) and
    // what was done.
    std::vector<std::pair<QString, QString>> mappings;
    QString unread;  // "" or what is not NABC, with where it begins
    bool unreadKept = false;  // kept with the neume before (else left out: see below)
    bool tooMany = false;  // more descriptors than a syllable holds neumes: nothing read
};

// True when `text` may stand in a GABC score's NABC part as it is: letters, digits and
// "! / ` - > < ~" and spaces. Text that is no NABC is kept only then; anything else
// ("(", "|", "%", brackets ...) would change how the score reads.
bool isKeepableNabcText(QStringView text);
void readNabcSnippet(QStringView snippet, const NabcTable& table,
                     const NeumeCatalogue& catalogue, NabcHeads& out);

// The NABC glyph export writes for a neume from the table alone: the form its details,
// liquescence or quilisma ask for when the table has it, else the plain glyph with what
// a plain detail adds. "" when the table has no glyph for its type.
QString tableGlyphOf(const Neume& neume, const NeumeCatalogue& catalogue,
                     const NabcTable& table);

// A note as the staff shows it.
struct ScoreNote {
    int step = 0;           // diatonic step (our letter a = 0); may lie outside 0..14
    bool hollow = false;    // punctum cavum: no letter
    char shape = 'p';       // 'p' punctum, 'v' virga, 'o' oriscus, 's' stropha, 'w' quilisma
};

// The type of a neume without NABC: a single note (or two or three strophae or virgae on
// one pitch) by its shape through the table ("pu", "vi", "or", "st", "ds", "ts", "bv",
// "tv"); more notes by the first catalogue type whose note pattern agrees with their
// contour. Type 0 when nothing fits.
NeumeHead inferNeumeHead(const std::vector<ScoreNote>& notes, const NabcTable& table,
                         const NeumeCatalogue& catalogue);

// The relative position of a note at `step` after one at `previousStep`: "+" up, "-"
// down, "=" the same; "?" after no note.
RelPos relPosBetween(std::optional<int> previousStep, int step);

// Sets every note's length as the details list sets it for the neume's detail (detail
// kind 0): a plain detail gives all notes its length, a named detail the lengths of its
// pattern; every other note (and every note of other kinds) is Normal.
void setLengthsFromDetail(Neume& neume, const NeumeCatalogue& catalogue);

// The neume import makes from a head and its notes. `previousStep` is the step of the
// note before (none at the start of the chant) and becomes that of the neume's last note.
Neume neumeFromScore(const NeumeHead& head, const std::vector<ScoreNote>& notes,
                     std::optional<int>& previousStep, const NeumeCatalogue& catalogue);

// Bars between syllables. A verse start is a divisio maior ":" (also read from "::" and
// ":?"), a phrase start a divisio minor ";" (also read from "," and "`").
enum class GabcBar { None, Phrase, Verse };
GabcBar barBefore(const Syllable& syllable);
// The verse and phrase flags of the syllable after a bar; the first syllable of a score
// begins a verse and a phrase.
void setFlagsAfterBar(GabcBar bar, bool firstSyllable, Syllable& syllable);

}  // namespace chant

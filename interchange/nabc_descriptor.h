// Reading NABC, the neume language of Gregorio's St. Gall and Laon notation. A snippet is a
// row of complex neume descriptors, each:
//
//   spacing      "/" "//" "`" "``" (any run of them) before it
//   glyphs       basic glyphs joined by "!", each two letters ("vi", "pe", "qi", "ni",
//                "un", ...), then its modifiers "S G M - > ~ <" and a variant number
//                ("cl>1", "toS2"), then a pitch descriptor "h" + a pitch ("vihk")
//   punctis      subpunctis and prepunctis: "su" or "pp", a shape letter (t u v w x y for
//                St. Gall, n q z x for Laon; none: punctum) and a count ("su2", "ppt1")
//   letters      significant letters "ls" and Tironian letters "lt": a name and a
//                position digit ("lsc3", "lti2")
//
// The canonical spelling of a descriptor (its key) writes the modifiers of each basic glyph
// in one order, so that "cl>-" and "cl->" are the same key, and leaves out spacing and
// pitch descriptors; the NABC table is looked up by keys. Every descriptor also keeps its
// text exactly as written, so that nothing of it is lost.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

namespace chant {

// One basic glyph of a descriptor.
struct NabcGlyph {
    QString base;       // "pe"
    QString modifiers;  // canonical order: "->"
    QString variant;    // "1", "" for none
    QChar pitch;        // the letter after "h", or null
};

// One subpunctis or prepunctis descriptor.
struct NabcPunctis {
    bool prepunctis = false;
    QChar shape;  // null for punctum
    int count = 0;
};

struct NabcNeume {
    QString glyph;        // "pe", "cl-", "ql!cl": basic glyphs, canonical modifiers
    QString punctis;      // "su2", "ppt1su1": as written
    QStringList letters;  // "lsc3", "lst2": as written, each with its position digit
    std::vector<NabcGlyph> glyphs;
    std::vector<NabcPunctis> punctisList;
    QString written;      // the descriptor as written, with the spacing before it

    // The canonical spelling: glyph, punctis, letters.
    QString key() const;
};

// Counts in a descriptor beyond this are read as this (a real neume has a handful).
inline constexpr int kMaxNabcCount = 99;

// The most descriptors one snippet may hold (as many as a syllable holds neumes), so that a
// snippet of millions is refused before millions are held.
inline constexpr int kMaxNabcDescriptors = 32767;

// The descriptors of one snippet, in order. False when the snippet is not NABC or holds
// more than kMaxNabcDescriptors; `error`
// then says what was expected where ("expected a basic glyph at "xx""), `errorAt` (when
// given) where the descriptor that cannot be read begins (its spacing included), and
// `neumes` holds the descriptors read before it.
bool parseNabcSnippet(QStringView snippet, std::vector<NabcNeume>& neumes, QString* error,
                      qsizetype* errorAt = nullptr);

// The canonical spelling of a whole snippet: the keys of its descriptors, one after the
// other. False (with `error`) when it is not NABC.
bool canonicalNabc(QStringView snippet, QString& key, QString* error);

// `key` with `modifier` (one of "SGM-><~") added to its first basic glyph, in canonical
// order: "pesu2" + "-" is "pe-su2". A key that already has it is returned unchanged.
QString withGlyphModifier(const QString& key, QChar modifier);

// The name of a significant letter descriptor without its position: "lsc3" -> "lsc".
QString letterName(const QString& letter);

// True for the two-letter basic glyphs of the St. Gall and Laon families.
bool isNabcBasicGlyph(QStringView two);

}  // namespace chant

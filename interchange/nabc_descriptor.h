// Reading NABC, the neume language of Gregorio's St. Gall notation: a snippet is a row of
// complex neume descriptors, each a glyph (two-letter basic glyphs with their modifiers,
// joined by "!"), then subpunctis and prepunctis ("su2", "ppt1"), then significant letters
// ("lsc3", "lst2"). Spacing ("/", "`") and pitch descriptors ("hk") only place a neume and
// are dropped here.
//
// The canonical spelling of a descriptor (its key) writes the modifiers of each basic glyph
// in one order, so that "cl>-" and "cl->" are the same key; the NABC table is looked up by
// keys.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

namespace chant {

struct NabcNeume {
    QString glyph;        // "pe", "cl-", "ql!cl": basic glyphs, canonical modifiers
    QString punctis;      // "su2", "ppt1su1": as written
    QStringList letters;  // "lsc3", "lst2": as written, each with its position digit

    // The canonical spelling: glyph, punctis, letters.
    QString key() const;
};

// The descriptors of one snippet, in order. False when the snippet is not NABC; `error`
// then says what was expected where ("expected a basic glyph at "xx"").
bool parseNabcSnippet(QStringView snippet, std::vector<NabcNeume>& neumes, QString* error);

// The canonical spelling of a whole snippet: the keys of its descriptors, one after the
// other. False (with `error`) when it is not NABC.
bool canonicalNabc(QStringView snippet, QString& key, QString* error);

// `key` with `modifier` (one of "SGM-><~") added to its first basic glyph, in canonical
// order: "pesu2" + "-" is "pe-su2". A key that already has it is returned unchanged.
QString withGlyphModifier(const QString& key, QChar modifier);

// The name of a significant letter descriptor without its position: "lsc3" -> "lsc".
QString letterName(const QString& letter);

}  // namespace chant

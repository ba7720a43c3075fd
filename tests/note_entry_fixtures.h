// Small chants and a small catalogue for the note-entry tests.
#pragma once

#include "catalogue/neume_catalogue.h"
#include "model/records.h"

#include <QString>

#include <initializer_list>
#include <vector>

namespace chanttest {

// A chant of `count` syllables named "1", "2", ... with the verse flag on the given
// syllables; every syllable has `neumesEach` neumes of type 1 with `notesEach` notes.
inline chant::Chant chantWithVerses(int count, const std::vector<int>& flagged,
                                    int neumesEach = 1, int notesEach = 1) {
    chant::Chant c;
    c.fullName = QStringLiteral("Test chant");
    c.shortName = QStringLiteral("test");
    for (int s = 1; s <= count; ++s) {
        chant::Syllable syl;
        syl.text = QString::number(s);
        for (int n = 0; n < neumesEach; ++n) {
            chant::Neume neume;
            neume.typeIndex = 1;
            neume.notes.resize(static_cast<size_t>(notesEach));
            syl.neumes.push_back(neume);
        }
        c.syllables.push_back(syl);
    }
    for (int s : flagged)
        c.syllable(s).verse = true;
    return c;
}

// A catalogue of two neume types: 1 "punctum" (glyph 'a', one note) and 2 "pes" (glyph
// 'b', two notes), in the face "Chant Test Glyphs".
inline chant::NeumeCatalogue twoNeumeCatalogue() {
    chant::NeumeCatalogue cat;
    cat.reset(2);
    cat.glyphFontName = QStringLiteral("Chant Test Glyphs");
    cat.neumeNames[1] = QStringLiteral("punctum");
    cat.neumeNames[2] = QStringLiteral("pes");
    cat.glyphCodes[1][2] = 'a';
    cat.glyphCodes[2][2] = 'b';
    cat.neumeTemplates[1].typeIndex = 1;
    cat.neumeTemplates[1].notes.resize(1);
    cat.neumeTemplates[2].typeIndex = 2;
    cat.neumeTemplates[2].notes.resize(2);
    return cat;
}

}  // namespace chanttest

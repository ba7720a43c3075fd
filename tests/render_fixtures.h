// A small catalogue and chant builders for the rendering tests.
//
// Types of the catalogue (glyph face "TestNeumes"):
//   1 "punctum": plain 'A', detail c (variant 1) 'B'; 1 note
//   2 "pes":     plain 'P', liquescent 'L', quilisma 'Q', detail ep (variant 3) 'E'; 2 notes
//   3 "clivis":  plain 'V', liquescent 'W', no quilisma glyph, named detail 1 "ornata"; 2 notes
//   4 "broken":  plain glyph code 300 (outside a font's codes); no notes
#pragma once

#include "catalogue/neume_catalogue.h"
#include "model/records.h"
#include "model/vocabularies.h"

#include <initializer_list>

namespace chanttest {

inline chant::Note note(chant::RelPos relPos, chant::NoteLength length, qint16 mark = 0) {
    chant::Note n;
    n.relPos = relPos;
    n.length = length;
    n.mark = mark;
    return n;
}

inline chant::Neume neumeWithNotes(qint16 type, int notes) {
    chant::Neume n = chant::blankNeume();
    n.typeIndex = type;
    for (int k = 0; k < notes; ++k)
        n.notes.push_back(note(chant::RelPos::Up, chant::NoteLength::Normal));
    return n;
}

inline chant::NeumeCatalogue renderCatalogue() {
    chant::NeumeCatalogue c;
    c.reset(4);
    c.glyphFontName = QStringLiteral("TestNeumes");
    c.neumeNames = QStringList{"", "punctum", "pes", "clivis", "broken"};
    auto glyph = [&c](int t, int variant, int code) {
        c.glyphCodes[static_cast<size_t>(t)][static_cast<size_t>(variant + 2)] =
            static_cast<qint16>(code);
    };
    glyph(1, 0, 'A');
    glyph(1, 1, 'B');
    glyph(2, 0, 'P');
    glyph(2, -2, 'L');
    glyph(2, -1, 'Q');
    glyph(2, 3, 'E');
    glyph(3, 0, 'V');
    glyph(3, -2, 'W');
    glyph(4, 0, 300);
    c.detailCounts[3] = 1;
    c.detailNames[3][1] = QStringLiteral("ornata");
    c.neumeTemplates[1] = neumeWithNotes(1, 1);
    c.neumeTemplates[2] = neumeWithNotes(2, 2);
    c.neumeTemplates[3] = neumeWithNotes(3, 2);
    c.neumeTemplates[4] = neumeWithNotes(4, 0);
    return c;
}

inline chant::Syllable syllable(const QString& text, std::initializer_list<chant::Neume> neumes,
                                bool verse = false, bool phrase = false) {
    chant::Syllable s;
    s.text = text;
    s.verse = verse;
    s.phrase = phrase;
    s.neumes.assign(neumes.begin(), neumes.end());
    return s;
}

inline chant::Chant chantOf(const QString& fullName,
                            std::initializer_list<chant::Syllable> syllables) {
    chant::Chant c;
    c.fullName = fullName;
    c.shortName = fullName.left(8);
    c.syllables.assign(syllables.begin(), syllables.end());
    return c;
}

}  // namespace chanttest

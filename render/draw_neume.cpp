// Drawing a neume's glyph, flag letters and labels, and its notes.
#include "render/draw_neume.h"

#include "catalogue/neume_catalogue.h"
#include "model/vocabularies.h"
#include "render/drawing_surface.h"
#include "render/syllable_rows.h"

#include <array>

namespace chant {

namespace {

const QString kLabelFace = QStringLiteral("Times New Roman");
constexpr float kLabelSize = 6;
constexpr float kGlyphSize = 12;
constexpr float kEpisemaSize = 10;
constexpr float kMaxWindowHeight = 80000;

// A single-byte character code of a font, or "" for a code outside 1..255. (Made once:
// a long chant draws one for every neume.)
QString characterOfCode(int code) {
    static const std::array<QString, 256> kCharacters = [] {
        std::array<QString, 256> characters;
        for (int c = 1; c <= 255; ++c)
            characters[static_cast<size_t>(c)] = QString(QChar(static_cast<char16_t>(c)));
        return characters;
    }();
    if (code < 1 || code > 255)
        return QString();
    return kCharacters[static_cast<size_t>(code)];
}

void useLabelFont(DrawingSurface& surface) {
    surface.setFontName(kLabelFace);
    surface.setFontItalic(true);
    surface.setFontSize(kLabelSize);
}

// A flag letter ("q" or "l") for a flag whose glyph the type lacks.
void drawFlagLetter(DrawingSurface& surface, const QString& glyphFace, float x, float y,
                    const QString& letter) {
    useLabelFont(surface);
    surface.CurrentX = x + 100;
    surface.CurrentY = y - 100;
    surface.print(letter, false);
    surface.setFontName(glyphFace);
    surface.setFontItalic(false);
    surface.setFontSize(kLabelSize);
}

// The growth of a window before something is drawn at y.
void growWindowFor(DrawingSurface& surface, float y) {
    if (!surface.isPrinter() && y > surface.height() - 1000)
        surface.setHeight(minOf(kMaxWindowHeight, y + 5000));
}

}  // namespace

void drawNeume(const Neume& neume, DrawingSurface& surface, const NeumeCatalogue& catalogue,
               float& x, float& y, bool noWrap, float rowHeight, bool drawNotes,
               bool letterBoxes) {
    const int t = neume.typeIndex;
    const QString enteringFace = surface.font().name;
    const QString glyphFace = catalogue.glyphFontName;

    // Row break, then room for the glyph: a window grows the way it does before a note,
    // so that a neume pushed into a new row is never drawn below the drawing area; the
    // printer starts a new page.
    if (x > surface.width() - kNeumeRoom && !noWrap) {
        y += rowHeight;
        x = kRowStart;
    }
    if (!noWrap)
        growWindowFor(surface, y);
    if (surface.isPrinter() && y > 15500) {
        surface.newPage();
        y = 100;
    }

    surface.setFontName(glyphFace);
    surface.setFontSize(kGlyphSize);
    surface.CurrentX = x;
    surface.CurrentY = y;

    // The glyph: the quilisma glyph, else the liquescent glyph, else the glyph of a plain
    // detail, else the plain glyph.
    const int liquescentCode = catalogue.glyphCode(-2, t);
    const int quilismaCode = catalogue.glyphCode(-1, t);
    const int plainCode = catalogue.glyphCode(0, t);
    int g = 0;
    if (neume.liquescent)
        g = liquescentCode;
    if (neume.quilisma)
        g = quilismaCode;
    const bool liquescentGlyph = neume.liquescent && g == liquescentCode && g != 0;
    const bool quilismaGlyph =
        !liquescentGlyph && neume.quilisma && g == quilismaCode && g != 0;
    if (neume.detailKind == 0 && g == 0) {
        // Only the plain details 0..20 name glyph variants; a negative code would
        // otherwise pick a flag glyph.
        const int d = neume.details.toInt();
        g = (d >= 0 && d <= NeumeCatalogue::kMaxVariant) ? catalogue.glyphCode(d, t) : 0;
    } else if (!liquescentGlyph && !quilismaGlyph) {
        g = 0;
    }
    if (g == 0)
        g = plainCode;
    const QString glyph = characterOfCode(g);
    if (!glyph.isEmpty())
        surface.print(glyph, true);

    surface.CurrentX = x + 110;
    if (neume.quilisma && !quilismaGlyph)
        drawFlagLetter(surface, glyphFace, x, y, QStringLiteral("q"));
    if (neume.liquescent && !liquescentGlyph)
        drawFlagLetter(surface, glyphFace, x, y, QStringLiteral("l"));

    const NeumeLabelTexts labels = neumeLabels(neume, catalogue);
    if (liquescentGlyph || quilismaGlyph || g == plainCode) {
        const QString& d = labels.details;
        if (d.startsWith(QLatin1String("ep"))) {
            // The episema as the neume font's "d", the face still being the glyph face.
            surface.CurrentY = y - 140;
            surface.CurrentX = x + 200;
            surface.setFontSize(kEpisemaSize);
            surface.print(QStringLiteral("d"), false);
        } else if (d == QLatin1String("joined")) {
            useLabelFont(surface);
            surface.CurrentX = x + 110;
            surface.CurrentY = y - 100;
            surface.print(QStringLiteral("j"), false);
        } else if (!d.isEmpty()) {
            useLabelFont(surface);
            if (!neume.liquescent && !neume.quilisma)
                surface.CurrentX = x + 110;
            surface.CurrentY = y - 100;
            surface.print(d, false);
        }
    }
    if (!labels.intervals.isEmpty()) {
        useLabelFont(surface);
        surface.CurrentY = y - 100;
        surface.print(labels.intervals, false);
    }

    surface.resetFont(enteringFace);

    if (drawNotes) {
        y += 500;
        for (const Note& note : neume.notes) {
            drawNote(note, surface, x, y, rowHeight, noWrap, letterBoxes);
            x += kNoteAdvance;
        }
        y -= 500;
    }
}

void drawNote(const Note& note, DrawingSurface& surface, float& x, float& y, float rowHeight,
              bool noWrap, bool letterBoxes) {
    if (x > surface.width() - kNoteRoom && !noWrap) {
        y += rowHeight;
        x = kRowStart;
    }
    if (!noWrap)
        growWindowFor(surface, y);
    if (surface.isPrinter() && y > 16000) {
        surface.newPage();
        y = 700;
    }

    // A relative position outside the vocabulary shows as "?", the symbol of an unknown
    // movement; a length outside it shows nothing.
    QString symbol = relPosSymbol(note.relPos);
    if (symbol.isEmpty())
        symbol = QStringLiteral("?");
    surface.CurrentX = x;
    surface.CurrentY = y;
    surface.print(symbol, true);
    surface.CurrentX = x;
    surface.CurrentY = y + 200;
    surface.print(lengthWord(note.length).left(1), true);
    surface.CurrentX = x;
    surface.CurrentY = y + 400;

    const QString mark = characterOfCode(note.mark);
    if (letterBoxes)
        surface.addLetterBox(x, y + 500, mark.isEmpty() ? qint16(0) : note.mark);
    else if (!mark.isEmpty())
        surface.print(mark, true);
}

}  // namespace chant

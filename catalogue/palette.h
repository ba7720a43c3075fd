// The palette of glyph buttons on the right of the data-entry window: one row group per
// neume type, each starting with the type's plain glyph, followed by its liquescent and
// quilisma glyphs, its four plain details and its named details, wherever the catalogue
// gives a glyph code above 0. All of a type's buttons stand on its one row, so that no
// glyph lands on a line without a name; the rows are as long as the longest type needs
// (at least five buttons), and the names stand in one column to their right.
//
// This is the arithmetic alone (positions in twips, what each button stands for); the
// window makes the buttons and labels from it.
#pragma once

#include "catalogue/neume_catalogue.h"

#include <QString>

#include <vector>

namespace chant {

namespace palette {
inline constexpr int kFirstButtonLeft = 12000;  // left edge of the first button of a row
inline constexpr int kButtonStep = 400;         // between buttons of a row
inline constexpr int kMinRowButtons = 5;        // rows are at least this long
inline constexpr int kLabelGap = 100;           // between a row's last place and the names
inline constexpr int kLabelLeft = 14100;        // left edge of the names with five-button rows
inline constexpr int kFirstRowTop = 100;
inline constexpr int kRowStep = 400;
inline constexpr int kButtonSize = 400;   // buttons are square
inline constexpr int kLabelWidth = 2535;
inline constexpr int kLabelHeight = 375;
inline constexpr int kWindowHeightMargin = 1000;  // window height: this + the next free top
inline constexpr int kFontPoints = 12;            // glyph size on the buttons
}  // namespace palette

// One glyph button: button j of the palette is buttons[j - 1].
struct PaletteButton {
    qint16 type = 0;     // neume type 1..N
    GlyphVariant variant = GlyphVariant::Plain;
    qint16 glyphCode = 0;  // character code in the neume font; 0 or below: no glyph
    int left = 0;          // twips
    int top = 0;           // twips

    // The caption: the character of glyphCode, "" when there is none.
    QString caption() const;
};

// One name label: the label of type t is labels[t - 1].
struct PaletteLabel {
    qint16 type = 0;
    QString caption;  // the type's name
    int left = 0;     // twips
    int top = 0;      // twips
};

struct PaletteLayout {
    std::vector<PaletteButton> buttons;
    std::vector<PaletteLabel> labels;
    int windowHeight = 0;  // twips: the data-entry window's height with this palette
    int rowButtons = palette::kMinRowButtons;  // places on a row: the longest type's buttons
    int labelLeft = palette::kLabelLeft;       // twips: left edge of every name label
    int right = palette::kLabelLeft + palette::kLabelWidth;  // twips: right edge of the names

    int buttonCount() const { return static_cast<int>(buttons.size()); }
    // The neume type and glyph variant of button j (1-based); 0 and Plain outside
    // 1..buttonCount().
    qint16 paletteType(int j) const;
    GlyphVariant paletteVariant(int j) const;
};

// Lays the palette out for every type of the catalogue. Every type gets its plain button,
// whatever its code; there is no upper limit on the number of buttons.
PaletteLayout buildPalette(const NeumeCatalogue& catalogue);

// What a palette button stands for, in words, for its tooltip: the type's name, then its
// form or detail ("clivis", "clivis, liquescent", "clivis, episema on the last note").
// A named detail the program has no words for is written out from its name
// ("initioDebilis": "initio debilis").
QString paletteButtonDescription(const NeumeCatalogue& catalogue, int type,
                                 GlyphVariant variant);

}  // namespace chant

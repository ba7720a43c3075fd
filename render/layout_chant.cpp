#include "render/layout_chant.h"

#include "render/displayed_neumes.h"
#include "render/draw_neume.h"
#include "render/drawing_surface.h"
#include "render/syllable_rows.h"

namespace chant {

namespace {

constexpr float kLabelX = 5;        // where the margin labels start
constexpr float kMaxWindowHeight = 80000;

void printLabelAt(DrawingSurface& surface, float y, std::initializer_list<PrintItem> items) {
    surface.CurrentX = kLabelX;
    surface.CurrentY = y;
    surface.print(items, false);
}

void heading(DrawingSurface& surface, const Chant& chant, float y) {
    if (surface.isPrinter()) {
        surface.print(std::initializer_list<PrintItem>{}, true);
        surface.CurrentY = y;
        surface.setFontName(QStringLiteral("Helvetica"));
        surface.print(QStringLiteral("Chant fullname: ") + chant.fullName, true);
    } else {
        surface.cls();
        surface.setCaption(chant.fullName);
        surface.show();
    }
}

// A syllable's neumes running on into a new row get the room that drawNeume would give
// the glyph, before the row's margin labels are printed: otherwise the labels would stay
// at the foot of the old page (or below a window's drawing area) while the neume went on.
void makeRoomForNeumeRow(DrawingSurface& surface, float& y) {
    if (surface.isPrinter()) {
        if (y > 15500) {
            surface.newPage();
            y = 100;
        }
    } else if (y > surface.height() - 1000) {
        surface.setHeight(minOf(kMaxWindowHeight, y + 5000));
    }
}

int neumeTotal(const Chant& chant) {
    int total = 0;
    for (const Syllable& s : chant.syllables)
        total += s.neumeCount();
    return total;
}

}  // namespace

void layoutChant(DrawingSurface& surface, const NeumeCatalogue& catalogue, const Chant& chant,
                 float& y, bool drawNotes, DisplayedNeumeTable* table) {
    const float rowHeight = drawNotes ? 1600 : 600;
    const bool printer = surface.isPrinter();
    heading(surface, chant, y);

    float x = kRowStart;
    y += 500;
    int neumeNumber = 1;
    int verseNumber = 1;

    DisplayedNeumeTable* filling = nullptr;
    if (!printer && table) {
        const int total = neumeTotal(chant);
        if (total > 0) {
            table->filled = true;
            table->entries.clear();
            table->entries.reserve(static_cast<size_t>(total));
            filling = table;
        }
    }

    for (int i = 1; i <= chant.syllableCount(); ++i) {
        const Syllable& syllable = chant.syllable(i);
        const bool phraseMark = !syllable.verse && syllable.phrase;
        // A verse starts a row; so does a syllable that does not fit in the rest of the
        // row (its neumes stay together unless it is wider than a whole row).
        bool newRow = syllable.verse || x > surface.width() - kNeumeRoom;
        if (!newRow && x > kRowStart) {
            const float textEnd = x +
                                  (phraseMark ? surface.textWidth(QStringLiteral("[")) : 0) +
                                  surface.textWidth(syllable.text);
            newRow = !syllableFitsRow(syllable, x, textEnd, surface.width(), drawNotes);
        }
        if (newRow) {
            x = kRowStart;
            if (i > 1)
                y += rowHeight;
        }
        if (!printer) {
            if (y > surface.height() - 1250)
                surface.setHeight(minOf(kMaxWindowHeight, y + 5000));
        } else if (y > 15000) {
            surface.newPage();
            y = 100;
        }

        if (syllable.verse) {
            printLabelAt(surface, y, {"v", verseNumber});
            printLabelAt(surface, y + 250, {neumeNumber});
            y += 250;
            printLabelAt(surface, y + 250, {i});
            ++verseNumber;
        } else if (x == kRowStart) {
            printLabelAt(surface, y, {neumeNumber});
            printLabelAt(surface, y + 250, {i});
        } else {
            surface.CurrentY = y + 250;
        }

        surface.CurrentX = x;
        if (phraseMark)
            surface.print(QStringLiteral("["), false);
        surface.print(syllable.text, false);
        const float textEnd = surface.CurrentX;
        const float rowY = y;

        for (const Neume& neume : syllable.neumes) {
            // Only a syllable wider than a row gets here with its neumes running on.
            if (x > surface.width() - kNeumeRoom) {
                x = kRowStart;
                y += rowHeight;
                makeRoomForNeumeRow(surface, y);
                printLabelAt(surface, y, {neumeNumber});
                printLabelAt(surface, y + 250, {i});
                surface.CurrentX = x;
            }
            if (filling)
                filling->entries.push_back(DisplayedNeume{neume, x, y, false});
            drawNeume(neume, surface, catalogue, x, y, false, rowHeight, drawNotes, false);
            ++neumeNumber;
            x += kNeumeAdvance;
        }
        // The next syllable in this row starts clear of this one's text.
        if (y == rowY)
            x = nextSyllableX(x, textEnd);
    }

    if (printer)
        surface.endDoc();
}

}  // namespace chant

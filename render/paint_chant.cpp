/*
 * Walks a finished ChantLayout and draws it without measuring or placing anything itself.
 * paintSyllable sends the texts, glyphs, labels and letter boxes in layout order, each wrapped in
 * beginElement/endElement, and calls two PaintSteps callbacks before each row, neume and note. On
 * a window makeRoom grows the area and toPage does nothing; on pages makeRoom does nothing and
 * toPage begins pages until the running count reaches the wanted page. displayChant and printChant
 * first lay the chant out with the matching PageGeometry and return that layout.
 */
#include "render/paint_chant.h"

#include "render/displayed_neumes.h"
#include "render/drawing_surface.h"

#include <functional>

namespace chant {

namespace {

void drawText(DrawingSurface& surface, DrawnElement element, const PlacedText& text) {
    surface.beginElement(element);
    surface.drawText(text.x, text.y, text.text, text.font);
    surface.endElement();
}

// Asked before each row, neume and note is drawn: make room down to y (see WindowGrowth),
// go on on the page numbered `page`.
struct PaintSteps {
    std::function<void(float y, float room)> makeRoom;
    std::function<void(int page)> toPage;
};

void paintNote(DrawingSurface& surface, const LaidNote& note, const SyllablePainting& painting,
               const PaintSteps& steps) {
    steps.makeRoom(note.y, WindowGrowth::kRoom);
    steps.toPage(note.page);
    drawText(surface, DrawnElement::NoteSymbol, note.symbol);
    drawText(surface, DrawnElement::NoteLength, note.length);
    if (note.mark)
        drawText(surface, DrawnElement::NoteMark, *note.mark);
    // A box is drawn only when the layout gave the note one and the painting wants boxes; a letter
    // of 0 gives the element no content.
    if (note.letterBox && painting.letterBoxes) {
        surface.beginElement(DrawnElement::LetterBox,
                             note.letter != 0 ? QString(QChar(note.letter)) : QString());
        surface.drawRect(*note.letterBox);
        surface.endElement();
    }
}

void paintSyllable(DrawingSurface& surface, const LaidSyllable& syllable,
                   const SyllablePainting& painting, const PaintSteps& steps) {
    steps.toPage(syllable.page);
    for (const PlacedText& label : syllable.labels)
        drawText(surface, painting.labels, label);
    if (syllable.phraseMark)
        drawText(surface, DrawnElement::PhraseMark, *syllable.phraseMark);
    drawText(surface, painting.text, syllable.text);
    for (const LaidNeume& neume : syllable.neumes) {
        // A neume that starts a running-on row carries that row's margin labels; room is made and
        // the page advanced before them, so they land beside the neume and not at the old page's
        // foot.
        if (!neume.rowLabels.empty()) {
            steps.makeRoom(neume.y, WindowGrowth::kRoom);
            steps.toPage(neume.page);
            for (const PlacedText& label : neume.rowLabels)
                drawText(surface, painting.labels, label);
        }
        steps.makeRoom(neume.y, WindowGrowth::kRoom);
        steps.toPage(neume.page);
        if (neume.glyph)
            drawText(surface, DrawnElement::Glyph, *neume.glyph);
        for (const PlacedText& label : neume.labels)
            drawText(surface, DrawnElement::NeumeLabel, label);
        for (const LaidNote& note : neume.notes)
            paintNote(surface, note, painting, steps);
    }
}

}  // namespace

void paintOnWindow(const ChantLayout& layout, const QString& caption, WindowSurface& window,
                   const SyllablePainting& painting) {
    window.clear();
    window.setCaption(caption);
    window.show();
    PaintSteps steps;
    steps.makeRoom = [&window](float y, float room) {
        const float height = WindowGrowth::heightFor(window.height(), y, room);
        // setHeight is called only when heightFor actually changes the height.
        if (height != window.height())
            window.setHeight(height);
    };
    steps.toPage = [](int) {};
    for (const LaidSyllable& syllable : layout.syllables) {
        // Each syllable's row start is checked with painting.rowRoom, which by default is larger
        // than the per-neume kRoom (1250 against 1000).
        steps.makeRoom(syllable.rowStart, painting.rowRoom);
        paintSyllable(window, syllable, painting, steps);
    }
}

void paintOnPages(const ChantLayout& layout, DrawingSurface& pages) {
    if (layout.heading)
        drawText(pages, DrawnElement::Heading, *layout.heading);
    // This counts the page being drawn on, with the first page as 0; toPage(2) from page 0 calls
    // beginPage twice, and a lower page number does nothing.
    int page = 0;
    PaintSteps steps;
    steps.makeRoom = [](float, float) {};
    steps.toPage = [&pages, &page](int wanted) {
        for (; page < wanted; ++page)
            pages.beginPage();
    };
    for (const LaidSyllable& syllable : layout.syllables)
        paintSyllable(pages, syllable, SyllablePainting(), steps);
}

ChantLayout displayChant(WindowSurface& window, const NeumeCatalogue& catalogue,
                         const Chant& chant, bool notes, DisplayedNeumeTable* table) {
    ChantLayout layout =
        layOutChant(chant, catalogue, PageGeometry::display(window.width(), notes), window);
    // The table is filled before painting, from the layout rather than from what is drawn.
    if (table)
        fillFromLayout(*table, layout, chant);
    paintOnWindow(layout, chant.fullName, window);
    return layout;
}

ChantLayout printChant(DrawingSurface& pages, const NeumeCatalogue& catalogue,
                       const Chant& chant, bool notes) {
    ChantLayout layout =
        layOutChant(chant, catalogue, PageGeometry::printed(pages.width(), notes), pages);
    paintOnPages(layout, pages);
    return layout;
}

}  // namespace chant

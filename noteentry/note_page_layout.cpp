/*
 * Lays a note-entry page out as data, then draws it. layOutNotePage walks the page's syllables in
 * order, decides the row breaks, and places margin labels, phrase marks, texts and neumes. It
 * records every neume and every note's letter box in the order they are laid out. The place (x, y)
 * and the text font carry over from one syllable to the next, so each syllable's position depends
 * on every syllable before it on the page. drawNotePage lays the page out at the window's width
 * and paints the result.
 */
#include "noteentry/note_page_layout.h"

#include "catalogue/neume_catalogue.h"
#include "model/records.h"
#include "render/drawing_surface.h"
#include "render/paint_chant.h"
#include "render/syllable_rows.h"
#include "render/text_metrics.h"

#include <algorithm>

namespace chant {

namespace {

// The y of the page's first row in twips; each later row is kNotePageRowHeight lower.
constexpr float kFirstRowY = 800;
// What the window's surfaces draw in once the first neume is drawn: the face at their
// default size.
constexpr float kSurfaceDefaultSize = 8.25f;

}  // namespace

NotePageLayout layOutNotePage(const Chant& chant, const NeumeCatalogue& catalogue,
                              const NotePageState& page, float width,
                              const TextMetrics& metrics) {
    NotePageLayout layout;
    PageGeometry& geometry = layout.drawing.geometry;
    geometry.width = width;
    geometry.notes = true;
    geometry.rowHeight = kNotePageRowHeight;
    geometry.textFont = SurfaceFont{kNotePageFontFace, kNotePageFontSize, false};
    geometry.textFontAfterNeume = SurfaceFont{kNotePageFontFace, kSurfaceDefaultSize, false};

    // The bounds are clamped to the chant. For the empty page after the last, first is count + 1
    // and last is count, so the loops visit no syllable and the page has no neumes.
    const int first = std::max(page.pageFirstSyllable, 1);
    const int last = std::min(page.pageLastSyllable, static_cast<int>(chant.syllableCount()));
    int neumeTotal = 0;
    for (int i = first; i <= last; ++i)
        neumeTotal += chant.syllable(i).neumeCount();
    // A page without any neume returns here with hasNeumes false and empty neumes, boxes and
    // drawing.
    if (neumeTotal == 0)
        return layout;
    layout.hasNeumes = true;
    layout.neumes.reserve(static_cast<size_t>(neumeTotal));

    const NoteStyle style{true, true, QSizeF(kLetterBoxWidth, kLetterBoxHeight)};
    SurfaceFont textFont = geometry.textFont;
    LayoutPlace place{kRowStart, kFirstRowY, 0};
    // The page's first syllable is always labelled, even in the middle of a verse, and verseNumber
    // steps once for each labelled syllable.
    int verseNumber = verseNumberAt(chant, first);
    std::vector<LaidLine>& lines = layout.drawing.lines;

    for (int i = first; i <= last; ++i) {
        const Syllable& syllable = chant.syllable(i);
        const bool labelled = syllable.verse || i == first;
        // As on the displays: a verse starts a row, and so does a syllable whose neumes
        // and notes do not fit in the rest of the row.
        bool newRow = syllable.verse || place.x > width - kNeumeRoom;
        // Only a syllable that starts neither a verse nor the row, and lies short of the room
        // reserved for a neume, is tested for fit; its text end includes the width of "[" when a
        // phrase mark will stand before it.
        if (!newRow && place.x > kRowStart) {
            const float textEnd =
                place.x +
                (!labelled && syllable.phrase ? metrics.textWidth(textFont, QStringLiteral("["))
                                              : 0) +
                metrics.textWidth(textFont, syllable.text);
            newRow = !syllableFitsRow(syllable, place.x, textEnd, width, true);
        }
        if (newRow) {
            place.x = kRowStart;
            // The first syllable stays on kFirstRowY even when it opens a row, so the page never
            // begins with an empty row.
            if (i != first)
                place.y += kNotePageRowHeight;
        }
        LaidSyllable laid;
        laid.number = i;
        laid.rowStart = place.y;
        laid.y = place.y;
        addLine(lines, 0, place.y);
        const float textY = place.y + kTextBelowRow;
        // A labelled syllable gets two margin labels, "V" with the verse number at the row's top
        // and the syllable number at text height; an unlabelled syllable that opens a row gets
        // only its syllable number.
        if (labelled) {
            laid.labels.push_back(placeText(metrics, kMarginLabelX, place.y, textFont,
                                         QStringLiteral("V") + marginNumber(verseNumber)));
            laid.labels.push_back(placeText(metrics, kMarginLabelX, textY, textFont, marginNumber(i)));
            ++verseNumber;
        } else if (place.x == kRowStart) {
            laid.labels.push_back(placeText(metrics, kMarginLabelX, textY, textFont, marginNumber(i)));
        }
        float pen = place.x;
        // The phrase mark is drawn only for an unlabelled syllable. The syllable's box starts with
        // it, then grows by the text and by each neume.
        if (!labelled && syllable.phrase) {
            laid.phraseMark = placeText(metrics, pen, textY, textFont, QStringLiteral("["));
            pen += laid.phraseMark->width;
            laid.box = laid.phraseMark->box();
        }
        laid.text = placeText(metrics, pen, textY, textFont, syllable.text);
        laid.box = laid.box.isNull() ? laid.text.box() : laid.box.united(laid.text.box());
        const float textEnd = pen + laid.text.width;
        const float rowY = place.y;

        for (int j = 1; j <= syllable.neumeCount(); ++j) {
            const Neume& neume = syllable.neume(j);
            // Only a syllable wider than a row has its neumes running on.
            if (place.x > width - kNeumeRoom) {
                place.x = kRowStart;
                place.y += kNotePageRowHeight;
            }
            // The neume is recorded with the place it starts at, before layOutNeume is given the
            // place.
            layout.neumes.push_back({place.x, place.y, i, j, neume.noteCount()});
            LaidNeume n = layOutNeume(neume, catalogue, geometry, metrics, style, place, lines);
            n.syllable = i;
            n.number = j;
            // Every note has its box, wherever the layout put the note.
            for (const LaidNote& note : n.notes)
                layout.boxes.push_back({static_cast<float>(note.letterBox->left()),
                                        static_cast<float>(note.letterBox->top()), note.letter, i,
                                        j, note.number});
            laid.box = laid.box.united(n.box);
            laid.neumes.push_back(std::move(n));
            // From the first neume on, the page's texts use the surface's default size. The change
            // persists across syllables, so only texts before the first neume are in the page
            // font.
            textFont = geometry.textFontAfterNeume;
            place.x += kNeumeAdvance;
        }
        // The next syllable starts clear of this one's text, as on the display: a syllable
        // without neumes, or with fewer than its text is wide, is not printed over.
        if (place.y == rowY)
            place.x = nextSyllableX(place.x, textEnd);
        layout.drawing.syllables.push_back(std::move(laid));
    }
    // The y of the last row the page reached.
    layout.drawing.lastRowY = place.y;
    return layout;
}

NotePageLayout drawNotePage(const Chant& chant, const NeumeCatalogue& catalogue,
                            const NotePageState& page, WindowSurface& window,
                            bool drawLetterBoxes) {
    // The window is passed as the text metrics too, so texts are measured as the window will draw
    // them.
    NotePageLayout layout = layOutNotePage(chant, catalogue, page, window.width(), window);
    SyllablePainting painting;
    painting.labels = DrawnElement::EntryLabel;
    painting.text = DrawnElement::EntryText;
    // With drawLetterBoxes false, as NoteEntry passes it, the boxes stay in the layout and are
    // only left unpainted.
    painting.letterBoxes = drawLetterBoxes;
    painting.rowRoom = WindowGrowth::kRoom;
    paintOnWindow(layout.drawing, chant.fullName, window, painting);
    return layout;
}

}  // namespace chant

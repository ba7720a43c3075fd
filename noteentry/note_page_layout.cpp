#include "noteentry/note_page_layout.h"

#include "catalogue/neume_catalogue.h"
#include "model/records.h"
#include "render/draw_neume.h"
#include "render/syllable_rows.h"

#include <algorithm>

namespace chant {

namespace {

constexpr float kFirstRowY = 800;
constexpr float kLabelX = 5;
constexpr float kTextBelowRow = 250;
// The surface grows when a row starts less than this above its bottom.
constexpr float kRoomBelow = 1000;
constexpr float kGrowth = 5000;

void printAt(DrawingSurface& surface, float x, float y, std::initializer_list<PrintItem> items) {
    surface.CurrentX = x;
    surface.CurrentY = y;
    surface.print(items, true);
}

}  // namespace

NotePageLayout drawNotePage(const Chant& chant, const NeumeCatalogue& catalogue,
                            const NotePageState& page, DrawingSurface& surface,
                            const LetterBoxLog& boxLog) {
    NotePageLayout layout;
    surface.cls();
    surface.resetFont(kNotePageFontFace);
    surface.setFontSize(kNotePageFontSize);
    surface.setCaption(chant.fullName);
    surface.show();

    const int first = std::max(page.pageFirstSyllable, 1);
    const int last = std::min(page.pageLastSyllable, static_cast<int>(chant.syllableCount()));
    int neumeTotal = 0;
    for (int i = first; i <= last; ++i)
        neumeTotal += chant.syllable(i).neumeCount();
    if (neumeTotal == 0)
        return layout;
    layout.hasNeumes = true;
    layout.neumes.reserve(static_cast<size_t>(neumeTotal));

    float x = kRowStart;
    float y = kFirstRowY;
    int verseNumber = verseNumberAt(chant, first);

    for (int i = first; i <= last; ++i) {
        const Syllable& syllable = chant.syllable(i);
        const bool labelled = syllable.verse || i == first;
        // As on the displays: a verse starts a row, and so does a syllable whose neumes
        // and notes do not fit in the rest of the row.
        bool newRow = syllable.verse || x > surface.width() - kNeumeRoom;
        if (!newRow && x > kRowStart) {
            const float textEnd =
                x + (!labelled && syllable.phrase ? surface.textWidth(QStringLiteral("[")) : 0) +
                surface.textWidth(syllable.text);
            newRow = !syllableFitsRow(syllable, x, textEnd, surface.width(), true);
        }
        if (newRow) {
            x = kRowStart;
            if (i != first)
                y += kNotePageRowHeight;
        }
        if (y > surface.height() - kRoomBelow)
            surface.setHeight(std::min(kNotePageMaxHeight, y + kGrowth));

        if (labelled) {
            printAt(surface, kLabelX, y, {"V", verseNumber});
            printAt(surface, kLabelX, y + kTextBelowRow, {i});
            ++verseNumber;
            surface.CurrentX = x;
            surface.CurrentY = y + kTextBelowRow;
        } else {
            if (x == kRowStart)
                printAt(surface, kLabelX, y + kTextBelowRow, {i});
            surface.CurrentX = x;
            surface.CurrentY = y + kTextBelowRow;
            if (syllable.phrase)
                surface.print(QStringLiteral("["), false);
        }
        const float textEnd = surface.CurrentX + surface.textWidth(syllable.text);
        surface.print(syllable.text, true);
        const float rowY = y;

        for (int j = 1; j <= syllable.neumeCount(); ++j) {
            const Neume& neume = syllable.neume(j);
            // Only a syllable wider than a row has its neumes running on.
            if (x > surface.width() - kNeumeRoom) {
                x = kRowStart;
                y += kNotePageRowHeight;
            }
            layout.neumes.push_back({x, y, i, j, neume.noteCount()});

            // The boxes made while this neume is drawn are its notes' boxes, in note
            // order; they keep that reference wherever the drawing put them.
            const size_t boxesBefore = boxLog.madeBoxes().size();
            drawNeume(neume, surface, catalogue, x, y, false, kNotePageRowHeight, true, true);
            const std::vector<MadeLetterBox>& made = boxLog.madeBoxes();
            for (size_t b = boxesBefore; b < made.size(); ++b) {
                const int note = static_cast<int>(b - boxesBefore) + 1;
                if (note > neume.noteCount())
                    break;
                layout.boxes.push_back({made[b].left, made[b].top, made[b].mark, i, j, note});
            }
            x += kNeumeAdvance;
        }
        // The next syllable starts clear of this one's text, as on the display: a syllable
        // without neumes, or with fewer than its text is wide, is not printed over.
        if (y == rowY)
            x = nextSyllableX(x, textEnd);
    }
    return layout;
}

}  // namespace chant

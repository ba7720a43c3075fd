// One note-entry page: the syllables of the page with their verse and syllable numbers,
// texts and neumes, and a letter box under every note. Laid out as data first (which neume
// stands where, which note every letter box belongs to), then drawn on the window.
#pragma once

#include "noteentry/note_pages.h"
#include "render/chant_layout.h"

#include <QtGlobal>

#include <vector>

namespace chant {

struct Chant;
struct NeumeCatalogue;
class TextMetrics;
class WindowSurface;

// Window geometry of the note-entry pages, in twips.
inline constexpr float kNotePageRowHeight = kNotesRowHeight;
inline constexpr float kLetterBoxWidth = 250;
inline constexpr float kLetterBoxHeight = 420;
// The note-entry window's own text font, in which a page begins.
inline const QString kNotePageFontFace = QStringLiteral("MS Sans Serif");
inline constexpr float kNotePageFontSize = 9.75f;

// A neume drawn on the page.
struct PageNeume {
    float x = 0;       // where its glyph was drawn
    float y = 0;       // the top of its row
    int syllable = 0;  // its syllable number
    int number = 0;    // its number within the syllable
    int noteCount = 0;
};

// A letter box of the page with the note it belongs to. The note is the one the box was
// made for, also when the layout moved that note to the next row.
struct PageLetterBox {
    float left = 0;  // as placed, in twips
    float top = 0;
    qint16 mark = 0;  // the letter it shows when made (0: empty)
    int syllable = 0;
    int neume = 0;
    int note = 0;
};

struct NotePageLayout {
    bool hasNeumes = false;  // false: the page shows no neume (and no box)
    std::vector<PageNeume> neumes;  // in drawing order
    std::vector<PageLetterBox> boxes;  // in drawing order
    ChantLayout drawing;  // what is drawn
};

// Lays the page `page` of `chant` out for a window `width` twips wide, measuring texts
// with `metrics`. A page without neumes lays nothing out.
NotePageLayout layOutNotePage(const Chant& chant, const NeumeCatalogue& catalogue,
                              const NotePageState& page, float width,
                              const TextMetrics& metrics);

// Lays the page out for `window` and draws it there. The window is cleared, captioned
// with the chant's full name and shown first; a page without neumes draws nothing more
// (the caller tells the user). The window should be at its initial size; it grows as the
// rows need, never beyond kMaxWindowHeight. The letter boxes are drawn only with
// `drawLetterBoxes` (a window that puts edit boxes there leaves them out).
NotePageLayout drawNotePage(const Chant& chant, const NeumeCatalogue& catalogue,
                            const NotePageState& page, WindowSurface& window,
                            bool drawLetterBoxes);

}  // namespace chant

// Drawing one note-entry page on a drawing surface: the syllables of the page with their
// verse and syllable numbers, texts and neumes, and a letter box under every note. The
// result tells which neume was drawn where and which note every letter box belongs to.
#pragma once

#include "noteentry/note_pages.h"
#include "render/drawing_surface.h"

#include <QtGlobal>

#include <vector>

namespace chant {

struct Chant;
struct NeumeCatalogue;

// Window geometry of the note-entry pages, in twips.
inline constexpr float kNotePageRowHeight = 1600;
inline constexpr float kNotePageMaxHeight = 80000;
inline constexpr float kLetterBoxWidth = 250;
inline constexpr float kLetterBoxHeight = 420;
// The note-entry window's own text font.
inline const QString kNotePageFontFace = QStringLiteral("MS Sans Serif");
inline constexpr float kNotePageFontSize = 9.75f;

// A letter box as a surface was asked to make it.
struct MadeLetterBox {
    float left = 0;
    float top = 0;
    qint16 mark = 0;
};

// Keeps the letter boxes made on a surface, in order of creation.
class LetterBoxLog {
public:
    virtual ~LetterBoxLog() = default;
    const std::vector<MadeLetterBox>& madeBoxes() const { return made_; }
    void clearMadeBoxes() { made_.clear(); }

protected:
    void logLetterBox(float left, float top, qint16 mark) { made_.push_back({left, top, mark}); }

private:
    std::vector<MadeLetterBox> made_;
};

// A surface of type Base that also logs its letter boxes (and still makes them as Base
// does): LetterBoxLogging<RecordingSurface>, LetterBoxLogging<CanvasSurface>.
template <class Base>
class LetterBoxLogging : public Base, public LetterBoxLog {
public:
    using Base::Base;
    int addLetterBox(float left, float top, qint16 mark) override {
        const int number = Base::addLetterBox(left, top, mark);
        logLetterBox(left, top, mark);
        return number;
    }
};

// A neume drawn on the page.
struct PageNeume {
    float x = 0;       // where its glyph was drawn
    float y = 0;       // the top of its row
    int syllable = 0;  // its syllable number
    int number = 0;    // its number within the syllable
    int noteCount = 0;
};

// A letter box of the page with the note it belongs to. The note is the one the box was
// made for, also when the drawing moved that note to the next row.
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
    std::vector<PageLetterBox> boxes;  // in order of creation
};

// Draws the page `page` of `chant` on `surface`, which must log its letter boxes to
// `boxLog` (usually the same object, a LetterBoxLogging surface). The surface is cleared,
// its text font set to the window's own font, captioned with the chant's full name and
// shown first; a page without neumes draws nothing more (the caller tells the user). The
// surface should be at the window's initial size; it grows as the rows need, never beyond
// kNotePageMaxHeight.
NotePageLayout drawNotePage(const Chant& chant, const NeumeCatalogue& catalogue,
                            const NotePageState& page, DrawingSurface& surface,
                            const LetterBoxLog& boxLog);

template <class Base>
NotePageLayout drawNotePage(const Chant& chant, const NeumeCatalogue& catalogue,
                            const NotePageState& page, LetterBoxLogging<Base>& surface) {
    return drawNotePage(chant, catalogue, page, surface, surface);
}

}  // namespace chant

// A chant set out on a four-line staff, as plain data: the melody in square notes placed
// by the notes' letters, each syllable's St. Gall neumes above the staff as the neume
// display draws them, the text in a line below, in systems (lines of staff) that wrap at
// the drawing's width. Laying out draws nothing: staff/paint_staff.h draws a layout on a
// surface, and the staff window finds the note under the mouse in it.
//
// Pitch. A note's letter gives its diatonic step (model/pitch_letters.h: a = 0 .. p = 14).
// A note without a letter (or with `j`) is placed where its relative position suggests
// from the note before (placeByContour), and drawn hollow in a lighter ink, so that the
// transcriber sees where letters are missing. A note's place on the staff is counted in
// half spaces from the bottom line: 0 the bottom line, 1 the space above it, ... 6 the
// top line; below 0 and above 6 the note gets ledger lines.
//
// The clef. Each system has a C or an F clef on one of its lines, chosen so that its notes
// need the fewest ledger lines; a system keeps the clef of the one before unless another
// saves more than kClefChangeCost ledger lines (the first system keeps the clef that
// suits the whole chant best). A custos at the end of a system shows where the next
// system's first note stands.
//
// Systems are made one at a time (StaffLayouter), so that a long chant can be drawn, or
// written out, without holding its whole layout.
#pragma once

#include "model/records.h"
#include "render/chant_layout.h"
#include "render/drawing_surface.h"

#include <QRectF>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace chant {

struct NeumeCatalogue;
class TextMetrics;

// The lines of the staff, the clef and the notes' places.
enum class ClefKind { C, F };

struct Clef {
    ClefKind kind = ClefKind::C;
    int line = 4;  // 1 the bottom line .. 4 the top line
    // The diatonic step of the pitch the clef names (C: 2 or 9, F: 5 or 12).
    int step = 9;

    // Where a note of diatonic step `step` stands (half spaces above the bottom line).
    int positionOf(int noteStep) const { return noteStep - step + 2 * (line - 1); }
    bool operator==(const Clef&) const = default;
};

// The clefs a system may take, in the order they are preferred when several suit
// equally: c4, c3, f3, c2, f4, c1, f2, each of the two octaves the letters span.
const std::vector<Clef>& staffClefs();
// The number of ledger lines a note at `position` needs.
int ledgerLinesAt(int position);
// The clef among staffClefs() under which the notes of diatonic steps `steps` need the
// fewest ledger lines; a clef other than `current` must save more than kClefChangeCost.
Clef chooseClef(const std::vector<int>& steps, const std::optional<Clef>& current);
inline constexpr int kClefChangeCost = 2;

// What is known of a note's letter, which decides how it is drawn.
enum class LetterState {
    Lettered,    // its letter names a pitch
    Unlettered,  // no letter (or j): placed by its relative position, drawn hollow
    Proposed,    // a letter proposed from a heighted source, not yet accepted
};
// The ink a note of that state is drawn in.
Ink inkOf(LetterState state);

// The square note's shape.
enum class NoteShape {
    Punctum,     // punctum quadratum
    Liquescent,  // the last note of a liquescent neume: small
    Quilisma,    // the note of a quilisma neume that carries it
    Hollow,      // a note without a letter
};

struct StaffNote {
    int syllable = 0;
    int neume = 0;
    int number = 0;  // within its neume, from 1
    qint16 letter = 0;
    LetterState state = LetterState::Lettered;
    NoteShape shape = NoteShape::Punctum;
    bool episema = false;  // a long note: a short stroke over it
    // The upper note of a pes: it stands over the note before, joined to it by a stem.
    bool stacked = false;
    int step = 0;          // its pitch (estimated when it has no letter)
    int position = 0;      // on the staff, half spaces above the bottom line
    float x = 0;           // the left edge of its square
    float y = 0;           // the middle of its square
    std::vector<float> ledgerLines;  // the y of each ledger line it needs
    QRectF box;
};

struct StaffNeume {
    int syllable = 0;
    int number = 0;
    LaidNeume above;  // the St. Gall neume as the neume display draws it
    std::vector<StaffNote> notes;
    QRectF box;  // its notes and the neume above them
};

struct StaffSyllable {
    int number = 0;
    PlacedText text;
    // A phrase begins here: a division (a bar through the middle of the staff) before it.
    std::optional<float> divisionX;
    std::vector<StaffNeume> neumes;
    QRectF box;
};

struct Custos {
    float x = 0;
    float y = 0;  // the middle of its head
    int position = 0;
    std::vector<float> ledgerLines;
};

// One line of staff with what stands on it.
struct StaffSystem {
    int number = 0;  // from 1
    int page = 0;
    float top = 0;      // the top of what it takes (the neumes' labels)
    float bottom = 0;   // the bottom of its text line
    float neumeTop = 0; // the top of the St. Gall neumes' glyphs
    float staffTop = 0; // the y of the top line
    float space = 0;    // between two lines
    float left = 0;     // where the staff lines begin and end
    float right = 0;
    Clef clef;
    float clefX = 0;
    float clefY = 0;  // the y of the clef's line
    std::optional<Custos> custos;
    bool final = false;  // the chant ends here: a double bar at its end
    std::vector<StaffSyllable> syllables;

    // The y of a staff position (half spaces above the bottom line).
    float yOf(int position) const;
};

// Where the staff drawing goes, in twips.
struct StaffGeometry {
    float width = 0;        // of the drawing area
    float margin = 200;     // left and right of the staff lines
    float space = 150;      // between two lines of the staff
    SurfaceFont textFont;   // the syllables' texts
    // Paper: systems that would reach below pageBottom go on the next page, at pageTop;
    // the first page begins with the heading "Chant fullname: ...".
    std::optional<float> pageBottom;
    float pageTop = 100;

    // A window or picture `width` twips wide.
    static StaffGeometry display(float width);
    // Pages `width` x `height` twips.
    static StaffGeometry printed(float width, float height);

    // The size in points at which the neume font draws the square notes and clefs.
    float noteFontSize() const;
    float noteWidth() const;
};

// The square-note glyphs of the neume font (characters of its Private Use Area).
namespace staffglyph {
inline constexpr char16_t kPunctum = 0xE000;
inline constexpr char16_t kLiquescent = 0xE001;
inline constexpr char16_t kQuilisma = 0xE002;
inline constexpr char16_t kHollow = 0xE003;
inline constexpr char16_t kCClef = 0xE004;
inline constexpr char16_t kFClef = 0xE005;
inline constexpr char16_t kCustosUp = 0xE006;
inline constexpr char16_t kCustosDown = 0xE007;
inline constexpr char16_t kEpisema = 0xE008;
// The glyphs' staff space in units of the font's em (1000).
inline constexpr float kSpaceUnits = 250;
inline constexpr float kNoteWidthUnits = 270;
inline constexpr float kCustosWidthUnits = 167;
}  // namespace staffglyph

// The diatonic step of every note of `chant` in reading order, an estimate for a note
// without a letter, and each note's letter state.
struct NotePitch {
    int step = 0;
    LetterState state = LetterState::Lettered;
};
std::vector<NotePitch> notePitches(const Chant& chant);

// Lays `chant` out system by system.
class StaffLayouter {
public:
    // `chantNumber` is the chant's number in its collection (what the drawing's groups
    // name). The chant, catalogue and metrics must outlive the layouter.
    StaffLayouter(const Chant& chant, int chantNumber, const NeumeCatalogue& catalogue,
                  const StaffGeometry& geometry, const TextMetrics& metrics);
    ~StaffLayouter();

    // The heading on paper ("Chant fullname: ..."); none on a window.
    const std::optional<PlacedText>& heading() const { return heading_; }
    // The next system, or nothing when the chant is all laid out.
    std::optional<StaffSystem> next();
    int chantNumber() const { return chantNumber_; }
    const StaffGeometry& geometry() const { return geometry_; }
    // The page the last system went on.
    int page() const { return page_; }

private:
    struct Piece;
    Piece layOutSyllable(int s, size_t firstPitch) const;

    const Chant& chant_;
    int chantNumber_;
    const NeumeCatalogue& catalogue_;
    StaffGeometry geometry_;
    const TextMetrics& metrics_;
    std::optional<PlacedText> heading_;
    std::vector<NotePitch> pitches_;
    std::vector<size_t> firstPitchOf_;  // per syllable (index s - 1)
    Clef chantClef_;
    std::optional<Clef> clef_;
    int nextSyllable_ = 1;
    int systemNumber_ = 0;
    int page_ = 0;
    float y_ = 0;
};

struct StaffLayout {
    StaffGeometry geometry;
    std::optional<PlacedText> heading;
    std::vector<StaffSystem> systems;
    int chantNumber = 0;
    int pageCount = 1;
    float height = 0;  // the bottom of the last system

    // The note drawn at (x, y), or null.
    const StaffNote* noteAt(float x, float y) const;
    int noteCount() const;
};

// The whole chant at once (the window, the tests).
StaffLayout layOutStaff(const Chant& chant, int chantNumber, const NeumeCatalogue& catalogue,
                        const StaffGeometry& geometry, const TextMetrics& metrics);

}  // namespace chant

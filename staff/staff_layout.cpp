/*
 * Sets a chant out as systems of square notes on a four-line staff, one system per call to
 * StaffLayouter::next. The constructor works out every note's step once, each syllable's first
 * note index and a clef for the whole chant. next lays syllables out one by one at x = 0 with
 * layOutSyllable and takes as many as fit. It spreads a full line, picks a clef from the system's
 * notes and the clef before, stacks labels, neumes, staff and text down from the running y, and
 * then moves every piece into place. layOutStaff collects all systems; noteAt hit-tests them.
 */
#include "staff/staff_layout.h"

#include "catalogue/neume_catalogue.h"
#include "model/pitch_letters.h"
#include "render/syllable_rows.h"
#include "render/text_metrics.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>

namespace chant {

namespace {

// The heading shares its text (and its translation) with the neume printout's.
struct StaffTexts {
    Q_DECLARE_TR_FUNCTIONS(chant::ChantLayout)
};

// Where a note without any lettered note before or after it is put: the a of the middle
// of the letters' range.
constexpr int kDefaultStep = 7;

// Spacing, in staff spaces.
constexpr float kNoteGap = 0.12f;       // between the notes of a neume
constexpr float kUnisonGap = 0.45f;     // between two notes of one pitch in a neume
constexpr float kNeumeGap = 0.9f;       // between the neumes of a syllable
constexpr float kSyllableGap = 1.1f;    // between syllables
constexpr float kDivisionRoom = 1.6f;   // a division and the room around it
constexpr float kMaxStretch = 4.0f;     // the most a line is spread at one gap
constexpr float kClefLeft = 0.4f;       // the clef's left edge, after the margin
constexpr float kClefRoom = 3.6f;       // from the margin to the first syllable
constexpr float kCustosRoom = 1.9f;     // left of the right margin, for the custos
constexpr float kNeumeBand = 1.75f;     // from the neumes' top to the highest note
constexpr float kTextBelow = 1.0f;      // from the bottom line to the text
constexpr float kSystemGap = 1.2f;      // between one system's text and the next system
constexpr float kNeumeTopBelowTop = 150;  // twips: room for the labels above a neume
// A small note (liquescent, custos) is this part of a punctum's size.
constexpr float kSmallNote = 0.62f;

// A null rectangle stands for nothing yet, so uniting with it yields the other unchanged; boxes
// are built up from null this way.
QRectF unite(const QRectF& a, const QRectF& b) {
    if (a.isNull())
        return b;
    if (b.isNull())
        return a;
    return a.united(b);
}

void shiftText(PlacedText& text, float dx, float dy) {
    text.x += dx;
    text.y += dy;
}

// Moves the anchor, the glyph if any, the labels and the box together, so they stay aligned.
void shiftNeume(LaidNeume& neume, float dx, float dy) {
    neume.x += dx;
    neume.y += dy;
    if (neume.glyph)
        shiftText(*neume.glyph, dx, dy);
    for (PlacedText& label : neume.labels)
        shiftText(label, dx, dy);
    neume.box.translate(dx, dy);
}

// True when the neume's own flag is set or its catalogue type name contains "quilisma" in any
// letter case.
bool carriesQuilisma(const Neume& neume, const NeumeCatalogue& catalogue) {
    return neume.quilisma ||
           catalogue.neumeName(neume.typeIndex).contains(QLatin1String("quilisma"),
                                                         Qt::CaseInsensitive);
}

// The ledger lines' positions for a note at `position`, nearest the staff first.
std::vector<int> ledgerPositions(int position) {
    // Ledger lines fall on even positions outside the staff: -3 gets -2, -4 gets -2 and -4, 9 gets
    // 8; -1 to 7 get none.
    std::vector<int> lines;
    for (int p = -2; p >= position; p -= 2)
        lines.push_back(p);
    for (int p = 8; p <= position; p += 2)
        lines.push_back(p);
    return lines;
}

}  // namespace

// ---- Clefs ----

const std::vector<Clef>& staffClefs() {
    // Built once: seven placements, upper octave first, giving 14 clefs; a C clef names step 2 (9
    // an octave up), an F clef step 5 (12).
    static const std::vector<Clef> kClefs = [] {
        std::vector<Clef> clefs;
        const struct {
            ClefKind kind;
            int line;
        } order[] = {{ClefKind::C, 4}, {ClefKind::C, 3}, {ClefKind::F, 3}, {ClefKind::C, 2},
                     {ClefKind::F, 4}, {ClefKind::C, 1}, {ClefKind::F, 2}};
        // The upper octave first: the letters a..p lie mostly around middle C.
        for (const int octave : {1, 0}) {
            for (const auto& o : order) {
                const int base = o.kind == ClefKind::C ? 2 : 5;
                clefs.push_back(Clef{o.kind, o.line, base + 7 * octave});
            }
        }
        return clefs;
    }();
    return kClefs;
}

// Counts what ledgerPositions lists: -2 and -3 need one, -4 two; 8 and 9 need one, 10 two.
int ledgerLinesAt(int position) {
    if (position < -1)
        return -position / 2;
    if (position > 7)
        return (position - 6) / 2;
    return 0;
}

Clef chooseClef(const std::vector<int>& steps, const std::optional<Clef>& current) {
    const auto cost = [&steps](const Clef& clef) {
        int total = 0;
        for (const int step : steps)
            total += ledgerLinesAt(clef.positionOf(step));
        return total;
    };
    std::optional<Clef> best;
    int bestCost = std::numeric_limits<int>::max();
    if (current) {
        // The current clef starts kClefChangeCost cheaper and a rival must beat it strictly: if it
        // costs 5, a rival must cost 2 or less. Ties among rivals go to the earlier clef in
        // staffClefs().
        best = current;
        bestCost = cost(*current) - kClefChangeCost;
    }
    for (const Clef& clef : staffClefs()) {
        const int c = cost(clef);
        if (c < bestCost) {
            best = clef;
            bestCost = c;
        }
    }
    // best is always set, as staffClefs() is never empty; with no steps every cost is 0, so the
    // current clef is kept, or the upper c4 taken when there is none.
    return *best;
}

Ink inkOf(LetterState state) {
    switch (state) {
    case LetterState::Lettered: return kBlackInk;
    case LetterState::Unlettered: return 0x8a8a8a;
    // The blue the note-entry pages show proposed letters in.
    case LetterState::Proposed: return 0x005adc;
    }
    // Reached only for a value outside the three enumerators.
    return kBlackInk;
}

// ---- Geometry ----

StaffGeometry StaffGeometry::display(float width) {
    StaffGeometry g;
    g.width = width;
    g.textFont = SurfaceFont{QStringLiteral("Times New Roman"), 11, false};
    return g;
}

// Paper narrows the margin to 100 twips and ends the usable page 200 twips above the sheet's
// bottom.
StaffGeometry StaffGeometry::printed(float width, float height) {
    StaffGeometry g = display(width);
    g.margin = 100;
    g.pageBottom = height - 200;
    return g;
}

// Example: the default 150-twip space gives 150 × 1000 / 250 / 20 = 30 points.
float StaffGeometry::noteFontSize() const {
    // The glyphs' staff space is kSpaceUnits of the em; a point is 20 twips.
    return space * 1000 / staffglyph::kSpaceUnits / 20;
}

// With the default space a square is 150 × 270 / 250 = 162 twips wide.
float StaffGeometry::noteWidth() const {
    return space * staffglyph::kNoteWidthUnits / staffglyph::kSpaceUnits;
}

// Example: position 0, the bottom line, lies 3 spaces below staffTop; position 8 lies a space
// above it.
float StaffSystem::yOf(int position) const {
    // staffTop is the top line (position 6); a position is half a space.
    return staffTop + static_cast<float>(6 - position) * space / 2;
}

// ---- Pitches ----

std::vector<NotePitch> notePitches(const Chant& chant) {
    // The first pass finds the first lettered note's step; the second gives every note one entry
    // in reading order, matching firstPitchOf_'s indexes.
    std::vector<NotePitch> pitches;
    std::optional<int> firstKnown;
    for (const Syllable& syllable : chant.syllables) {
        for (const Neume& neume : syllable.neumes) {
            for (const Note& note : neume.notes) {
                if (const std::optional<int> step = pitchStep(note.mark)) {
                    firstKnown = *step;
                    break;
                }
            }
            if (firstKnown)
                break;
        }
        if (firstKnown)
            break;
    }
    std::optional<int> previous;
    for (const Syllable& syllable : chant.syllables) {
        for (const Neume& neume : syllable.neumes) {
            for (const Note& note : neume.notes) {
                NotePitch pitch;
                if (const std::optional<int> step = pitchStep(note.mark)) {
                    pitch.step = *step;
                } else {
                    // An unlettered note follows the contour from the note before, itself possibly
                    // estimated; before any note, it takes the first lettered step, or
                    // kDefaultStep when no note has a letter.
                    pitch.state = LetterState::Unlettered;
                    pitch.step = previous ? placeByContour(note.relPos, *previous)
                                          : firstKnown.value_or(kDefaultStep);
                }
                previous = pitch.step;
                pitches.push_back(pitch);
            }
        }
    }
    return pitches;
}

// ---- The layouter ----

// One syllable laid out from x = 0, its notes' y still open (their positions wait for
// the system's clef).
struct StaffLayouter::Piece {
    StaffSyllable syllable;
    float width = 0;
    bool startsSystem = false;  // a verse begins here
};

StaffLayouter::StaffLayouter(const Chant& chant, int chantNumber,
                             const NeumeCatalogue& catalogue, const StaffGeometry& geometry,
                             const TextMetrics& metrics)
    : chant_(chant),
      chantNumber_(chantNumber),
      catalogue_(catalogue),
      geometry_(geometry),
      metrics_(metrics) {
    pitches_ = notePitches(chant);
    firstPitchOf_.reserve(chant.syllables.size() + 1);
    // One entry per syllable plus a final total, so firstPitchOf_[s] is also where 1-based
    // syllable s ends, even after the last one.
    size_t index = 0;
    std::vector<int> steps;
    steps.reserve(pitches_.size());
    for (const Syllable& syllable : chant.syllables) {
        firstPitchOf_.push_back(index);
        for (const Neume& neume : syllable.neumes)
            index += neume.notes.size();
    }
    firstPitchOf_.push_back(index);
    for (const NotePitch& p : pitches_)
        steps.push_back(p.step);
    chantClef_ = chooseClef(steps, std::nullopt);
    // Paper gets the heading at (0, 0) and systems from 500 twips; a window starts at 200.
    if (geometry.pageBottom) {
        heading_ = placeText(metrics, 0, 0, geometry.textFont,
                             StaffTexts::tr("Chant fullname: %1").arg(chant.fullName));
        y_ = 500;
    } else {
        y_ = 200;
    }
}

StaffLayouter::~StaffLayouter() = default;

// Lays syllable s out from x = 0 at y = 0, taking one pitch per note from firstPitch; next() moves
// it into place.
StaffLayouter::Piece StaffLayouter::layOutSyllable(int s, size_t firstPitch) const {
    const Syllable& syllable = chant_.syllable(s);
    const float space = geometry_.space;
    const float noteWidth = geometry_.noteWidth();
    Piece piece;
    piece.startsSystem = syllable.verse;
    StaffSyllable& laid = piece.syllable;
    laid.number = s;

    float x = 0;
    // The bar goes only before a phrase that starts no verse and isn't syllable 1. With the
    // default space it stands 37.5 twips in and the neumes start 157.5 twips in, after the
    // syllable gap next() already leaves.
    if (syllable.phrase && !syllable.verse && s > 1) {
        laid.divisionX = kDivisionRoom * space / 2 - kSyllableGap * space / 2;
        x = kDivisionRoom * space - kSyllableGap * space / 2;
    }
    const float start = x;

    // The neumes, each with its notes side by side and its St. Gall neume above them.
    const PageGeometry unbounded = [] {
        PageGeometry g;
        g.width = std::numeric_limits<float>::max();
        return g;
    }();
    std::vector<LaidLine> lines;
    size_t p = firstPitch;
    float firstNeumeWidth = 0;
    int n = 0;
    for (const Neume& neume : syllable.neumes) {
        ++n;
        StaffNeume staffNeume;
        staffNeume.syllable = s;
        staffNeume.number = n;
        LayoutPlace place{x, 0, 0};
        staffNeume.above =
            layOutNeume(neume, catalogue_, unbounded, metrics_, NoteStyle(), place, lines);
        staffNeume.above.syllable = s;
        staffNeume.above.number = n;
        const bool quilisma = carriesQuilisma(neume, catalogue_);
        // The quilisma is the note before the neume's last rise.
        int quilismaNote = quilisma && !neume.notes.empty() ? 1 : 0;
        for (int m = 1; quilisma && m < neume.noteCount(); ++m) {
            if (pitches_[p + static_cast<size_t>(m)].step >
                pitches_[p + static_cast<size_t>(m - 1)].step)
                quilismaNote = m;
        }
        float noteX = x;
        int m = 0;
        for (const Note& note : neume.notes) {
            ++m;
            const NotePitch& pitch = pitches_[p++];
            // With the defaults the next square starts 162 + 18 = 180 twips on, or 229.5 for a
            // repeated pitch; p - 2 is the previous note, as p has advanced.
            if (m > 1) {
                const bool unison = pitch.step == pitches_[p - 2].step;
                noteX += noteWidth + (unison ? kUnisonGap : kNoteGap) * space;
            }
            StaffNote staffNote;
            staffNote.syllable = s;
            staffNote.neume = n;
            staffNote.number = m;
            staffNote.letter = note.mark;
            staffNote.state = pitch.state;
            staffNote.step = pitch.step;
            staffNote.episema = note.length == NoteLength::Long;
            // Hollow wins over liquescent (only the last of several notes), which wins over
            // quilisma; all others stay punctum.
            if (pitch.state == LetterState::Unlettered)
                staffNote.shape = NoteShape::Hollow;
            else if (neume.liquescent && m == neume.noteCount() && m > 1)
                staffNote.shape = NoteShape::Liquescent;
            else if (m == quilismaNote)
                staffNote.shape = NoteShape::Quilisma;
            staffNote.x = noteX;
            staffNeume.notes.push_back(std::move(staffNote));
        }
        // A pes of two plain notes stands upright, its upper note over the lower.
        if (staffNeume.notes.size() == 2) {
            StaffNote& lower = staffNeume.notes[0];
            StaffNote& upper = staffNeume.notes[1];
            if (upper.step > lower.step && lower.shape == NoteShape::Punctum &&
                (upper.shape == NoteShape::Punctum || upper.shape == NoteShape::Liquescent)) {
                upper.stacked = true;
                // The stacked pair counts as one column. A liquescent upper note moves right so
                // its smaller square ends where the lower one does: 61.56 + 0.62 × 162 = 162
                // twips.
                noteX = lower.x;
                // A small upper note (an epiphonus) stands at the stem, on the right.
                upper.x = upper.shape == NoteShape::Liquescent
                              ? lower.x + noteWidth * (1 - kSmallNote)
                              : lower.x;
            }
        }
        // As wide as its notes or its St. Gall neume, whichever reaches further, and never
        // narrower than one note.
        const float notesWidth = neume.notes.empty() ? 0 : noteX + noteWidth - x;
        const float aboveWidth = staffNeume.above.box.isNull()
                                     ? 0
                                     : static_cast<float>(staffNeume.above.box.right()) - x;
        const float width = std::max({notesWidth, aboveWidth, noteWidth});
        if (n == 1)
            firstNeumeWidth = width;
        laid.neumes.push_back(std::move(staffNeume));
        x += width + kNeumeGap * space;
    }
    // Drops the gap after the last neume; with no neumes the end is the start.
    const float neumesEnd = syllable.neumes.empty() ? start : x - kNeumeGap * space;

    // The text under its first neume: centred under it, or the neumes moved right to
    // stand centred over a wider text.
    const float textWidth = metrics_.textWidth(geometry_.textFont, syllable.text);
    float textX = start;
    float shift = 0;
    // Example: a 300-twip first neume over a 500-twip text moves all neumes right by 100; a
    // 200-twip text under it goes 50 in.
    if (!syllable.neumes.empty()) {
        if (textWidth < firstNeumeWidth)
            textX = start + (firstNeumeWidth - textWidth) / 2;
        else
            shift = (textWidth - firstNeumeWidth) / 2;
    }
    laid.text = placeText(metrics_, textX, 0, geometry_.textFont, syllable.text);
    for (StaffNeume& neume : laid.neumes) {
        shiftNeume(neume.above, shift, 0);
        for (StaffNote& note : neume.notes)
            note.x += shift;
    }
    // As wide as the text or the shifted neumes, whichever ends further right.
    piece.width = std::max(textX + textWidth, neumesEnd + shift);
    return piece;
}

std::optional<StaffSystem> StaffLayouter::next() {
    const int count = chant_.syllableCount();
    // An empty chant still yields one empty final system on the first call.
    if (nextSyllable_ > count && (count > 0 || systemNumber_ > 0))
        return std::nullopt;
    const float space = geometry_.space;
    StaffSystem system;
    system.number = ++systemNumber_;
    system.left = geometry_.margin;
    system.right = geometry_.width - geometry_.margin;
    const float contentLeft = geometry_.margin + kClefRoom * space;
    const float contentRight = system.right - kCustosRoom * space;

    // The syllables that fit, each at its x.
    std::vector<float> xs;
    float x = contentLeft;
    bool brokenByVerse = false;
    // A system's first syllable is always taken, even when too wide, so each call makes progress;
    // a syllable that doesn't fit or starts a verse is laid out again by the next call.
    while (nextSyllable_ <= count) {
        Piece piece = layOutSyllable(nextSyllable_, firstPitchOf_[nextSyllable_ - 1]);
        if (!system.syllables.empty() &&
            (piece.startsSystem || x + piece.width > contentRight)) {
            brokenByVerse = piece.startsSystem;
            break;
        }
        xs.push_back(x);
        const float width = piece.width;
        system.syllables.push_back(std::move(piece.syllable));
        x += width + kSyllableGap * space;
        ++nextSyllable_;
    }
    system.final = nextSyllable_ > count;
    const float contentEnd = x - kSyllableGap * space;

    // A full line is spread to the right margin.
    if (!system.final && !brokenByVerse && system.syllables.size() > 1) {
        const float gaps = static_cast<float>(system.syllables.size() - 1);
        const float stretch = std::min((contentRight - contentEnd) / gaps, kMaxStretch * space);
        if (stretch > 0) {
            for (size_t i = 0; i < xs.size(); ++i)
                xs[i] += stretch * static_cast<float>(i);
        }
    }

    // The clef for the system's notes.
    const size_t firstPitch = system.syllables.empty()
                                  ? pitches_.size()
                                  : firstPitchOf_[static_cast<size_t>(system.syllables.front().number - 1)];
    const size_t endPitch = firstPitchOf_[static_cast<size_t>(nextSyllable_ - 1)];
    std::vector<int> steps;
    for (size_t i = firstPitch; i < endPitch; ++i)
        steps.push_back(pitches_[i].step);
    system.clef = chooseClef(steps, clef_ ? clef_ : std::optional<Clef>(chantClef_));
    if (steps.empty())
        system.clef = clef_ ? *clef_ : chantClef_;
    clef_ = system.clef;
    // Starting from the staff's own range, 0 to 6, keeps the bands above and below from shrinking
    // for notes inside it.
    int highest = 6;
    int lowest = 0;
    for (const int step : steps) {
        highest = std::max(highest, system.clef.positionOf(step));
        lowest = std::min(lowest, system.clef.positionOf(step));
    }
    std::optional<int> custosPosition;
    // The next system's first note under this system's clef; it widens the range like a note.
    if (!system.final && endPitch < pitches_.size()) {
        custosPosition = system.clef.positionOf(pitches_[endPitch].step);
        highest = std::max(highest, *custosPosition);
        lowest = std::min(lowest, *custosPosition);
    }

    // Down the system: labels, St. Gall neumes, the staff, the text.
    const float half = space / 2;
    const float textHeight = metrics_.lineHeight(geometry_.textFont);
    // Called again from pageTop when the system moves to a new page. With the default space a
    // highest note at 9 puts staffTop 300 twips below highestTop; one at 6 or lower, 150.
    const auto placeDown = [&](float top) {
        system.top = top;
        system.neumeTop = top + kNeumeTopBelowTop;
        const float highestTop = system.neumeTop + kNeumeBand * space;
        // The highest note's middle lies half a space below highestTop.
        system.staffTop = highestTop + half + static_cast<float>(std::max(0, highest - 6)) * half;
        system.staffTop = std::max(system.staffTop, highestTop + space);
        const float staffBottom = system.staffTop + 3 * space;
        system.clefY = staffBottom - static_cast<float>(2 * (system.clef.line - 1)) * half;
        const float lowestBottom = staffBottom - static_cast<float>(lowest) * half + half;
        // A note at -4 puts the text 450 twips below the bottom line with the default space.
        const float textTop = std::max(staffBottom + kTextBelow * space, lowestBottom + half);
        system.bottom = textTop + textHeight;
        return textTop;
    };
    float textTop = placeDown(y_);
    // Only a later system moves to a new page; the first stays on page 0 even when it reaches
    // below pageBottom.
    if (geometry_.pageBottom && system.bottom > *geometry_.pageBottom &&
        (system.number > 1 || heading_)) {
        if (system.number > 1) {
            ++page_;
            textTop = placeDown(geometry_.pageTop);
        }
    }
    system.page = page_;
    y_ = system.bottom + kSystemGap * space;
    system.space = space;
    const auto yOf = [&system](int position) { return system.yOf(position); };
    system.clefX = geometry_.margin + kClefLeft * space;

    // Pieces were laid out at 0, 0: each moves by its x, its text to textTop and its neumes to
    // neumeTop; only now, with the clef known, do notes get positions, ledger lines and boxes.
    for (size_t i = 0; i < system.syllables.size(); ++i) {
        StaffSyllable& syllable = system.syllables[i];
        const float dx = xs[i];
        shiftText(syllable.text, dx, textTop);
        syllable.box = syllable.text.box();
        if (syllable.divisionX)
            *syllable.divisionX += dx;
        for (StaffNeume& neume : syllable.neumes) {
            shiftNeume(neume.above, dx, system.neumeTop);
            neume.box = neume.above.box;
            for (StaffNote& note : neume.notes) {
                note.x += dx;
                note.position = system.clef.positionOf(note.step);
                note.y = yOf(note.position);
                for (const int p : ledgerPositions(note.position))
                    note.ledgerLines.push_back(yOf(p));
                // The same box, one note width by one space, for every shape, even a small note.
                note.box = QRectF(note.x, note.y - half, geometry_.noteWidth(), space);
                neume.box = unite(neume.box, note.box);
            }
            syllable.box = unite(syllable.box, neume.box);
        }
    }
    if (custosPosition) {
        Custos custos;
        custos.position = *custosPosition;
        // With the default space the custos begins 30 + 100.2 twips left of the staff's right end.
        custos.x = system.right - space * 0.2f -
                   space * staffglyph::kCustosWidthUnits / staffglyph::kSpaceUnits;
        custos.y = yOf(custos.position);
        for (const int p : ledgerPositions(custos.position))
            custos.ledgerLines.push_back(yOf(p));
        system.custos = custos;
    }
    if (system.final) {
        // The last line's staff ends a little after its last syllable, with a double bar.
        const float end = system.syllables.empty() ? contentLeft : contentEnd;
        system.right = std::min(system.right, end + 2 * space);
    }
    return system;
}

// ---- The whole chant ----

StaffLayout layOutStaff(const Chant& chant, int chantNumber, const NeumeCatalogue& catalogue,
                        const StaffGeometry& geometry, const TextMetrics& metrics) {
    StaffLayout layout;
    layout.geometry = geometry;
    layout.chantNumber = chantNumber;
    StaffLayouter layouter(chant, chantNumber, catalogue, geometry, metrics);
    layout.heading = layouter.heading();
    while (std::optional<StaffSystem> system = layouter.next())
        layout.systems.push_back(std::move(*system));
    // page() counts from 0, so the count is one more.
    layout.pageCount = layouter.page() + 1;
    layout.height = layout.systems.empty() ? 0 : layout.systems.back().bottom;
    return layout;
}

int StaffLayout::noteCount() const {
    int total = 0;
    for (const StaffSystem& system : systems)
        for (const StaffSyllable& syllable : system.syllables)
            for (const StaffNeume& neume : syllable.neumes)
                total += static_cast<int>(neume.notes.size());
    return total;
}

const StaffNote* StaffLayout::noteAt(float x, float y) const {
    // The systems lie one below the other (on one page: the window).
    const auto system = std::lower_bound(
        systems.begin(), systems.end(), y,
        [](const StaffSystem& s, float at) { return s.bottom < at; });
    if (system == systems.end() || y < system->top)
        return nullptr;
    // 30 twips with the default space, widening syllable and note boxes for the test.
    const float slack = geometry.space * 0.2f;
    const StaffNote* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const StaffSyllable& syllable : system->syllables) {
        if (x < syllable.box.left() - slack || x > syllable.box.right() + slack)
            continue;
        for (const StaffNeume& neume : syllable.neumes) {
            for (const StaffNote& note : neume.notes) {
                const QRectF near = note.box.adjusted(-slack, -slack, slack, slack);
                if (!near.contains(QPointF(x, y)))
                    continue;
                // Among notes whose widened boxes hold the point, as in the overlapping squares of
                // a stacked pes, the nearest centre wins; on a tie the earlier note stays.
                const QPointF d = note.box.center() - QPointF(x, y);
                const float distance = static_cast<float>(d.manhattanLength());
                if (distance < bestDistance) {
                    bestDistance = distance;
                    best = &note;
                }
            }
        }
    }
    return best;
}

}  // namespace chant

/*
 * Lines up two syllable sequences in two passes. A dynamic program over a band of the syllable
 * table pairs one syllable with one to maxSplit syllables of the other side, or leaves a syllable
 * alone, pricing each group with GroupCost from text distance, note-count difference and splits.
 * Each cell keeps the group that reached it, so the path is read back from the end and reversed.
 * Each group's notes, joined across its syllables, then go through alignNotes, and running note
 * counts shift the resulting pairs to indices over the whole sequences. sequenceOf builds this
 * input from a chant.
 */
#include "alignment/sequence_alignment.h"

#include "alignment/latin_text.h"
#include "model/pitch_letters.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace chant {

namespace {

// Marks a cell that no path reaches; every finite cost compares below it, so the first reachable
// candidate always replaces it.
constexpr double kUnreached = std::numeric_limits<double>::infinity();

// Up, down, the same, or not known, as a relative position says it.
enum class Direction { Unknown, Up, Down, Same };

// Folds the relative positions into four directions: the plain, leap and half moves up or down
// count alike, and any other value gives Unknown.
Direction directionOf(RelPos relPos) {
    switch (relPos) {
    case RelPos::Up:
    case RelPos::LeapUp:
    case RelPos::HalfUp: return Direction::Up;
    case RelPos::Down:
    case RelPos::LeapDown:
    case RelPos::HalfDown: return Direction::Down;
    case RelPos::Same: return Direction::Same;
    default: return Direction::Unknown;
    }
}

// True when the note and the note sung before it both have pitches, so the step between them is
// known.
bool hasMove(const SequenceNote& note) {
    return note.step != kNoStep && note.previousStep != kNoStep;
}

// Adds pitchMismatch when both notes have pitches and they differ, and contourMismatch when their
// moves disagree. Where one side knows its step, the other side's relative position is checked
// against it, in both directions when both sides know. Where neither side knows, only the
// directions are compared. With default costs, two pitched notes of different pitch whose moves
// also disagree cost 2.0 + 1.5 = 3.5, and equal pitches with fitting moves cost 0.
double noteMatchCost(const SequenceNote& x, const SequenceNote& y, const AlignmentCosts& costs) {
    double cost = 0;
    if (x.step != kNoStep && y.step != kNoStep && x.step != y.step)
        cost += costs.pitchMismatch;
    bool contourFits = true;
    if (hasMove(y)) {
        contourFits = contourAgrees(x.relPos, y.previousStep, y.step);
        if (contourFits && hasMove(x))
            contourFits = contourAgrees(y.relPos, x.previousStep, x.step);
    } else if (hasMove(x)) {
        contourFits = contourAgrees(y.relPos, x.previousStep, x.step);
    } else {
        const Direction dx = directionOf(x.relPos);
        const Direction dy = directionOf(y.relPos);
        // Unknown on either side fits anything, so missing information never costs; Up against
        // Same costs contourMismatch.
        contourFits = dx == Direction::Unknown || dy == Direction::Unknown || dx == dy;
    }
    if (!contourFits)
        cost += costs.contourMismatch;
    return cost;
}

// The cells of the syllable table that are searched: for each row i (syllables of the
// first sequence so far) the columns from lo to hi.
struct Band {
    std::vector<int> lo;
    std::vector<int> hi;
    std::vector<size_t> offset;  // where each row's cells begin in the flat arrays
    size_t cells = 0;

    // Whether column j lies in row i's range; i must already be within 0..n.
    bool has(int i, int j) const {
        return j >= lo[static_cast<size_t>(i)] && j <= hi[static_cast<size_t>(i)];
    }
    // The flat index of a cell; only meaningful where has(i, j) holds.
    size_t at(int i, int j) const {
        return offset[static_cast<size_t>(i)] + static_cast<size_t>(j - lo[static_cast<size_t>(i)]);
    }
};

// A table of at most 250000 cells (n times m, for example 400 by 600) is searched whole; the
// product is taken in 64 bits so it cannot overflow int. In a larger table, row i keeps the
// columns within width of i*m/n, clamped to 0..m. Row 0 then starts at column 0 and row n ends at
// column m, so the start and end cells are always kept. With n = 1000, m = 800 and width 75, row
// 500 covers columns 325 to 475.
Band makeBand(int n, int m, int width) {
    Band band;
    band.lo.resize(static_cast<size_t>(n + 1));
    band.hi.resize(static_cast<size_t>(n + 1));
    band.offset.resize(static_cast<size_t>(n + 1));
    const bool whole = n == 0 || static_cast<qint64>(n) * m <= qint64(250'000);
    for (int i = 0; i <= n; ++i) {
        int lo = 0;
        int hi = m;
        if (!whole) {
            const qint64 centre = static_cast<qint64>(i) * m / n;
            lo = static_cast<int>(std::max<qint64>(0, centre - width));
            hi = static_cast<int>(std::min<qint64>(m, centre + width));
        }
        band.lo[static_cast<size_t>(i)] = lo;
        band.hi[static_cast<size_t>(i)] = hi;
        band.offset[static_cast<size_t>(i)] = band.cells;
        band.cells += static_cast<size_t>(hi - lo + 1);
    }
    return band;
}

int noteCountOf(const std::vector<SequenceSyllable>& s, int first, int count) {
    int notes = 0;
    for (int k = first; k < first + count; ++k)
        notes += static_cast<int>(s[static_cast<size_t>(k)].notes.size());
    return notes;
}

// What a group of `da` syllables of a ending before ia, against `db` of b ending before jb,
// costs (both at least 1).
class GroupCost {
public:
    GroupCost(const std::vector<SequenceSyllable>& a, const std::vector<SequenceSyllable>& b,
              const AlignmentCosts& costs)
        : a_(a), b_(b), costs_(costs) {}

    // The cost is textWeight times the texts' distance, plus noteCountWeight times the note-count
    // difference over the larger count, plus splitCost for each syllable beyond one per side. The
    // larger count is at least 1, so two groups without notes divide by 1. With defaults, equal
    // texts and 3 against 4 notes in a 1:1 group cost 0.3 * 1/4 = 0.075; the same in a 2:1 group
    // adds 0.25.
    double operator()(int ia, int da, int jb, int db) {
        const double textCost = costs_.textWeight * textPart(ia, da, jb, db);
        const int na = noteCountOf(a_, ia - da, da);
        const int nb = noteCountOf(b_, jb - db, db);
        const int larger = std::max({na, nb, 1});
        return textCost +
               costs_.noteCountWeight * std::abs(na - nb) / static_cast<double>(larger) +
               costs_.splitCost * (da + db - 2);
    }

private:
    // The texts' distance; nothing when either side has no text to compare (Volpiano).
    double textPart(int ia, int da, int jb, int db) {
        const QString& lastA = a_[static_cast<size_t>(ia - 1)].text;
        const QString& lastB = b_[static_cast<size_t>(jb - 1)].text;
        if (da == 1 && db == 1) {
            if (lastA.isEmpty() || lastB.isEmpty())
                return 0;
            return textDistance(lastA, lastB);
        }
        // Emptied, not freed: the buffers serve every group.
        joinedA_.resize(0);
        joinedB_.resize(0);
        // A split group compares its texts joined in order, so "do" + "mi" against "domi" gives
        // distance 0.
        for (int k = ia - da; k < ia; ++k)
            joinedA_ += a_[static_cast<size_t>(k)].text;
        for (int k = jb - db; k < jb; ++k)
            joinedB_ += b_[static_cast<size_t>(k)].text;
        if (joinedA_.isEmpty() || joinedB_.isEmpty())
            return 0;
        return textDistance(joinedA_, joinedB_);
    }

    // Held by reference: the sequences and costs must outlive this object.
    const std::vector<SequenceSyllable>& a_;
    const std::vector<SequenceSyllable>& b_;
    const AlignmentCosts& costs_;
    QString joinedA_;
    QString joinedB_;
};

}  // namespace

// Fills the whole (n+1) by (m+1) table, with no band. Each cell takes the cheapest of three moves:
// a note of b alone, a pair, or a note of a alone, and records the choice in move. Row 0 is
// reachable only by b-alone moves and column 0 only by a-alone moves. The path is read back from
// (n, m) and appended after whatever pairs already holds; only the appended part is reversed. Two
// empty lists cost 0 and add no pairs.
double alignNotes(const std::vector<SequenceNote>& a, const std::vector<SequenceNote>& b,
                  const AlignmentCosts& costs, std::vector<IndexPair>& pairs) {
    const size_t n = a.size();
    const size_t m = b.size();
    const size_t width = m + 1;
    std::vector<double> cost((n + 1) * width);
    std::vector<std::uint8_t> move((n + 1) * width);  // 0 both, 1 a alone, 2 b alone
    for (size_t i = 0; i <= n; ++i) {
        for (size_t j = 0; j <= m; ++j) {
            const size_t here = i * width + j;
            if (i == 0 && j == 0) {
                cost[here] = 0;
                continue;
            }
            // Ties, read back from the end: a note of the second side alone comes last (a
            // liquescent note more mostly ends a neume); a note of the first side alone
            // comes before the pairs (a note cut from a melisma mostly lies inside it, the
            // melisma keeping its last note).
            double best = kUnreached;
            std::uint8_t bestMove = 0;
            if (j > 0) {
                best = cost[i * width + j - 1] + costs.noteGap;
                bestMove = 2;
            }
            if (i > 0 && j > 0) {
                const double pair =
                    cost[(i - 1) * width + j - 1] + noteMatchCost(a[i - 1], b[j - 1], costs);
                // Strictly less: an equal-cost pair loses to the b-alone move already chosen.
                if (pair < best) {
                    best = pair;
                    bestMove = 0;
                }
            }
            // Also strict, so a note of a alone wins only when it is cheaper than both other
            // moves.
            if (i > 0 && cost[(i - 1) * width + j] + costs.noteGap < best) {
                best = cost[(i - 1) * width + j] + costs.noteGap;
                bestMove = 1;
            }
            cost[here] = best;
            move[here] = bestMove;
        }
    }
    // Where this call's pairs begin; earlier entries are left as they are.
    const size_t start = pairs.size();
    size_t i = n;
    size_t j = m;
    while (i > 0 || j > 0) {
        const std::uint8_t mv = move[i * width + j];
        if (mv == 0) {
            --i;
            --j;
            pairs.push_back({static_cast<int>(i), static_cast<int>(j)});
        } else if (mv == 1) {
            --i;
            pairs.push_back({static_cast<int>(i), -1});
        } else {
            --j;
            pairs.push_back({-1, static_cast<int>(j)});
        }
    }
    std::reverse(pairs.begin() + static_cast<std::ptrdiff_t>(start), pairs.end());
    return cost[n * width + m];
}

// Each cell (i, j) in the band costs the best predecessor plus one group ending at (i, j).
// Predecessors outside the band are never considered. The groups are then read back from (n, m),
// turned into syllable pairs, and each group's notes are aligned on their own.
SequenceAlignment alignSequences(const std::vector<SequenceSyllable>& a,
                                 const std::vector<SequenceSyllable>& b,
                                 const AlignmentCosts& costs) {
    const int n = static_cast<int>(a.size());
    const int m = static_cast<int>(b.size());
    // At most 15, because took packs both group sizes into one byte as da * 16 + db.
    const int split = std::clamp(costs.maxSplit, 1, 15);
    // The band widens by one eighth of the length difference: 1000 against 840 syllables gives 50
    // + 20 = 70, and with 840000 cells the band is used.
    const Band band = makeBand(n, m, costs.band + std::abs(n - m) / 8);
    std::vector<double> cost(band.cells, kUnreached);
    // How the best path reaches a cell: syllables of a and of b in its last group.
    std::vector<std::uint8_t> took(band.cells, 0);
    GroupCost groupCost(a, b, costs);

    cost[band.at(0, 0)] = 0;
    for (int i = 0; i <= n; ++i) {
        for (int j = band.lo[static_cast<size_t>(i)]; j <= band.hi[static_cast<size_t>(i)]; ++j) {
            if (i == 0 && j == 0)
                continue;
            double best = kUnreached;
            int bestA = 0;
            int bestB = 0;
            // Tries the group of da syllables of a and db syllables of b that ends at (i, j). A
            // gap costs syllableGap. With non-negative text and count weights, a real group costs
            // at least its split cost, so a candidate that cannot beat the best so far skips
            // groupCost and its text joins. An equal cost keeps the earlier candidate.
            auto consider = [&](int da, int db) {
                const int pi = i - da;
                const int pj = j - db;
                if (pi < 0 || pj < 0 || !band.has(pi, pj))
                    return;
                const double before = cost[band.at(pi, pj)];
                // What a group costs at least: its splits.
                const double least =
                    da == 0 || db == 0 ? costs.syllableGap : costs.splitCost * (da + db - 2);
                if (before == kUnreached || before + least >= best)
                    return;
                const double group = (da == 0 || db == 0) ? costs.syllableGap
                                                           : groupCost(i, da, j, db);
                if (before + group < best) {
                    best = before + group;
                    bestA = da;
                    bestB = db;
                }
            };
            // Tried in this order, so ties go to a plain pair first, then a syllable of a alone,
            // then a syllable of b alone, then the splits in growing size.
            consider(1, 1);
            consider(1, 0);
            consider(0, 1);
            for (int k = 2; k <= split; ++k) {
                consider(k, 1);
                consider(1, k);
            }
            const size_t here = band.at(i, j);
            cost[here] = best;
            // For example, two syllables of a against one of b are stored as 33; the start cell
            // keeps 0.
            took[here] = static_cast<std::uint8_t>(bestA * 16 + bestB);
        }
    }

    // The groups, last first.
    struct Group {
        int a, da, b, db;
    };
    std::vector<Group> groups;
    int i = n;
    int j = m;
    while (i > 0 || j > 0) {
        const std::uint8_t t = took[band.at(i, j)];
        const int da = t / 16;
        const int db = t % 16;
        if (da == 0 && db == 0)
            break;  // cannot happen: every cell of the band is reached from the one before
        // The group's start indices in a and b, with its sizes.
        groups.push_back({i - da, da, j - db, db});
        i -= da;
        j -= db;
    }
    std::reverse(groups.begin(), groups.end());

    SequenceAlignment result;
    // The syllable table's cost only; the note alignments' costs are not added.
    result.cost = cost[band.at(n, m)];
    // Running note counts: entry k is the number of notes before syllable k, so syllables with 3,
    // 2 and 4 notes give 0, 3, 5, 9.
    std::vector<int> firstNoteA(static_cast<size_t>(n) + 1, 0);
    std::vector<int> firstNoteB(static_cast<size_t>(m) + 1, 0);
    for (int k = 0; k < n; ++k)
        firstNoteA[static_cast<size_t>(k) + 1] =
            firstNoteA[static_cast<size_t>(k)] + static_cast<int>(a[static_cast<size_t>(k)].notes.size());
    for (int k = 0; k < m; ++k)
        firstNoteB[static_cast<size_t>(k) + 1] =
            firstNoteB[static_cast<size_t>(k)] + static_cast<int>(b[static_cast<size_t>(k)].notes.size());

    std::vector<SequenceNote> notesA;
    std::vector<SequenceNote> notesB;
    std::vector<IndexPair> pairs;
    // A 1:k group repeats a's index and a k:1 group repeats b's. A gap group pairs its syllables
    // with -1, and all its notes come out unpaired because the other side's note list is empty.
    for (const Group& g : groups) {
        if (g.da == 0) {
            for (int k = g.b; k < g.b + g.db; ++k)
                result.syllables.push_back({-1, k});
        } else if (g.db == 0) {
            for (int k = g.a; k < g.a + g.da; ++k)
                result.syllables.push_back({k, -1});
        } else if (g.da == 1) {
            for (int k = g.b; k < g.b + g.db; ++k)
                result.syllables.push_back({g.a, k});
        } else {
            for (int k = g.a; k < g.a + g.da; ++k)
                result.syllables.push_back({k, g.b});
        }
        notesA.clear();
        notesB.clear();
        for (int k = g.a; k < g.a + g.da; ++k)
            notesA.insert(notesA.end(), a[static_cast<size_t>(k)].notes.begin(),
                          a[static_cast<size_t>(k)].notes.end());
        for (int k = g.b; k < g.b + g.db; ++k)
            notesB.insert(notesB.end(), b[static_cast<size_t>(k)].notes.begin(),
                          b[static_cast<size_t>(k)].notes.end());
        pairs.clear();
        alignNotes(notesA, notesB, costs, pairs);
        // These bases shift the group-local note indices to indices over each whole sequence.
        const int baseA = firstNoteA[static_cast<size_t>(g.a)];
        const int baseB = firstNoteB[static_cast<size_t>(g.b)];
        for (const IndexPair& p : pairs)
            result.notes.push_back({p.a < 0 ? -1 : baseA + p.a, p.b < 0 ? -1 : baseB + p.b});
    }
    return result;
}

// previous carries across neume and syllable boundaries, so a syllable's first note gets the pitch
// of the last note before it. A note without a pitched letter resets previous to kNoStep, so the
// note after it has no known move.
std::vector<SequenceSyllable> sequenceOf(const Chant& chant) {
    std::vector<SequenceSyllable> sequence;
    sequence.reserve(chant.syllables.size());
    int previous = kNoStep;
    for (const Syllable& syllable : chant.syllables) {
        SequenceSyllable s;
        s.text = normaliseLatin(syllable.text);
        for (const Neume& neume : syllable.neumes) {
            for (const Note& note : neume.notes) {
                const std::optional<int> step = pitchStep(note.mark);
                const int here = step ? *step : kNoStep;
                s.notes.push_back({note.relPos, here, previous});
                previous = here;
            }
        }
        sequence.push_back(std::move(s));
    }
    return sequence;
}

}  // namespace chant

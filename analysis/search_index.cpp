/*
 * Flattens a store into parallel arrays built once. All syllable texts are folded into one string,
 * with each syllable's start offset. Neume types are kept with their places, and each note keeps
 * its relative position, pitch step and owning neume. A gap entry follows each chant in every
 * array, so no match runs from one chant into the next. search scans these arrays at every start
 * position and reports matches by chant and first and last place; searchExcerpt rebuilds readable
 * context from the store.
 */
#include "analysis/search_index.h"

#include "analysis/text_folding.h"
#include "catalogue/neume_catalogue.h"
#include "model/pitch_letters.h"
#include "model/vocabularies.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace chant {

namespace {

// Marks the place between two chants in the neume and note arrays; no query item equals it.
constexpr qint8 kGap = -128;
constexpr qint16 kNeumeGap = -128;
// The step of a note without a pitched letter; searchNotes treats any negative step as none.
constexpr qint8 kNoLetter = -1;

// Half steps above the lowest letter of each step, for transposed letter queries.
const std::array<int, 15>& semitoneTable() {
    // Built once, on first call, with one entry for each step from 0 to 14.
    static const std::array<int, 15> table = [] {
        std::array<int, 15> t{};
        for (int s = 0; s < 15; ++s)
            t[static_cast<size_t>(s)] = *semitonesAboveLowest(s);
        return t;
    }();
    return table;
}

}  // namespace

// For each syllable, the constructor stores an entry (chant, syllable) and the offset of its
// folded text. For each neume it stores the type and an entry (syllable entry, neume number, first
// note slot). For each note it stores the relPos index, the step or kNoLetter, and the neume slot.
// The newline that closes each chant falls within its last syllable's text range.
SearchIndex::SearchIndex(const ChantStore& store) {
    for (int c = 1; c <= store.chantCount(); ++c) {
        const Chant& chant = store.chant(c);
        for (int s = 1; s <= chant.syllableCount(); ++s) {
            const Syllable& syllable = chant.syllable(s);
            const auto syllableEntry = static_cast<qint32>(syllables_.size());
            syllables_.push_back({c, s});
            textStart_.push_back(static_cast<qint32>(text_.size()));
            appendFolded(syllable.text, text_);
            for (int n = 1; n <= syllable.neumeCount(); ++n) {
                const Neume& neume = syllable.neume(n);
                const auto neumeSlot = static_cast<qint32>(neumes_.size());
                neumeTypes_.push_back(neume.typeIndex);
                neumes_.push_back({syllableEntry, n, static_cast<qint32>(relPos_.size())});
                for (const Note& note : neume.notes) {
                    relPos_.push_back(static_cast<qint8>(vocabularyIndex(note.relPos)));
                    const auto step = pitchStep(note.mark);
                    steps_.push_back(step ? static_cast<qint8>(*step) : kNoLetter);
                    noteNeume_.push_back(neumeSlot);
                }
            }
        }
        text_ += QLatin1Char('\n');
        neumeTypes_.push_back(kNeumeGap);
        // The gap neume's firstNote is the gap note's slot, and syllable entry -1 marks it as no
        // real neume.
        neumes_.push_back({-1, 0, static_cast<qint32>(relPos_.size())});
        relPos_.push_back(kGap);
        steps_.push_back(kNoLetter);
        noteNeume_.push_back(-1);
    }
}

std::vector<SearchHit> SearchIndex::search(const SearchQuery& query) const {
    std::vector<SearchHit> hits;
    switch (query.kind) {
    case SearchKind::Text:
        searchText(query, hits);
        break;
    case SearchKind::Neumes:
        searchNeumes(query, hits);
        break;
    case SearchKind::Contour:
    case SearchKind::Letters:
        searchNotes(query, hits);
        break;
    }
    return hits;
}

void SearchIndex::searchText(const SearchQuery& query, std::vector<SearchHit>& hits) const {
    const qsizetype length = query.folded.size();
    if (length == 0)
        return;
    // The syllable whose folded text holds the character at `pos`.
    auto syllableAt = [this](qsizetype pos) {
        // upper_bound finds the first start after pos, so the start just before it belongs to the
        // owning syllable. With starts 0, 3, 3, 5, where entry 1 is empty, pos 3 gives entry 2,
        // which holds the character.
        const auto after = std::upper_bound(textStart_.begin(), textStart_.end(), pos);
        return static_cast<size_t>(after - textStart_.begin() - 1);
    };
    qsizetype from = 0;
    while (true) {
        const qsizetype pos = text_.indexOf(query.folded, from);
        if (pos < 0)
            break;
        const size_t first = syllableAt(pos);
        const size_t last = syllableAt(pos + length - 1);
        // A text hit names syllables only; neume and note stay 0.
        hits.push_back({syllables_[first].chant,
                        {syllables_[first].syllable, 0, 0},
                        {syllables_[last].syllable, 0, 0}});
        // One hit a syllable: go on from the start of the next one.
        if (first + 1 >= textStart_.size())
            break;
        // The next search begins at the syllable after the match's first one, even when the match
        // runs on past it.
        from = textStart_[first + 1];
    }
}

// Tries every neume slot as a start and compares the query item by item. kAnySearchItem matches
// any type but never the chant gap, so a hit stays inside one chant. The size check keeps i + m
// within the array.
void SearchIndex::searchNeumes(const SearchQuery& query, std::vector<SearchHit>& hits) const {
    const std::vector<int>& items = query.items;
    const size_t m = items.size();
    if (m == 0 || m > neumeTypes_.size())
        return;
    for (size_t i = 0; i + m <= neumeTypes_.size(); ++i) {
        size_t j = 0;
        for (; j < m; ++j) {
            const qint16 type = neumeTypes_[i + j];
            if (type == kNeumeGap || (items[j] != kAnySearchItem && type != items[j]))
                break;
        }
        if (j == m)
            hits.push_back({chantOfNeume(i), neumePlace(i), neumePlace(i + m - 1)});
    }
}

// Contour queries compare relative-position indices, with kAnySearchItem as a wildcard and the gap
// ending any match. Letter queries need a letter on every note of the run. Without transposition,
// each step must equal its item. With transposition, each note's half steps above the run's first
// note must equal the query's: if the query lies 0, 2 and 4 half steps above its first item, the
// run must too.
void SearchIndex::searchNotes(const SearchQuery& query, std::vector<SearchHit>& hits) const {
    const std::vector<int>& items = query.items;
    const size_t m = items.size();
    if (m == 0 || m > relPos_.size())
        return;
    const bool letters = query.kind == SearchKind::Letters;
    const std::array<int, 15>& semitones = semitoneTable();
    for (size_t i = 0; i + m <= relPos_.size(); ++i) {
        size_t j = 0;
        if (letters) {
            const int firstStep = steps_[i];
            // A run must start on a lettered note. The gap note has kNoLetter, so letter matches
            // also stop at chant ends.
            if (firstStep < 0)
                continue;
            for (; j < m; ++j) {
                const int step = steps_[i + j];
                if (step < 0)
                    break;
                if (query.transpose) {
                    const int moved = semitones[static_cast<size_t>(step)] -
                                      semitones[static_cast<size_t>(firstStep)];
                    const int wanted = semitones[static_cast<size_t>(items[j])] -
                                       semitones[static_cast<size_t>(items[0])];
                    if (moved != wanted)
                        break;
                } else if (step != items[j]) {
                    break;
                }
            }
        } else {
            for (; j < m; ++j) {
                const qint8 relPos = relPos_[i + j];
                if (relPos == kGap || (items[j] != kAnySearchItem && relPos != items[j]))
                    break;
            }
        }
        if (j == m) {
            // The first note here is never the gap note, so its neume slot is a real one.
            const int neumeSlot = noteNeume_[i];
            hits.push_back({chantOfNeume(neumeSlot), notePlace(i), notePlace(i + m - 1)});
        }
    }
}

NotePlace SearchIndex::neumePlace(qsizetype neumeSlot) const {
    const NeumeEntry& neume = neumes_[static_cast<size_t>(neumeSlot)];
    return {syllables_[static_cast<size_t>(neume.syllableEntry)].syllable, neume.neume, 0};
}

// The note number within its neume is its slot minus the neume's first note slot, counted from 1.
NotePlace SearchIndex::notePlace(qsizetype noteSlot) const {
    const qint32 neumeSlot = noteNeume_[static_cast<size_t>(noteSlot)];
    NotePlace place = neumePlace(neumeSlot);
    place.note = static_cast<int>(noteSlot - neumes_[static_cast<size_t>(neumeSlot)].firstNote) + 1;
    return place;
}

int SearchIndex::chantOfNeume(qsizetype neumeSlot) const {
    return syllables_[static_cast<size_t>(neumes_[static_cast<size_t>(neumeSlot)].syllableEntry)]
        .chant;
}

namespace {

// What of syllable `s` lies inside the hit, as the excerpt shows it: neume names, symbols
// or letters.
QStringList matchedItems(const Chant& chant, const NeumeCatalogue& catalogue,
                         const SearchQuery& query, const SearchHit& hit, int s) {
    // Text hits have no items, so their excerpts show no parentheses.
    QStringList items;
    if (query.kind == SearchKind::Text)
        return items;
    const Syllable& syllable = chant.syllable(s);
    // Only the hit's first and last syllables are cut at its first and last neume and note;
    // syllables between them show everything.
    const int firstNeume = s == hit.first.syllable ? hit.first.neume : 1;
    const int lastNeume = s == hit.last.syllable ? hit.last.neume : syllable.neumeCount();
    for (int n = maxOf(firstNeume, 1); n <= lastNeume && n <= syllable.neumeCount(); ++n) {
        const Neume& neume = syllable.neume(n);
        if (query.kind == SearchKind::Neumes) {
            const QString name = catalogue.neumeName(neume.typeIndex);
            // A type the catalogue has no name for shows as ?.
            items << (name.isEmpty() ? QStringLiteral("?") : name);
            continue;
        }
        const bool firstOfHit = s == hit.first.syllable && n == hit.first.neume;
        const bool lastOfHit = s == hit.last.syllable && n == hit.last.neume;
        const int firstNote = firstOfHit ? hit.first.note : 1;
        const int lastNote = lastOfHit ? hit.last.note : neume.noteCount();
        for (int m = maxOf(firstNote, 1); m <= lastNote && m <= neume.noteCount(); ++m) {
            const Note& note = neume.note(m);
            if (query.kind == SearchKind::Contour)
                items << relPosSymbol(note.relPos);
            else
                items << QString(QChar(note.mark));
        }
    }
    return items;
}

}  // namespace

// Returns an empty string for a hit whose chant or syllables the store does not have. Otherwise it
// shows the hit's syllables with two syllables of context on each side, clamped to the chant, and
// the hit in brackets. A hit on syllables 4 and 5 of 10 yields syllables 2 to 7, as in a b [c(...)
// d(...)] e f.
QString searchExcerpt(const ChantStore& store, const NeumeCatalogue& catalogue,
                      const SearchQuery& query, const SearchHit& hit) {
    if (!store.hasChant(hit.chant))
        return QString();
    const Chant& chant = store.chant(hit.chant);
    if (!chant.hasSyllable(hit.first.syllable) || !chant.hasSyllable(hit.last.syllable))
        return QString();
    constexpr int kContext = 2;
    const int from = maxOf(1, hit.first.syllable - kContext);
    const int to = minOf(static_cast<int>(chant.syllableCount()), hit.last.syllable + kContext);
    QStringList pieces;
    for (int s = from; s <= to; ++s) {
        QString piece = chant.syllable(s).text;
        if (s >= hit.first.syllable && s <= hit.last.syllable) {
            const QStringList items = matchedItems(chant, catalogue, query, hit, s);
            if (!items.isEmpty())
                piece += QLatin1Char('(') + items.join(QLatin1Char(' ')) + QLatin1Char(')');
        }
        if (s == hit.first.syllable)
            piece.prepend(QLatin1Char('['));
        if (s == hit.last.syllable)
            piece += QLatin1Char(']');
        pieces << piece;
    }
    return pieces.join(QLatin1Char(' '));
}

}  // namespace chant

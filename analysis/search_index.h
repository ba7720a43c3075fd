// Search over every loaded chant. The index lays the collection out once as flat arrays
// (the folded syllable texts as one string, one neume type a neume, one relative position
// and one letter a note, a gap between chants), so that each query is one pass over an
// array. Build it again after the chants change.
#pragma once

#include "analysis/note_walk.h"
#include "analysis/search_query.h"
#include "model/records.h"

#include <QString>

#include <vector>

namespace chant {

struct NeumeCatalogue;

// Where a match lies: chant number, then its first and its last element. A text match
// names syllables only (neume and note 0), a neume match syllables and neumes (note 0), a
// contour or letter match syllables, neumes and notes.
struct SearchHit {
    int chant = 0;
    NotePlace first;
    NotePlace last;

    bool operator==(const SearchHit&) const = default;
};

class SearchIndex {
public:
    SearchIndex() = default;
    explicit SearchIndex(const ChantStore& store);

    // Every match, in chant and sung order. A text match is reported once for the syllable
    // it begins in; neume, contour and letter matches once for each neume or note they begin
    // at (they may overlap). No match runs from one chant into the next.
    std::vector<SearchHit> search(const SearchQuery& query) const;

private:
    struct SyllableEntry {
        qint32 chant;
        qint32 syllable;
    };
    struct NeumeEntry {
        qint32 syllableEntry;
        qint32 neume;
        qint32 firstNote;  // note slot of its note 1
    };

    void searchText(const SearchQuery& query, std::vector<SearchHit>& hits) const;
    void searchNeumes(const SearchQuery& query, std::vector<SearchHit>& hits) const;
    void searchNotes(const SearchQuery& query, std::vector<SearchHit>& hits) const;
    NotePlace neumePlace(qsizetype neumeSlot) const;
    NotePlace notePlace(qsizetype noteSlot) const;
    int chantOfNeume(qsizetype neumeSlot) const;

    std::vector<SyllableEntry> syllables_;
    QString text_;                     // folded syllable texts, a line end after each chant
    std::vector<qint32> textStart_;    // per syllable: where its folded text starts
    std::vector<qint16> neumeTypes_;   // per neume slot; kGap between chants
    std::vector<NeumeEntry> neumes_;   // per neume slot
    std::vector<qint8> relPos_;        // per note slot: its place in relPosNames(), -1 none;
                                       // kGap between chants
    std::vector<qint8> steps_;         // per note slot: a letter's step, -1 none or gap
    std::vector<qint32> noteNeume_;    // per note slot: its neume slot
};

// The matched place with its surroundings for a list of results: up to two syllables of
// text on either side, the matched syllables in [ ], each followed by what matched in it
// in parentheses (neume names, symbols or letters): `Chri ste [e(pes) lei(clivis)] son`.
QString searchExcerpt(const ChantStore& store, const NeumeCatalogue& catalogue,
                      const SearchQuery& query, const SearchHit& hit);

}  // namespace chant

#include "noteentry/note_pages.h"

#include "model/records.h"
#include "noteentry/verse_table.h"

#include <algorithm>

namespace chant {

namespace {

constexpr int kPageLength = 30;
// A cut this many syllables or fewer from a verse end moves to that end.
constexpr int kNearVerseEnd = 9;

// The range index v (1..ends.size() - 1) with ends[v - 1] < s <= ends[v], or 0.
int rangeOf(const std::vector<int>& ends, int s) {
    for (size_t v = 1; v < ends.size(); ++v)
        if (ends[v - 1] < s && s <= ends[v])
            return static_cast<int>(v);
    return 0;
}

// Whether pageVerseEnds() made run 0 a verse of its own.
bool leadingRunIsVerse(const Chant& chant) {
    return chant.syllableCount() > 0 && leadingRunLength(chant) > 0;
}

void turnForward(NotePageState& state, const Chant& chant) {
    const int count = chant.syllableCount();
    const std::vector<int> ends = pageVerseEnds(chant);
    const int last = std::clamp(state.pageLastSyllable, 0, count);

    const int first = last + 1;
    int cut = last + kPageLength;
    const int v = rangeOf(ends, cut);
    if (v != 0 && cut - ends[static_cast<size_t>(v - 1)] > kNearVerseEnd) {
        if (ends[static_cast<size_t>(v)] - cut <= kNearVerseEnd)
            cut = ends[static_cast<size_t>(v)];
    } else if (v != 0) {
        cut = ends[static_cast<size_t>(v - 1)];
    } else {
        cut = count;  // beyond the last verse: the page runs to the chant's end
    }

    if (first > count) {
        state = {count + 1, count};  // the empty page after the last
        return;
    }
    state = {first, std::clamp(cut, first, count)};
}

void turnBackward(NotePageState& state, const Chant& chant) {
    const int count = chant.syllableCount();
    if (count == 0) {
        state = {1, 0};
        return;
    }
    const std::vector<int> ends = pageVerseEnds(chant);
    const int last = std::min(state.pageFirstSyllable - 1, count);
    int start = state.pageFirstSyllable - kPageLength;

    if (start < 1) {  // before the first verse: the first page
        firstPage(state, chant);
        return;
    }
    if (start > count || last < 1) {  // beyond the last verse
        state = {std::max(1, last - kPageLength + 1), last};
        return;
    }
    const int v = rangeOf(ends, start);  // found: 1 <= start <= count = ends.back()
    const int verseStart = ends[static_cast<size_t>(v - 1)];
    const int verseEnd = ends[static_cast<size_t>(v)];
    if (start - verseStart > kNearVerseEnd) {
        if (verseEnd - start <= kNearVerseEnd)
            start = verseEnd + 1;
    } else {
        start = verseStart + 1;
    }
    if (start > last)  // only from a page window left over from a longer chant
        start = std::max(1, last - kPageLength + 1);
    state = {start, last};
}

}  // namespace

std::vector<int> pageVerseEnds(const Chant& chant) {
    const int count = chant.syllableCount();
    std::vector<int> ends{0};
    if (count == 0)
        return ends;

    const int leading = leadingRunLength(chant);
    auto add = [&](int end) {
        if (end > ends.back() && end < count)
            ends.push_back(end);
    };
    add(leading);
    // The table's last total is the end of the chant; syllableCount closes the list.
    const std::vector<qint16>& table = chant.verseSyllableStarts;
    for (size_t v = 1; v + 1 < table.size(); ++v)
        add(leading + table[v]);
    ends.push_back(count);
    return ends;
}

int verseNumberAt(const Chant& chant, int syllable) {
    const int v = rangeOf(pageVerseEnds(chant), syllable);
    if (v == 0)
        return 0;
    return leadingRunIsVerse(chant) ? v - 1 : v;
}

void turnNotePage(NotePageState& state, const Chant& chant, bool forward) {
    if (forward)
        turnForward(state, chant);
    else
        turnBackward(state, chant);
}

void firstPage(NotePageState& state, const Chant& chant) {
    state = {0, 0};
    turnNotePage(state, chant, true);
}

void lastPage(NotePageState& state, const Chant& chant) {
    state.pageFirstSyllable = chant.syllableCount() + 1;
    turnNotePage(state, chant, false);
}

void pressPageButton(NotePageState& state, const Chant& chant, PageButton button) {
    switch (button) {
    case PageButton::First: firstPage(state, chant); break;
    case PageButton::Back: turnNotePage(state, chant, false); break;
    case PageButton::Forward: turnNotePage(state, chant, true); break;
    case PageButton::Last: lastPage(state, chant); break;
    }
}

}  // namespace chant

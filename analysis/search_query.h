// A search over the loaded chants, as the user typed it: a text, a sequence of neume type
// names, a sequence of relative positions or a sequence of letters.
#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace chant {

struct NeumeCatalogue;

enum class SearchKind {
    Text,     // syllable texts, case and accents aside, across syllable boundaries
    Neumes,   // successive neumes by type name; * any one neume
    Contour,  // successive notes by relative-position symbol; * any one note
    Letters,  // successive notes by letter, or by the same intervals when transposed
};

// An item of a sequence that matches any one neume or note.
inline constexpr int kAnySearchItem = -1;

struct SearchQuery {
    SearchKind kind = SearchKind::Text;
    QString source;          // as typed
    QString folded;          // Text: the text folded for comparing
    std::vector<int> items;  // Neumes: type numbers; Contour: places in relPosNames();
                             // Letters: steps (a = 0); kAnySearchItem for *
    bool transpose = false;  // Letters: find the same intervals at any pitch
};

// Reads what the user typed as a query of that kind. Neume names are compared without
// regard to case; names, symbols and letters may be separated by spaces (letters need not
// be). On a mistake returns nothing and puts the reason in `error`.
std::optional<SearchQuery> parseSearchQuery(SearchKind kind, const QString& input,
                                            const NeumeCatalogue& catalogue, bool transpose,
                                            QString* error);

// The name of a kind as the command line and the search panel call it: "text", "neumes",
// "contour", "letters".
QString searchKindName(SearchKind kind);

}  // namespace chant

// The object names of the analysis windows (Check Letters, Search, Statistics) and their
// controls: the names by which tests, the help page and scripts find them. They stand here
// and nowhere else, whatever the code calls the controls.
#pragma once

namespace chant::objectname {

namespace lettercheck {
inline constexpr char kWindow[] = "LetterCheck";
inline constexpr char kScope[] = "Scope";
inline constexpr char kCheckAgain[] = "CheckAgain";
inline constexpr char kSummary[] = "Summary";
inline constexpr char kDisagreements[] = "Disagreements";
}  // namespace lettercheck

namespace search {
inline constexpr char kWindow[] = "Search";
inline constexpr char kKind[] = "SearchKind";
inline constexpr char kQuery[] = "Query";
inline constexpr char kTransposed[] = "Transposed";
inline constexpr char kSearchButton[] = "SearchButton";
inline constexpr char kMessage[] = "SearchMessage";
inline constexpr char kResults[] = "SearchResults";
// The lists of genre, mode and feast: "SearchGenre", "SearchMode", "SearchFeast".
inline constexpr char kFilterPrefix[] = "Search";
}  // namespace search

namespace statistics {
inline constexpr char kWindow[] = "Statistics";
inline constexpr char kScope[] = "Scope";
inline constexpr char kExportCsv[] = "ExportCsv";
inline constexpr char kSummary[] = "Summary";
inline constexpr char kTable[] = "StatisticsTable";
inline constexpr char kChartArea[] = "NeumeTypeChartArea";
inline constexpr char kChart[] = "NeumeTypeChart";
// The lists of genre, mode and feast: "StatisticsGenre", "StatisticsMode", "StatisticsFeast".
inline constexpr char kFilterPrefix[] = "Statistics";
}  // namespace statistics

}  // namespace chant::objectname

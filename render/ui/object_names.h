// The object names of the display windows: the names by which tests, the help page and
// scripts find them ("report", "report1"). They are the windows' names of long standing,
// kept whatever the code calls the windows, and they stand here and nowhere else.
#pragma once

namespace chant::objectname::display {

inline constexpr char kNeumesWindow[] = "report";
inline constexpr char kNotesWindow[] = "report1";
// The picture of a neume's place in the manuscript, shown on Display Neumes.
inline constexpr char kNeumeTip[] = "NeumeTip";

}  // namespace chant::objectname::display

// The object names of the facsimile window and its parts: the names by which tests, the
// help page and scripts find them. They stand here and nowhere else.
#pragma once

namespace chant::objectname::facsimile {

inline constexpr char kWindow[] = "Facsimile";
inline constexpr char kPageList[] = "FacsimilePages";
inline constexpr char kPageView[] = "FacsimilePage";

}  // namespace chant::objectname::facsimile

// The object names of the playback's controls, by which tests and scripts find them; they
// stand here and nowhere else.
#pragma once

namespace chant::objectname::playback {

inline constexpr char kToolBar[] = "PlaybackBar";
inline constexpr char kPlay[] = "mnuPlay";
inline constexpr char kStop[] = "mnuStop";
inline constexpr char kTempo[] = "PlaybackTempo";
inline constexpr char kTranspose[] = "PlaybackTranspose";
inline constexpr char kFlatB[] = "PlaybackFlatB";

}  // namespace chant::objectname::playback

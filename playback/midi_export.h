// File > Export > MIDI: the current chant, or every loaded chant (a track each), as a
// Standard MIDI File played at the playback's tempo and transposition. Asks for the file
// in the save dialog (starting in `lastFolder`, which then holds the folder chosen),
// writes it all or nothing and lists what MIDI could not hold. "No chant to export" when
// there is none. False when nothing was written.
#pragma once

#include "model/records.h"
#include "playback/playback_settings.h"

#include <QString>

namespace chant {

struct AppPaths;
class Prompter;

bool exportMidiFile(bool allChants, const ChantStore& store, const PlaybackSettings& settings,
                    Prompter& prompter, const AppPaths& paths, QString& lastFolder);

}  // namespace chant

// The Enter Notes command of the data-entry window, without its window: the checks and
// messages, the one-time preparation of the chant's verse table, and the first page.
#pragma once

#include "noteentry/note_pages.h"

#include <QString>

#include <functional>

namespace chant {

struct ChantStore;
class Prompter;

// The messages, in the language of the interface.
QString noChantToDisplay();         // "No chant to display"
QString noNeumesToEnterNotesFor();  // "No neumes to enter notes for"

// Enter Notes up to the drawing of the page:
//  - no current chant: "No chant to display", false;
//  - a chant whose only syllable (or no syllable at all) has no neumes: "No neumes to enter
//    notes for", false;
//  - otherwise `commitEdits` runs (pending edits of the data-entry window are stored), the
//    chant's verse table is built if the chant has none yet (notesPrepared), `page`
//    becomes the first page, and the result is true: the caller draws the page.
// A chant of several syllables without any neume passes; its page then shows the message
// when it is drawn.
bool beginEnterNotes(ChantStore& store, NotePageState& page, Prompter& prompter,
                     const std::function<void()>& commitEdits = {});

}  // namespace chant

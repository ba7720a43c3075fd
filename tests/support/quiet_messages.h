// Keeps the offscreen platform's notices about window features it lacks, and Qt
// Multimedia's about a missing sound server, out of the test output; every other message
// goes through as usual.
#pragma once

namespace chanttest {

void installQuietMessageHandler();

}  // namespace chanttest

// Keeps the offscreen platform's notices about window features it lacks out of the test
// output; every other message goes through as usual.
#pragma once

namespace chanttest {

void installQuietMessageHandler();

}  // namespace chanttest

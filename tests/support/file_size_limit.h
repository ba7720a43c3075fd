// Runs a piece of a test while the files this process writes may grow only to a few
// kilobytes: a write beyond fails with "File too large", as on a full disk.
#pragma once

#include <QtGlobal>

#include <functional>

namespace chanttest {

// True when the limit could be set (and was lifted again afterwards); `run` runs either
// way only when it was. Unix only: false elsewhere.
bool withFileSizeLimit(qint64 bytes, const std::function<void()>& run);

}  // namespace chanttest

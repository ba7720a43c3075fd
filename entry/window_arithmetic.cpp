#include "entry/commands.h"

namespace chant {

void moveWindowToEnd(std::array<qint16, 6>& at, qint16& slot, int count, int columnCount) {
    const int first = maxOf(1, count - columnCount + 1);
    for (int k = 1; k <= columnCount; ++k)
        at[static_cast<size_t>(k)] = static_cast<qint16>(first + k - 1);
    slot = static_cast<qint16>(maxOf(1, minOf(count, columnCount)));
}

}  // namespace chant

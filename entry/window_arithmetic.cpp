#include "entry/commands.h"

namespace chant {

void moveWindowToEnd(ColumnWindow& at, qint16& slot, int count, int columnCount) {
    const int first = maxOf(1, count - columnCount + 1);
    for (int k = 1; k <= columnCount; ++k)
        at[k] = static_cast<qint16>(first + k - 1);
    // An empty sequence keeps column 1, its Add column, selected.
    slot = static_cast<qint16>(maxOf(1, minOf(count, columnCount)));
}

void keepSelectionInSequence(ColumnWindow& at, qint16& slot, int count,
                             int columnCount) {
    int selected = minOf(maxOf(1, static_cast<int>(slot)), columnCount);
    // The usual step: the column before now shows the element that was selected.
    if (at[selected] > count && selected > 1)
        --selected;
    const int target = maxOf(count, 1);
    if (at[selected] > target) {
        int first = target - selected + 1;
        if (first < 1) {
            first = 1;
            selected = target;
        }
        for (int k = 1; k <= columnCount; ++k)
            at[k] = static_cast<qint16>(first + k - 1);
    }
    slot = static_cast<qint16>(selected);
}

}  // namespace chant

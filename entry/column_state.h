// Which syllables, neumes and notes the data-entry window shows. Each of its three
// windows has five columns showing consecutive element numbers (a window may reach past
// the end of its sequence) and one selected column.
#pragma once

#include <QtGlobal>

#include <array>

namespace chant {

struct ColumnState {
    static constexpr int syllableSlots = 5;
    static constexpr int neumeSlots = 5;
    static constexpr int noteSlots = 5;

    // Index 1..5 is the column; index 0 is unused.
    std::array<qint16, 6> syllableAt{0, 1, 2, 3, 4, 5};
    std::array<qint16, 6> neumeAt{0, 1, 2, 3, 4, 5};
    std::array<qint16, 6> noteAt{0, 1, 2, 3, 4, 5};
    qint16 syllableSlot = 1;
    qint16 neumeSlot = 1;
    qint16 noteSlot = 1;

    // The selected elements' numbers.
    qint16 selectedSyllable() const { return syllableAt[syllableSlot]; }
    qint16 selectedNeume() const { return neumeAt[neumeSlot]; }
    qint16 selectedNote() const { return noteAt[noteSlot]; }

    void resetNoteWindow() {
        for (int k = 1; k <= noteSlots; ++k)
            noteAt[k] = static_cast<qint16>(k);
        noteSlot = 1;
    }
    void resetNeumeWindow() {
        for (int k = 1; k <= neumeSlots; ++k)
            neumeAt[k] = static_cast<qint16>(k);
        neumeSlot = 1;
        resetNoteWindow();
    }
    void resetSyllableWindow() {
        for (int k = 1; k <= syllableSlots; ++k)
            syllableAt[k] = static_cast<qint16>(k);
        resetNeumeWindow();
        syllableSlot = 1;
    }

    bool operator==(const ColumnState&) const = default;
};

}  // namespace chant

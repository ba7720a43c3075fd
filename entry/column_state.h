// Which syllables, neumes and notes the data-entry window shows. Each of its three
// windows has kColumnCount columns showing consecutive element numbers (a window may reach
// past the end of its sequence) and one selected column.
#pragma once

#include <QtGlobal>

#include <array>
#include <cstddef>
#include <initializer_list>

namespace chant {

// The number of columns of each window of the data-entry window.
inline constexpr int kColumnCount = 5;

// One item for each column of a window. Columns are numbered 1..kColumnCount, as
// elements are everywhere in the program: columns[k] is column k, held at k - 1.
template <typename T>
class Columns {
public:
    constexpr Columns() = default;
    // Column 1 holds the first value, column 2 the second...
    constexpr Columns(std::initializer_list<T> values) {
        std::size_t i = 0;
        for (const T& v : values)
            if (i < items_.size())
                items_[i++] = v;
    }

    T& operator[](int k) { return items_[static_cast<std::size_t>(k - 1)]; }
    const T& operator[](int k) const { return items_[static_cast<std::size_t>(k - 1)]; }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    bool operator==(const Columns&) const = default;

private:
    std::array<T, kColumnCount> items_{};
};

// The element numbers a window's columns show.
using ColumnWindow = Columns<qint16>;

struct ColumnState {
    static constexpr int syllableSlots = kColumnCount;
    static constexpr int neumeSlots = kColumnCount;
    static constexpr int noteSlots = kColumnCount;

    ColumnWindow syllableAt{1, 2, 3, 4, 5};
    ColumnWindow neumeAt{1, 2, 3, 4, 5};
    ColumnWindow noteAt{1, 2, 3, 4, 5};
    qint16 syllableSlot = 1;  // the selected column, 1..kColumnCount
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

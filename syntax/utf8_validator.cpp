/*
 * Validates UTF-8 a piece at a time: a lead byte gives a character's length, a possibly incomplete
 * prefix is checked, and check keeps a prefix cut by a piece's end in pending_ for the next call.
 * checked_ makes returned offsets count from the text's first byte.
 */
#include "syntax/utf8_validator.h"

#include <cstdint>
#include <cstring>

namespace chant {

int utf8LengthOf(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    // 0xC0 and 0xC1 could only begin overlong two-byte forms; continuation bytes and 0xF5 upward
    // begin none.
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

bool isUtf8CharacterStart(const unsigned char* bytes, int size) {
    const unsigned char lead = bytes[0];
    if (utf8LengthOf(lead) == 0)
        return false;
    for (int i = 1; i < size; ++i) {
        const unsigned char c = bytes[i];
        if ((c & 0xC0) != 0x80)
            return false;
        // Only the second byte's range depends on the lead.
        if (i == 1) {
            if ((lead == 0xE0 && c < 0xA0)      // overlong
                || (lead == 0xED && c >= 0xA0)  // surrogate
                || (lead == 0xF0 && c < 0x90)   // overlong
                || (lead == 0xF4 && c >= 0x90))  // above U+10FFFF
                return false;
        }
    }
    return true;
}

qint64 Utf8Validator::check(const char* bytes, qsizetype size) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes);
    qsizetype i = 0;
    // First the character the last piece cut short.
    while (pendingSize_ > 0 && i < size) {
        pending_[pendingSize_++] = p[i++];
        if (!isUtf8CharacterStart(pending_, pendingSize_))
            return checked_ + i - pendingSize_;
        if (pendingSize_ == utf8LengthOf(pending_[0]))
            pendingSize_ = 0;
    }
    while (i < size) {
        // Plain ASCII eight bytes at a time.
        while (i + 8 <= size) {
            std::uint64_t word;
            std::memcpy(&word, p + i, sizeof word);
            if (word & 0x8080808080808080ULL)
                break;
            i += 8;
        }
        while (i < size && p[i] < 0x80)
            ++i;
        if (i >= size)
            break;
        nonAscii_ = true;
        const int length = utf8LengthOf(p[i]);
        const qsizetype left = size - i;
        const int available = length <= left ? length : static_cast<int>(left);
        if (length == 0 || !isUtf8CharacterStart(p + i, available))
            return checked_ + i;
        if (available < length) {
            std::memcpy(pending_, p + i, static_cast<size_t>(available));
            pendingSize_ = available;
            i = size;
            break;
        }
        i += length;
    }
    // Includes bytes held in pending_, which is why finish() subtracts pendingSize_.
    checked_ += size;
    return -1;
}

}  // namespace chant

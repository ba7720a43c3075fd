// Checks a text for well-formed UTF-8 piece by piece, as it is read a block at a time:
// a character cut by the end of one piece is finished with the first bytes of the next.
// Plain ASCII is passed over eight bytes at a time.
//
// Well-formed means: no overlong forms, no surrogate code points, nothing above
// U+10FFFF, no sequence cut short, no stray continuation byte.
#pragma once

#include <QtGlobal>

namespace chant {

class Utf8Validator {
public:
    // Checks the next piece of the text. Returns the offset (counted from the first byte
    // ever checked) of the first byte that begins no well-formed character, or -1 when
    // everything so far is well-formed. After a failure the validator must be reset.
    qint64 check(const char* bytes, qsizetype size);
    // At the end of the text: the offset of a character the end cut short, or -1.
    qint64 finish() const { return pendingSize_ > 0 ? checked_ - pendingSize_ : -1; }
    // True once a byte beyond ASCII has been checked.
    bool sawNonAscii() const { return nonAscii_; }
    // Bytes checked so far.
    qint64 checked() const { return checked_; }
    void reset() { *this = Utf8Validator(); }

private:
    qint64 checked_ = 0;
    unsigned char pending_[4] = {};  // the beginning of a character cut by a piece's end
    int pendingSize_ = 0;
    bool nonAscii_ = false;
};

// The length of the UTF-8 character that begins with `lead`: 1 to 4, or 0 for a byte no
// character begins with.
int utf8LengthOf(unsigned char lead);
// True when the `size` bytes at `bytes` (1 to the length its lead byte announces) begin a
// well-formed character.
bool isUtf8CharacterStart(const unsigned char* bytes, int size);

}  // namespace chant

// Time bounds for the tests that read large or hostile files: a reader with no path that
// slows down with the square of its input stays well within them; one with such a path
// takes minutes.
#pragma once

#include "model/address_sanitizer.h"

#include <QtGlobal>

namespace chanttest {

#ifdef CHANT_ADDRESS_SANITIZER
inline constexpr bool kUnderAddressSanitizer = true;
#else
inline constexpr bool kUnderAddressSanitizer = false;
#endif

// `normal` milliseconds in a normal build; `underSanitizer` under AddressSanitizer, which
// slows every reader down several times.
constexpr qint64 timeBound(qint64 normal, qint64 underSanitizer) {
    return kUnderAddressSanitizer ? underSanitizer : normal;
}

}  // namespace chanttest

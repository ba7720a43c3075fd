// Time bounds for the tests that read large or hostile files: a reader with no path that
// slows down with the square of its input stays well within them; one with such a path
// takes minutes.
#pragma once

#include <QtGlobal>

// g++ tells a build under AddressSanitizer with __SANITIZE_ADDRESS__, clang with
// __has_feature.
#if defined(__SANITIZE_ADDRESS__)
#define CHANT_TEST_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CHANT_TEST_UNDER_ASAN 1
#endif
#endif

namespace chanttest {

#ifdef CHANT_TEST_UNDER_ASAN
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

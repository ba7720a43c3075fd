// Whether this build runs under AddressSanitizer: CHANT_ADDRESS_SANITIZER is defined then.
// g++ tells it with __SANITIZE_ADDRESS__, clang with __has_feature; code that asks one
// compiler's way alone misses the other's sanitizer build.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#define CHANT_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CHANT_ADDRESS_SANITIZER 1
#endif
#endif

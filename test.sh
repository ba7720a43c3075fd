#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite, once in a
# normal build and once under AddressSanitizer and UndefinedBehaviorSanitizer.
#
# Both builds are unity builds (CMAKE_UNITY_BUILD: the files of a library compiled eight
# at a time, a test program's sixteen) and use Ninja when it is installed; the sanitizer
# build compiles with clang when it is installed. Measured on a clean clone without
# ccache, 13 December 2026 (docs/developing.md, Build time): 8 min 42 s to 9 min 19 s in
# four runs on two quiet cores, down from 17 minutes (and from 23 to 25 the day before).
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/install-deps.sh --tests
jobs="$(nproc)"
export QT_QPA_PLATFORM=offscreen

# configure DIR ARGUMENTS...: Ninja for a build folder made here, or whatever generator
# an existing one was made with.
configure() {
  local dir="$1"
  shift
  local generator=()
  if [ ! -f "$dir/CMakeCache.txt" ] && command -v ninja >/dev/null 2>&1; then
    generator=(-G Ninja)
  fi
  cmake -S . -B "$dir" "${generator[@]}" -DCMAKE_UNITY_BUILD=ON "$@"
}

configure build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

if [ "${CHANT_SKIP_SANITIZERS:-0}" != "1" ]; then
  # The sanitizer build compiles with clang when it is installed, as the fuzzers do: under
  # the sanitizers it compiles this code in about 60% of g++'s time, and the program
  # passes a second compiler's warnings and checks besides.
  # A folder made with another compiler is made anew: CMake would forget the options
  # given here when the compiler changes.
  sanitizer_compiler=()
  if clang="$(command -v clang++)"; then
    sanitizer_compiler=(-DCMAKE_CXX_COMPILER="$clang")
    cached="$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' build-sanitize/CMakeCache.txt 2>/dev/null || true)"
    if [ -n "$cached" ] && [ "$cached" != "$clang" ]; then
      echo "build-sanitize was made with $cached; making it anew with $clang"
      rm -rf build-sanitize
    fi
  fi
  configure build-sanitize -DCMAKE_BUILD_TYPE=Debug -DCHANT_SANITIZE=ON -DCHANT_BENCH=OFF \
    "${sanitizer_compiler[@]}"
  cmake --build build-sanitize -j "$jobs"
  ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-sanitize --output-on-failure -j "$jobs"
fi

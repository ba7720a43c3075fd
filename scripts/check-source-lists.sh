#!/usr/bin/env bash
# Checks that every .cpp and .h of the sources is listed in the CMakeLists.txt of its
# folder (or of the nearest folder above that has one), so that a file nobody added to
# the build fails the tests instead of being silently left out. Prints each file that is
# not listed and fails if there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

folders=(model syntax catalogue files render facsimile entry details noteentry interchange analysis
         recovery playback typing app tools tests bench fuzz)
failures=0
while IFS= read -r file; do
  # The nearest CMakeLists.txt at or above the file's folder, and the file's name from there.
  dir="${file%/*}"
  while [ ! -f "$dir/CMakeLists.txt" ] && [[ "$dir" == */* ]]; do dir="${dir%/*}"; done
  name="${file#"$dir"/}"
  # A test or benchmark is listed by its name without .cpp.
  case "$dir" in
    tests | bench | fuzz) [[ "$name" == */* ]] || name="${name%.cpp}" ;;
  esac
  if ! grep -qE "(^|[[:space:](])${name//./\\.}([[:space:])]|$)" "$dir/CMakeLists.txt"; then
    echo "$file is not listed in $dir/CMakeLists.txt"
    failures=$((failures + 1))
  fi
done < <(find "${folders[@]}" -path tests/data -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print | LC_ALL=C sort)

if [ "$failures" -ne 0 ]; then
  echo "$failures source files are not in the build"
  exit 1
fi

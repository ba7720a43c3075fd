#!/usr/bin/env bash
# Checks that every folder of the sources uses only folders below it: prints each
# #include "..." that reaches a folder on its own level or above, and fails if there is one.
#
#   model -> syntax -> catalogue -> files -> properties -> render, facsimile
#         -> entry, details, noteentry, staff
#         -> interchange, analysis, recovery, alignment, playback -> typing, proposals
#         -> the windows (*/ui) -> app, tools
#
# A folder may include its own headers; render/qt belongs to render. The windows of one
# folder (entry/ui ...) use the core below them, not each other. tests/, bench/ and fuzz/
# may use everything.
set -euo pipefail
cd "$(dirname "$0")/.."

# Sets `level` to the level of folder $1 (empty for a folder outside the layers).
level_of() {
  case "$1" in
    */ui) level=9 ;;
    model) level=0 ;;
    syntax) level=1 ;;
    catalogue) level=2 ;;
    files) level=3 ;;
    properties) level=4 ;;
    render | facsimile) level=5 ;;
    entry | details | noteentry | staff) level=6 ;;
    interchange | analysis | recovery | alignment | playback) level=7 ;;
    typing | proposals) level=8 ;;
    app | tools) level=10 ;;
    *) level="" ;;
  esac
}

# Sets `folder` to the folder path $1 belongs to: "entry/ui" for the windows, "render"
# for render/qt.
folder_of() {
  local dir="${1%/*}"
  case "$dir" in
    */ui) folder="$dir" ;;
    *) folder="${dir%%/*}" ;;
  esac
}

failures=0
while IFS= read -r file; do
  folder_of "$file"
  from="$folder"
  level_of "$from"
  from_level="$level"
  [ -n "$from_level" ] || continue
  while IFS= read -r line; do
    target="${line#*\"}"
    target="${target%%\"*}"
    [[ "$target" == */* ]] || continue
    folder_of "$target"
    to="$folder"
    [ "$to" = "$from" ] && continue
    level_of "$to"
    to_level="$level"
    if [ -z "$to_level" ] || [ "$to_level" -ge "$from_level" ]; then
      echo "$file: $from may not include $target"
      failures=$((failures + 1))
    fi
  done < <(grep -E '^[[:space:]]*#[[:space:]]*include[[:space:]]+"' "$file" || true)
done < <(find . -mindepth 1 \( -name '.*' -o -name 'build*' \) -prune -o \( -name '*.h' -o -name '*.cpp' \) -print |
         sed 's|^\./||' | sort)

if [ "$failures" -gt 0 ]; then
  echo "$failures include(s) against the layers"
  exit 1
fi
echo "layers: every include points down"

#!/usr/bin/env bash
# The program's start as a user sees it: from launching chant-entry to its frame shown on
# the screen (mapped and viewable), by wall clock, median of several starts.
#
# Usage: bench/program_start.sh [RUNS] [BUILD_DIR...]   (default 7 runs, build/)
# With several build folders (this build and an earlier one, say), their programs start in
# turns, so that a busy machine slows them alike, and each gets its own median.
# Needs xdotool; without a DISPLAY it starts its own Xvfb on a free display number.
set -euo pipefail
runs=${1:-7}
shift || true
builds=("$@")
[ "${#builds[@]}" -gt 0 ] || builds=(build)
for build in "${builds[@]}"; do
  [ -x "$build/bin/chant-entry" ] || { echo "no $build/bin/chant-entry: build chant-entry first" >&2; exit 1; }
done
command -v xdotool >/dev/null || { echo "xdotool is not installed" >&2; exit 1; }

xvfb_pid=""
cleanup() {
  [ -n "${app_pid:-}" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "${home:-}" ] && rm -rf "$home"
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
}
trap cleanup EXIT
if [ -z "${DISPLAY:-}" ]; then
  command -v Xvfb >/dev/null || { echo "no DISPLAY and no Xvfb" >&2; exit 1; }
  for n in $(seq 150 199); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || { display=":$n"; break; }
  done
  Xvfb "$display" -screen 0 1600x1200x24 >/dev/null 2>&1 &
  xvfb_pid=$!
  export DISPLAY="$display"
  for _ in $(seq 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.05; done
fi
unset QT_QPA_PLATFORM

home=$(mktemp -d)
# Starts one program and sets ms to how long its frame took to show, or to "failed" when
# it ended first (a display now and then refuses a connection).
start_once() {
  local program=$1 start end
  start=$(date +%s%N)
  HOME="$home" XDG_RUNTIME_DIR="$home" "$program" >"$home/out" 2>&1 &
  app_pid=$!
  until xdotool search --onlyvisible --name '^Chant data entry$' >/dev/null 2>&1; do
    if ! kill -0 "$app_pid" 2>/dev/null; then
      wait "$app_pid" 2>/dev/null || true
      app_pid=""
      ms=failed
      return
    fi
    sleep 0.002
  done
  end=$(date +%s%N)
  kill "$app_pid" 2>/dev/null; wait "$app_pid" 2>/dev/null || true
  app_pid=""
  ms=$(( (end - start) / 1000000 ))
}

declare -A times
failures=0
for _ in $(seq "$runs"); do
  for build in "${builds[@]}"; do
    while true; do
      start_once "$build/bin/chant-entry"
      [ "$ms" != failed ] && break
      # Start again, but not for ever.
      failures=$((failures + 1))
      if [ "$failures" -ge 3 ]; then
        echo "chant-entry ($build) ended before its frame showed:" >&2
        cat "$home/out" >&2
        exit 1
      fi
    done
    times[$build]="${times[$build]:-} $ms"
  done
done
for build in "${builds[@]}"; do
  sorted=($(printf '%s\n' ${times[$build]} | sort -n))
  echo "$build/bin/chant-entry start to frame shown: median ${sorted[$(( runs / 2 ))]} ms" \
       "(fastest ${sorted[0]} ms, slowest ${sorted[$(( runs - 1 ))]} ms, $runs starts)"
done

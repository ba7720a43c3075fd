#!/usr/bin/env bash
# The program's start as a user sees it: from launching chant-entry to its frame shown on
# the screen (mapped and viewable), by wall clock, median of several starts.
#
# Usage: bench/program_start.sh [RUNS] [BUILD_DIR]   (default 7 runs, build/)
# Needs xdotool; without a DISPLAY it starts its own Xvfb on a free display number.
set -euo pipefail
runs=${1:-7}
build=${2:-build}
program="$build/bin/chant-entry"
[ -x "$program" ] || { echo "no $program: build chant-entry first" >&2; exit 1; }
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
times=()
failures=0
while [ "${#times[@]}" -lt "$runs" ]; do
  start=$(date +%s%N)
  HOME="$home" XDG_RUNTIME_DIR="$home" "$program" >"$home/out" 2>&1 &
  app_pid=$!
  shown=1
  until xdotool search --onlyvisible --name '^Chant data entry$' >/dev/null 2>&1; do
    if ! kill -0 "$app_pid" 2>/dev/null; then shown=0; break; fi
    sleep 0.002
  done
  end=$(date +%s%N)
  kill "$app_pid" 2>/dev/null; wait "$app_pid" 2>/dev/null || true
  app_pid=""
  if [ "$shown" = 1 ]; then
    times+=($(( (end - start) / 1000000 )))
  else
    # A display now and then refuses a connection: start again, but not for ever.
    failures=$((failures + 1))
    if [ "$failures" -ge 3 ]; then
      echo "chant-entry ended before its frame showed:" >&2
      cat "$home/out" >&2
      exit 1
    fi
  fi
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
echo "chant-entry start to frame shown: median ${sorted[$(( runs / 2 ))]} ms" \
     "(fastest ${sorted[0]} ms, slowest ${sorted[$(( runs - 1 ))]} ms, $runs starts)"

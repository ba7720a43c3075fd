#!/usr/bin/env bash
# Runs chant-tool over the test files with every command and option that scripts rely on,
# and keeps each run's standard output, standard error, exit status and written files in
# one folder. Two such folders, made before and after a change, are compared with
# `diff -r`: chant-tool's outputs are a contract, so a change that means to keep
# behaviour must leave them equal byte for byte.
#
#   scripts/tool-outputs.sh build/bin/chant-tool /tmp/before
#   ... change, build ...
#   scripts/tool-outputs.sh build/bin/chant-tool /tmp/after
#   diff -r /tmp/before /tmp/after
set -uo pipefail
if [ $# -ne 2 ]; then
  echo "usage: $0 CHANT-TOOL OUTPUT-FOLDER" >&2
  exit 2
fi
tool="$(realpath "$1")"
out="$2"
source_dir="$(cd "$(dirname "$0")/.." && pwd)"
rm -rf "$out"
mkdir -p "$out/in" "$out/runs"
cp "$source_dir"/tests/data/*.cht "$source_dir"/tests/data/*.gabc "$source_dir"/tests/data/mini.dat \
   "$source_dir"/tests/data/gabc/*.gabc "$source_dir"/tests/data/mei/*.mei "$out/in/"
cp "$source_dir"/tests/data/proposals/* "$out/in/"
cd "$out"

count=0
# run NAME ARGUMENTS...: one run of chant-tool, with its written files named NAME.*
run() {
  local name="$1"
  shift
  count=$((count + 1))
  local dir="runs/$(printf '%03d' "$count")-$name"
  mkdir -p "$dir"
  (cd "$dir" && "$tool" "$@" >stdout 2>stderr; echo $? >status)
}

charts=(small letters messages communion_factus_est truncated)
for c in "${charts[@]}"; do
  f="../../in/$c.cht"
  run "$c-check" check "$f"
  run "$c-check-letters" check "$f" --letters
  run "$c-check-strict" check "$f" --letters --strict
  run "$c-dump" dump "$f"
  run "$c-stats" stats "$f"
  run "$c-stats-chant1" stats "$f" --chant 1
  run "$c-convert" convert "$f" out.cht
  run "$c-gabc" export "$f" --gabc out.gabc --chant 1
  run "$c-mei" export "$f" --mei out.mei
  run "$c-mei-chant1" export "$f" --mei out.mei --chant 1
  run "$c-volpiano" export "$f" --volpiano out.txt
  run "$c-contour" export "$f" --volpiano out.txt --contour
  run "$c-render-ops" render "$f" --chant 1 --ops
  run "$c-render-notes-ops" render "$f" --chant 1 --notes --ops
  run "$c-render-narrow" render "$f" --chant 1 --width 4000 --ops
  run "$c-render-svg" render "$f" --chant 1 --svg out.svg
  run "$c-render-png" render "$f" --chant 1 --png out.png
  run "$c-render-staff-ops" render "$f" --chant 1 --staff --ops
  run "$c-render-staff-svg" render "$f" --chant 1 --staff --svg out.svg
  run "$c-pages" pages "$f" --chant 1 --steps enter,forward,forward,back,last,first
  run "$c-pages-ops" pages "$f" --chant 1 --steps enter,forward,last --ops
  run "$c-search-text" search "$f" --text a
  run "$c-search-neumes" search "$f" --neumes "pes clivis"
  run "$c-search-contour" search "$f" --contour "+ -"
  run "$c-search-letters" search "$f" --letters fg --transpose
done
for c in communion_factus_est alleluia communio two_lines; do
  run "$c-import-gabc" import "../../in/$c.gabc" out.cht
  run "$c-import-gabc-dump" dump "../../runs/$(printf '%03d' "$count")-$c-import-gabc/out.cht"
done
for c in st_gall_examples verovio_output; do
  run "$c-import-mei" import "../../in/$c.mei" out.cht
  run "$c-import-mei-dump" dump "../../runs/$(printf '%03d' "$count")-$c-import-mei/out.cht"
done
for s in factus_est_square.gabc factus_est_edition.gabc factus_est.volpiano st_gall_examples.mei; do
  run "propose-$s" propose ../../in/factus_est_unlettered.cht --chant 1 --from "../../in/$s"
done
run propose-write propose ../../in/factus_est_unlettered.cht --chant 1 \
  --from ../../in/factus_est.volpiano --write out.cht
run propose-bad-source propose ../../in/communion_factus_est.cht --chant 1 --from ../../in/mini.dat
run catalogue-mini catalogue ../../in/mini.dat
run catalogue-mini-with --catalogue ../../in/mini.dat check ../../in/small.cht
run missing-file check ../../in/nothing.cht
run no-command
run unknown-command frobnicate
run bad-option check ../../in/small.cht --frob
run chant-out-of-range export ../../in/small.cht --gabc out.gabc --chant 99
run version --version
# Added later: new runs go here, so that the runs before keep their numbers.
for c in "${charts[@]}"; do
  run "$c-cantus-csv" export "../../in/$c.cht" --cantus-csv out.csv
done
for c in alleluia_dies_sanctificatus offertorium_tui_sunt_caeli; do
  run "$c-import-gabc" import "../../in/$c.gabc" out.cht
  run "$c-cantus-csv" export "../../runs/$(printf '%03d' "$count")-$c-import-gabc/out.cht" --cantus-csv out.csv
done
for c in "${charts[@]}"; do
  run "$c-midi" export "../../in/$c.cht" --midi out.mid
  run "$c-midi-chant1" export "../../in/$c.cht" --midi out.mid --chant 1
done
echo "$count runs in $out/runs"

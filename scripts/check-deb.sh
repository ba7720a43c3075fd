#!/usr/bin/env bash
# Builds the Debian package from a build folder and checks it without installing it on
# this system: its dependencies, its files, and the programs unpacked into a scratch root
# (dpkg -x), run from there. With --apt, also asks apt whether this system could install
# it (a simulation).
#
#   scripts/check-deb.sh [--apt] BUILD_DIR
set -euo pipefail
apt_too=0
if [ "${1:-}" = "--apt" ]; then apt_too=1; shift; fi
build="$(cd "${1:?usage: scripts/check-deb.sh [--apt] BUILD_DIR}" && pwd)"
source_dir="$(cd "$(dirname "$0")/.." && pwd)"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

(cd "$build" && cpack -G DEB -B "$scratch/out" >/dev/null)
deb="$(ls "$scratch"/out/*.deb)"
echo "package: $(basename "$deb")"
echo "Depends: $(dpkg-deb -f "$deb" Depends)"
echo "Recommends: $(dpkg-deb -f "$deb" Recommends)"

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

depends="$(dpkg-deb -f "$deb" Depends)"
for needed in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libqt6multimedia6 qt6-qpa-plugins; do
  [[ "$depends" == *"$needed"* ]] || fail "Depends lacks $needed"
done

root="$scratch/root"
dpkg -x "$deb" "$root"
for file in usr/bin/chant-entry usr/bin/chant-tool usr/libexec/chant-entry/chant-tool-gui \
            usr/share/chant-entry/neumes.dat usr/share/chant-entry/neumes.nabc \
            usr/share/applications/org.chantentry.ChantEntry.desktop \
            usr/share/metainfo/org.chantentry.ChantEntry.metainfo.xml \
            usr/share/mime/packages/chant-entry-mime.xml \
            usr/share/man/man1/chant-tool.1 usr/share/man/man1/chant-entry.1 \
            usr/share/bash-completion/completions/chant-tool; do
  [ -e "$root/$file" ] || fail "$file is not in the package"
done

version="$("$root/usr/bin/chant-tool" --version)" || fail "chant-tool --version"
echo "unpacked: $version, $("$root/usr/bin/chant-entry" --version)"
sample="$source_dir/resources/samples/kyrie.cht"
(cd "$scratch" && "$root/usr/bin/chant-tool" check "$sample") || fail "chant-tool check"
(cd "$scratch" && "$root/usr/bin/chant-tool" render "$sample" --chant 1 --png "$scratch/k.png") ||
  fail "chant-tool render --png"
[ -s "$scratch/k.png" ] || fail "no picture drawn"
desktop-file-validate "$root/usr/share/applications/org.chantentry.ChantEntry.desktop" ||
  fail "desktop-file-validate"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.chantentry.ChantEntry.metainfo.xml" >/dev/null ||
  fail "appstreamcli validate"

if [ "$apt_too" = 1 ]; then
  apt-get install --simulate "$deb" | grep -E '^(Inst|Conf) ' || true
  apt-get install --simulate "$deb" >/dev/null || fail "apt cannot install the package"
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures failure(s)"
  exit 1
fi
echo "the package is whole"

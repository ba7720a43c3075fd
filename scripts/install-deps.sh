#!/usr/bin/env bash
# Installs the Debian packages needed to build, test and run the program, when missing.
set -euo pipefail
packages=(build-essential cmake pkg-config qt6-base-dev libxkbcommon-dev qt6-image-formats-plugins
          fonts-liberation2 fonts-dejavu-core)
# libpng: large PNG pages of a facsimile are read a row at a time, scaled as they come.
packages+=(libpng-dev)
# Playback: the audio output (Qt Multimedia).
packages+=(qt6-multimedia-dev)
# The translations: lupdate and lrelease (LinguistTools), and Qt's own German texts, which
# the program loads beside its own and the German window test expects.
packages+=(qt6-tools-dev qt6-l10n-tools qt6-translations-l10n)
# test.sh builds with Ninja when it is installed; the build compiles through ccache when
# it is installed, which makes rebuilds fast.
packages+=(ninja-build ccache)
if [ "${1:-}" = "--tests" ]; then
  # gregorio checks our GABC (texlive-binaries); Verovio, installed by the tests with npm
  # into the build tree, checks our MEI under node; jing validates it against the MEI 5
  # schema. A node that brings its own npm counts.
  packages+=(poppler-utils texlive-binaries jing)
  # The sanitizer build compiles with clang.
  packages+=(clang)
  # The installed tree's checks: the desktop entry, metainfo, man pages, file type and
  # bash completion.
  packages+=(desktop-file-utils appstream man-db libxml2-utils shared-mime-info bash-completion)
  command -v node >/dev/null 2>&1 || packages+=(nodejs)
  command -v npm >/dev/null 2>&1 || packages+=(npm)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"

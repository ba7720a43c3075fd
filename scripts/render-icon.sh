#!/usr/bin/env bash
# Renders the program's icon, dist/icons/org.chantentry.ChantEntry.svg, into the PNG sizes
# the desktops and the window icon use (dist/icons/hicolor/NxN/apps/). Run it after
# changing the SVG and commit the PNGs with it. Needs rsvg-convert (librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/../dist/icons"
name=org.chantentry.ChantEntry
for size in 16 22 24 32 48 64 128 256; do
  mkdir -p "hicolor/${size}x${size}/apps"
  rsvg-convert -w "$size" -h "$size" "$name.svg" -o "hicolor/${size}x${size}/apps/$name.png"
done

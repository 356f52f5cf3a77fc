#!/usr/bin/env bash
# Renders the icon's PNGs for the hicolor theme from its SVG, and the
# Windows programs' .ico from them. The PNGs are
# kept in the repository, so a build needs no SVG renderer; run this after a
# change to the SVG and commit what it writes.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --icons
icons=data/icons/hicolor
svg=$icons/scalable/apps/org.velloran.Velloran.svg
for size in 16 22 24 32 48 64 128 256; do
  mkdir -p "$icons/${size}x${size}/apps"
  rsvg-convert --width "$size" --height "$size" "$svg" \
    --output "$icons/${size}x${size}/apps/org.velloran.Velloran.png"
done
# The Windows programs' icon: the same pictures in one .ico, the largest
# kept as PNG inside (as Windows keeps 256-pixel icons).
pictures=()
for size in 16 24 32 48 64 128; do
  pictures+=("$icons/${size}x${size}/apps/org.velloran.Velloran.png")
done
icotool -c -o data/windows/velloran.ico "${pictures[@]}" \
  -r "$icons/256x256/apps/org.velloran.Velloran.png"

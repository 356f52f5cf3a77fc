#!/usr/bin/env bash
# Renders the icon's PNGs for the hicolor theme from its SVG. The PNGs are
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

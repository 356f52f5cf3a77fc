#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks to build, run and test
# Velloran. Runs as root, or as a normal user through sudo.
set -euo pipefail

packages=(
  cmake g++ make
  qt6-base-dev                         # Qt Widgets and Qt Test
  qt6-translations-l10n                # Qt's own German texts for dialogs and boxes
  fonts-liberation2                    # a sans font as wide as the layout's font
  libgtest-dev libgmock-dev libbenchmark-dev
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "Missing: ${missing[*]}. Run this as root, or install sudo." >&2; exit 1; }
  as_root=(sudo)
fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
  apt-get install -y --no-install-recommends "${missing[@]}"

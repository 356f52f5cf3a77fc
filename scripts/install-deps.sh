#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks to build, run and test
# Velloran. Runs as root, or as a normal user through sudo.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-translations-l10n   # Qt Widgets, Qt Test, Qt's German texts
  fonts-liberation2                    # a sans font as wide as the layout's
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth                           # a display for screenshots
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
  apt-get install -y --no-install-recommends "${missing[@]}"

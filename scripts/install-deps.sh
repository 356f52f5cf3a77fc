#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks to build, run and test
# Velloran. Runs as root, or as a normal user through sudo.
#   scripts/install-deps.sh             the Linux build: window, tests, benchmarks
#   scripts/install-deps.sh --windows   also the Windows cross-build and Wine
set -euo pipefail

packages=(
  cmake g++ make
  qt6-base-dev                         # Qt Widgets and Qt Test
  qt6-translations-l10n                # Qt's own German texts for dialogs and boxes
  fonts-liberation2                    # a sans font as wide as the layout's font
  libgtest-dev libgmock-dev libbenchmark-dev
)
windows=false
if [ "${1:-}" = "--windows" ]; then
  windows=true
  packages+=(
    g++-mingw-w64-i686                 # the 32-bit Windows cross-compilers
    googletest                         # GoogleTest's sources, built for Windows
    wine wine32:i386                   # runs the Windows tests
  )
fi

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  as_root=(sudo)
fi
need_root() {
  if [ ${#as_root[@]} -gt 0 ] && ! command -v sudo >/dev/null; then
    echo "Missing: $1. Run this as root, or install sudo." >&2
    exit 1
  fi
}

update_needed=false
if $windows && ! dpkg --print-foreign-architectures | grep -qx i386; then
  need_root "the i386 architecture for Wine"
  "${as_root[@]}" dpkg --add-architecture i386
  update_needed=true
fi

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$package")
done
if [ ${#missing[@]} -eq 0 ] && ! $update_needed; then
  exit 0
fi

need_root "${missing[*]}"
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update
if [ ${#missing[@]} -gt 0 ]; then
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y --no-install-recommends "${missing[@]}"
fi

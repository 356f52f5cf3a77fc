#!/usr/bin/env bash
# Installs what is missing, builds the Debian package velloran_<version>_amd64.deb
# in a release build of its own (no tests, no benchmarks), checks what it
# holds, and puts it into the repository's folder for `apt install ./velloran_*.deb`.
#   scripts/package.sh --windows   builds the Windows installer and the
#     portable archive instead, cross-built with mingw-w64 into dist/:
#     dist/velloran-<version>-setup.exe and dist/velloran-<version>-windows-x64.zip.
#     VELLORAN_WINDOWS_BUILD names the build folder (default build-package-windows;
#     an existing cross-build is reused), VELLORAN_DIST the output folder.
#   Two runs from the same sources give the same files, byte for byte, in
#   any folder and at any time: every time in them is SOURCE_DATE_EPOCH, which
#   defaults to the time of the last commit, or without git to the date of the
#   newest entry of CHANGELOG (scripts/check-reproducible.sh compares two).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null ||
    dpkg-parsechangelog -l CHANGELOG -S Timestamp)
fi
export SOURCE_DATE_EPOCH
# The files of the packages get the same permissions whatever the caller's umask.
umask 022

if [ "${1:-}" = "--windows" ]; then
  scripts/install-deps.sh --windows
  build=${VELLORAN_WINDOWS_BUILD:-build-package-windows}
  dist=${VELLORAN_DIST:-dist}
  version=$(sed -n 's/^project(velloran VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
  if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
      -DCMAKE_BUILD_TYPE=Release -DVELLORAN_BUILD_TESTS=OFF -DVELLORAN_BUILD_CLI=ON
  fi
  cmake --build "$build" -j "$(nproc)" --target velloran velloran-cli
  # What the installer and the archive hold: the two programs without
  # their symbols, the licence and the README.
  programs="$build/programs"
  rm -rf "$programs" && mkdir -p "$programs" "$dist"
  x86_64-w64-mingw32-strip -o "$programs/velloran.exe" "$build/src/win32/velloran.exe"
  x86_64-w64-mingw32-strip -o "$programs/velloran-cli.exe" "$build/src/cli/velloran-cli.exe"
  tests/install/windows_checks.sh programs "$programs"
  # The installer keeps each file's time: every one gets SOURCE_DATE_EPOCH
  # (the header of Debian's installer stub has a fixed time of its own).
  cp LICENSE "$programs/LICENSE.txt"
  cp README.md "$programs/README.md"
  touch -d "@$SOURCE_DATE_EPOCH" "$programs"/*

  setup="$dist/velloran-$version-setup.exe"
  makensis -V2 -DVERSION="$version" -DBUILD="$PWD/$programs" -DSOURCE="$PWD" \
    -DOUTFILE="$PWD/$setup" installer/velloran.nsi

  # The portable archive: one folder with both programs, the licence and
  # the README, the same files as the installer puts down. Its entries go in
  # in name order, each with the time SOURCE_DATE_EPOCH in UTC (zip keeps
  # local times) and nothing of this machine's (-X: no owners, no further
  # times), so that the archive is the same wherever it is made.
  archive="$PWD/$dist/velloran-$version-windows-x64.zip"
  folder="$build/velloran-$version"
  rm -rf "$folder" "$archive" && mkdir -p "$folder"
  cp "$programs"/* "$folder/"
  chmod 755 "$folder" "$folder"/*.exe && chmod 644 "$folder/LICENSE.txt" "$folder/README.md"
  touch -d "@$SOURCE_DATE_EPOCH" "$folder" "$folder"/*
  (cd "$build" && find "velloran-$version" | LC_ALL=C sort |
    TZ=UTC0 zip -q -X -@ "$archive")
  echo "Made $setup and $dist/velloran-$version-windows-x64.zip"
  exit 0
fi
scripts/install-deps.sh
build=build-package

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DVELLORAN_BUILD_TESTS=OFF \
  -DVELLORAN_BUILD_BENCH=OFF
rm -f "$build"/velloran_*.deb
cmake --build "$build" -j "$(nproc)" --target package
debs=("$build"/velloran_*.deb)
tests/install/install_checks.sh package-file "${debs[0]}"
rm -f velloran_*.deb
cp "${debs[0]}" .
echo "Made $(basename "${debs[0]}"); install it with: sudo apt install ./$(basename "${debs[0]}")"

#!/usr/bin/env bash
# Installs what is missing, builds the Debian package velloran_<version>_amd64.deb
# in a release build of its own (no tests, no benchmarks), checks what it
# holds, and puts it into the repository's folder for `apt install ./velloran_*.deb`.
#   scripts/package.sh --windows   builds the Windows installer and the
#     portable archive instead, cross-built with mingw-w64 into dist/:
#     dist/velloran-<version>-setup.exe and dist/velloran-<version>-windows-x64.zip.
#     VELLORAN_WINDOWS_BUILD names the build folder (default build-package-windows;
#     an existing cross-build is reused), VELLORAN_DIST the output folder.
set -euo pipefail
cd "$(dirname "$0")/.."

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
  # The two programs, without their symbols, as the installer and the
  # archive hold them.
  programs="$build/programs"
  rm -rf "$programs" && mkdir -p "$programs" "$dist"
  x86_64-w64-mingw32-strip -o "$programs/velloran.exe" "$build/src/win32/velloran.exe"
  x86_64-w64-mingw32-strip -o "$programs/velloran-cli.exe" "$build/src/cli/velloran-cli.exe"
  tests/install/windows_checks.sh programs "$programs"

  setup="$dist/velloran-$version-setup.exe"
  makensis -V2 -DVERSION="$version" -DBUILD="$PWD/$programs" -DSOURCE="$PWD" \
    -DOUTFILE="$PWD/$setup" installer/velloran.nsi

  # The portable archive: one folder with both programs, the licence and
  # the README, the same files as the installer puts down.
  archive="$PWD/$dist/velloran-$version-windows-x64.zip"
  folder="$build/velloran-$version"
  rm -rf "$folder" "$archive" && mkdir -p "$folder"
  cp "$programs/velloran.exe" "$programs/velloran-cli.exe" "$folder/"
  cp LICENSE "$folder/LICENSE.txt"
  cp README.md "$folder/README.md"
  (cd "$build" && zip -q -X -r "$archive" "velloran-$version")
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

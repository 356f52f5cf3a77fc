#!/usr/bin/env bash
# Cross-builds the core and its tests for 32-bit Windows and runs them under
# Wine, headless. Called by scripts/test.sh; runs on its own as well.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --windows
jobs=$(nproc)

# A Wine prefix of the build's own, and a server that lasts until the end:
# the test listing at build time already runs Wine. Wine's services start
# with the first program and keep its output open while the server runs, so
# that first program (wineboot, which also makes the prefix) writes nowhere;
# otherwise a later test run would wait for output that never closes.
export WINEPREFIX="$PWD/build-windows/wine" WINEARCH=win32 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="   # no offer to install .NET or a browser
mkdir -p "$WINEPREFIX"
wineserver --persistent
trap 'wineserver --kill 2>/dev/null || true' EXIT
wineboot --init >/dev/null 2>&1 </dev/null

cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-i686.cmake \
  -DCMAKE_BUILD_TYPE=Release
cmake --build build-windows -j "$jobs"
(cd build-windows && timeout 600 ctest --output-on-failure -j "$jobs")

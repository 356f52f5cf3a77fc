#!/usr/bin/env bash
# Measures the Windows window under 64-bit Wine, as scripts/test-windows.sh
# runs it: 10,000 files dropped onto the Win32 window against
# velloran-cli.exe renaming the same files, and the log pane with 200,000
# lines (bench/win32_window_bench.cpp). Prints the figures; about a quarter
# of an hour on two shared cores.
#   scripts/bench-windows.sh [FILES] [ROUNDS]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --windows
build=build-windows64
wine64=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
export WINEPREFIX="$PWD/$build/wine" WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
mkdir -p "$WINEPREFIX"
"$wineserver" --persistent
trap '"$wineserver" --kill 2>/dev/null || true' EXIT
"$wine64" wineboot --init >/dev/null 2>&1 </dev/null
"$wine64" reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f >/dev/null 2>&1

cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
  -DCMAKE_BUILD_TYPE=Release -DVELLORAN_BUILD_CLI=ON -DVELLORAN_BUILD_BENCH=ON
cmake --build "$build" -j "$(nproc)" --target velloran_win32_bench velloran-cli
"$wine64" "$build/bench/velloran_win32_bench.exe" "${1:-10000}" "${2:-5}"

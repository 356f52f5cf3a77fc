#!/usr/bin/env bash
# Installs what is missing, builds Velloran and runs every test: once in a
# release build (which also builds the benchmarks), once under
# AddressSanitizer and UndefinedBehaviorSanitizer; then the core and the
# window's logic once more, built for 64-bit Windows and run under 64-bit
# Wine. The checks of the install and of the Debian package are CTest tests
# of the first two. Last, each package is built twice more in copies of the
# sources elsewhere, and the two must be the same, byte for byte.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --windows
jobs=$(nproc)

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$jobs"
(cd build && ctest --output-on-failure -j "$jobs")

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DVELLORAN_SANITIZE=ON \
  -DVELLORAN_BUILD_BENCH=OFF
# The programs too: the install checks install them and start the window,
# and the command line's tests run velloran-cli.
cmake --build build-sanitize -j "$jobs" --target velloran_core_tests velloran_window_logic_tests \
  velloran_window_tests velloran_accessibility_tests velloran velloran_cli_tests \
  velloran_crash_tests velloran-cli
(cd build-sanitize && ctest --output-on-failure -j "$jobs")

scripts/test-windows.sh

scripts/check-reproducible.sh
scripts/check-reproducible.sh --windows

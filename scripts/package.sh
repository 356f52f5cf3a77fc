#!/usr/bin/env bash
# Installs what is missing, builds the Debian package velloran_<version>_amd64.deb
# in a release build of its own (no tests, no benchmarks), checks what it
# holds, and puts it into the repository's folder for `apt install ./velloran_*.deb`.
set -euo pipefail
cd "$(dirname "$0")/.."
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

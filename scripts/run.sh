#!/usr/bin/env bash
# Installs what is missing, builds Velloran and opens its window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build --target velloran -j "$(nproc)"
exec build/src/window/velloran

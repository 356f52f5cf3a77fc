#!/usr/bin/env bash
# Cross-builds Velloran for 64-bit Windows (the core, the window's logic, the
# Win32 window and velloran-cli) with their tests and runs them under 64-bit
# Wine, headless: Wine's null display driver, no X server. Then builds the
# installer and the portable archive, installs silently into a fresh prefix,
# runs the installed command line and uninstalls. Called by scripts/test.sh;
# runs on its own as well.
# Nothing here needs a 32-bit program: some machines cannot run one at all.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --windows
# Names with umlauts also when the caller's locale is POSIX (LANG unset).
. cmake/wine-utf8-locale.sh
jobs=$(nproc)
build=build-windows64

# /usr/bin/wine would pick the 32-bit loader wherever that file exists, even
# where the machine cannot run it; the 64-bit loader and server are called
# by their own paths.
wine64=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver

# A Wine prefix of the build's own, and a server that lasts until the end:
# the test listing at build time already runs Wine. Wine's services start
# with the first program and keep its output open while the server runs, so
# that first program (wineboot, which also makes the prefix) writes nowhere;
# otherwise a later test run would wait for output that never closes.
export WINEPREFIX="$PWD/$build/wine" WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="   # no offer to install .NET or a browser
mkdir -p "$WINEPREFIX"
"$wineserver" --persistent
trap '"$wineserver" --kill 2>/dev/null || true' EXIT
# In a fresh 64-bit prefix wineboot complains of syswow64\rundll32.exe (the
# 32-bit half that is not installed) and succeeds all the same.
"$wine64" wineboot --init >/dev/null 2>&1 </dev/null
# Windows without a screen: the window's tests make their windows, dialogs
# and boxes all the same.
"$wine64" reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f >/dev/null 2>&1
# The layout's font, as a Linux desktop's Wine may give it: a sans font
# wider than the layout was made for, so that the window's tests see every
# text shown whole all the same.
"$wine64" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'Microsoft Sans Serif' \
  /d 'DejaVu Sans' /f >/dev/null 2>&1

cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
  -DCMAKE_BUILD_TYPE=Release -DVELLORAN_BUILD_CLI=ON
cmake --build "$build" -j "$jobs"
(cd "$build" && timeout 600 ctest --output-on-failure -j "$jobs")

# The installer and the archive of this build, and a silent install,
# one run of the installed command line, and the uninstall.
VELLORAN_WINDOWS_BUILD=$build VELLORAN_DIST=$build/dist scripts/package.sh --windows
version=$(sed -n 's/^project(velloran VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
timeout 600 tests/install/windows_checks.sh installer "$build/dist/velloran-$version-setup.exe" \
  "$build/dist/velloran-$version-windows-x64.zip" "$PWD/$build/wine-install"

#!/usr/bin/env bash
# Checks of Velloran's Windows programs and of their installer.
#   windows_checks.sh programs FOLDER
#       velloran.exe and velloran-cli.exe in FOLDER need no DLL beyond the
#       system's, and the window carries its manifest (common controls 6,
#       per-monitor density) and its icon.
#   windows_checks.sh installer SETUP ZIP PREFIX
#       the archive holds the two programs, the licence and the README; the
#       installer, run silently (/S) in a fresh 64-bit Wine prefix PREFIX,
#       puts them into %LOCALAPPDATA%\Programs\Velloran with a Start-menu
#       entry, "Velloran" in "Senden an", the folder at the end of the user's
#       PATH and an entry in the list of programs with its size; cmd finds
#       the installed command line by its name, which renames the files of
#       a wildcard; the silent uninstall closes a running window and leaves no
#       file, entry, key or PATH entry of it, and the user's own PATH as it was.
set -euo pipefail
# Names with umlauts also when the caller's locale is POSIX (LANG unset).
. "$(dirname "$0")/../../cmake/wine-utf8-locale.sh"

# The 64-bit loader and server by their own paths (see scripts/test-windows.sh).
wine64=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver

fail() {
  echo "windows_checks: $*" >&2
  exit 1
}

check_programs() {
  local folder=$1
  # What every 64-bit Windows has; a statically linked program needs no more.
  shopt -s nocasematch  # the import table spells them as the linker found them
  # OLEACC: the accessibility of every window (MSAA), part of Windows since 2000.
  local system='^(KERNEL32|USER32|GDI32|ADVAPI32|SHELL32|OLE32|OLEAUT32|OLEACC|COMCTL32|COMDLG32|SHLWAPI|msvcrt|api-ms-win-[a-z0-9-]+)\.dll$'
  for program in velloran.exe velloran-cli.exe; do
    [ -f "$folder/$program" ] || fail "$program is missing"
    local dlls
    dlls=$(x86_64-w64-mingw32-objdump -p "$folder/$program" | sed -n 's/^\tDLL Name: //p')
    [ -n "$dlls" ] || fail "$program: no import table"
    while read -r dll; do
      [[ "$dll" =~ $system ]] || fail "$program needs $dll, which Windows does not bring"
    done <<<"$dlls"
  done
  grep -aq 'Microsoft.Windows.Common-Controls' "$folder/velloran.exe" ||
    fail "velloran.exe: no manifest for the common controls 6"
  grep -aq 'PerMonitorV2' "$folder/velloran.exe" || fail "velloran.exe: not aware of each monitor's density"
  # The icon's resource holds the icon file's images: its 256-pixel PNG.
  grep -aq 'IHDR' "$folder/velloran.exe" || fail "velloran.exe: no icon"
}

check_installer() {
  local setup=$1 zip=$2
  export WINEPREFIX=$3 WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

  local listed
  listed=$(unzip -Z1 "$zip" | grep -v '/$' | sed 's|^[^/]*/||' | sort | tr '\n' ' ')
  [ "$listed" = "LICENSE.txt README.md velloran-cli.exe velloran.exe " ] ||
    fail "the archive holds: $listed"

  # A fresh prefix of its own, headless; gone again at the end.
  "$wineserver" --kill 2>/dev/null || true
  rm -rf "$WINEPREFIX" && mkdir -p "$WINEPREFIX"
  trap '"$wineserver" --kill 2>/dev/null || true; rm -rf "$WINEPREFIX"' EXIT
  # No lasting server: "wineserver -w" below waits for the server's end, so
  # for every program of the (un)installer, the copy that the uninstaller
  # starts of itself included. Wine's services start with wineboot, their
  # output going nowhere.
  "$wine64" wineboot --init >/dev/null 2>&1 </dev/null
  "$wine64" reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f >/dev/null 2>&1

  # The user's own PATH before: the install adds to it, the uninstall
  # takes out only what it added.
  local environment='HKCU\Environment' own_path='C:\Werkzeuge'
  "$wine64" reg add "$environment" /v Path /t REG_EXPAND_SZ /d "$own_path" /f >/dev/null 2>&1

  "$wine64" "$setup" /S </dev/null
  "$wineserver" -w
  local user_dir programs menu send_to
  user_dir=$(find "$WINEPREFIX/drive_c/users" -mindepth 1 -maxdepth 1 -type d ! -name Public | head -1)
  programs="$user_dir/AppData/Local/Programs/Velloran"
  menu="$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Velloran.lnk"
  send_to="$user_dir/AppData/Roaming/Microsoft/Windows/SendTo/Velloran.lnk"
  local installed
  installed=$(cd "$programs" && ls | sort | tr '\n' ' ')
  [ "$installed" = "LICENSE.txt README.md uninstall.exe velloran-cli.exe velloran.exe " ] ||
    fail "installed: $installed"
  [ -f "$menu" ] || fail "no Start-menu entry"
  [ -f "$send_to" ] || fail "no entry in \"Senden an\""
  local key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\org.velloran.Velloran'
  "$wine64" reg query "$key" /v UninstallString 2>/dev/null | tr -d '\r' | grep -q 'uninstall.exe' ||
    fail "no entry in the list of programs"
  local size
  size=$("$wine64" reg query "$key" /v EstimatedSize 2>/dev/null | tr -d '\r' |
    sed -n 's/.*REG_DWORD *0x\([0-9a-fA-F]*\).*/\1/p')
  [ -n "$size" ] && [ $((16#$size)) -gt 100 ] || fail "the entry shows no size: '$size'"
  local path
  path=$(registry_path)
  [[ "$path" == "$own_path;"*'\AppData\Local\Programs\Velloran' ]] || fail "PATH after the install: $path"

  # The installed command line by its name, as cmd finds it on the PATH,
  # with a wildcard that it expands itself.
  local work="$WINEPREFIX/drive_c/velloran-check"
  mkdir -p "$work" && : >"$work/Übersicht7.txt" && : >"$work/Übung12.txt"
  local said
  said=$(cd "$work" && "$wine64" cmd /c 'velloran-cli rename --min-length 3 *.txt' | tr -d '\r')
  [ "$said" = $'Übersicht7.txt\n===> Übersicht007.txt\nÜbung12.txt\n===> Übung012.txt' ] ||
    fail "the command line said: $said"
  [ -f "$work/Übersicht007.txt" ] || fail "the command line renamed nothing"

  # The window runs while the uninstall begins: it is closed, not left
  # behind without its files.
  "$wine64" "$programs/velloran.exe" </dev/null >/dev/null 2>&1 &
  local window=$!
  sleep 5
  kill -0 "$window" 2>/dev/null || fail "velloran.exe did not start"
  "$wine64" "$programs/uninstall.exe" /S </dev/null
  timeout 60 "$wineserver" -w || fail "a program of Velloran still runs after the uninstall"
  wait "$window" || true
  [ ! -e "$programs" ] || fail "left after the uninstall: $(ls -A "$programs")"
  [ ! -e "$menu" ] || fail "the Start-menu entry is left"
  [ ! -e "$send_to" ] || fail "the entry in \"Senden an\" is left"
  if "$wine64" reg query "$key" >/dev/null 2>&1; then fail "the uninstall key is left"; fi
  path=$(registry_path)
  [ "$path" = "$own_path" ] || fail "PATH after the uninstall: $path"
  echo "windows_checks: installed, ran and uninstalled $(basename "$setup")"
}

# The user's own PATH as the registry holds it.
registry_path() {
  "$wine64" reg query 'HKCU\Environment' /v Path 2>/dev/null | tr -d '\r' |
    sed -n 's/^ *Path *REG_[A-Z_]* *//p'
}

case "${1:-}" in
  programs) check_programs "$2" ;;
  installer) check_installer "$2" "$3" "$4" ;;
  *) fail "usage: windows_checks.sh programs FOLDER | installer SETUP ZIP PREFIX" ;;
esac

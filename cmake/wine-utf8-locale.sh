# Sourced by the scripts that run Wine (cmake/wine-run, scripts/test-windows.sh,
# tests/install/windows_checks.sh). Wine writes the names of files on the
# Linux side in the charset of the caller's locale; in the POSIX locale
# (LANG unset, as on many build machines) that is ASCII, and no name with an
# umlaut can be made or found. So names get UTF-8; the rest of the locale
# stays the caller's where only LC_CTYPE needs to change.
if [ "$(locale charmap 2>/dev/null)" != UTF-8 ]; then
  if [ -n "${LC_ALL:-}" ]; then
    export LC_ALL=C.UTF-8
  else
    export LC_CTYPE=C.UTF-8
  fi
fi

#!/usr/bin/env bash
# Checks that the packages are reproducible: builds them twice from the same
# sources, each time in a fresh copy in a folder of its own, and compares
# the results byte for byte.
#   scripts/check-reproducible.sh             the Debian package
#   scripts/check-reproducible.sh --windows   the Windows archive (and installer)
# The two copies differ in what a build must not depend on: the folder's
# path, the time of the checkout (every file's time), the umask, and the
# moment of the build. The sources are the files git knows here, as they are
# in the working tree (untracked ones that are not ignored included), so a
# clean checkout checks its commit. SOURCE_DATE_EPOCH is the same for both,
# as package.sh makes it. Takes two builds of the programs: some minutes.
# When the two differ, both builds stay for a look (diffoscope compares
# packages in depth).
set -euo pipefail
cd "$(dirname "$0")/.."
windows=${1:-}
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null ||
    dpkg-parsechangelog -l CHANGELOG -S Timestamp)
fi
export SOURCE_DATE_EPOCH

work=$(mktemp -d "${TMPDIR:-/tmp}/velloran-reproducible.XXXXXX")
# Kept when the two differ, to look into; removed otherwise.
trap '[ "${status:-1}" -ne 0 ] && echo "The builds are kept in $work" >&2 || rm -rf "$work"' EXIT
copies=("$work/a" "$work/a-second-copy-elsewhere")
masks=(0022 0077)
# Both copies first, so that both builds see the same sources.
for copy in "${copies[@]}"; do
  mkdir -p "$copy"
  git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
    tar --null -T - -c | tar -x -C "$copy"
  sleep 1  # a checkout of its own: every file has the time of its copy
  find "$copy" -exec touch {} +
done
for i in 0 1; do
  copy=${copies[$i]}
  echo "Building in $copy (umask ${masks[$i]})"
  (cd "$copy" && umask "${masks[$i]}" &&
    if [ "$windows" = --windows ]; then
      VELLORAN_WINDOWS_BUILD=build VELLORAN_DIST=dist scripts/package.sh --windows
    else
      scripts/package.sh
    fi) >"$copy.log" 2>&1 || { tail -30 "$copy.log" >&2; echo "the build in $copy failed" >&2; exit 1; }
done

if [ "$windows" = --windows ]; then
  made=('dist/*.zip' 'dist/*-setup.exe')
else
  made=('velloran_*.deb')
fi
status=0
for pattern in "${made[@]}"; do
  file=$(cd "${copies[0]}" && compgen -G "$pattern") || { echo "no $pattern was made" >&2; exit 1; }
  if cmp "${copies[0]}/$file" "${copies[1]}/$file"; then
    echo "reproducible: $file (SHA-256 $(sha256sum <"${copies[0]}/$file" | cut -d ' ' -f 1))"
  else
    echo "NOT REPRODUCIBLE: $file differs between the two builds" >&2
    status=1
  fi
done
exit $status

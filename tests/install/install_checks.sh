#!/usr/bin/env bash
# Checks of what the install rules and the Debian package put on a system.
# CTest runs each as its own test (tests/install/CMakeLists.txt);
# scripts/package.sh runs the package check on the package it made.
#   install_checks.sh install BUILD TREE   cmake --install into TREE, prefix /usr
#   install_checks.sh files TREE           TREE holds exactly installed_files.txt
#   install_checks.sh desktop-entry TREE   the entry is valid, its icon and program are there
#   install_checks.sh metainfo TREE VERSION  appstreamcli finds no fault in the
#                                          metadata; its newest release is VERSION
#   install_checks.sh starts TREE          the menu's command starts the program
#   install_checks.sh package BUILD OUT    CPack's package of BUILD, made in OUT, is whole
#   install_checks.sh package-file DEB     a package made elsewhere is whole
set -euo pipefail

expected_files="$(dirname "$0")/installed_files.txt"
id=org.velloran.Velloran

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# The installed files and links, as absolute paths below the prefix' root.
list_tree() {
  (cd "$1" && find . ! -type d | sed 's/^\.//' | LC_ALL=C sort)
}

compare_with_expected() {
  if ! diff -u <(LC_ALL=C sort "$expected_files") <(cat); then
    fail "the files differ from $expected_files (- expected, + found)"
  fi
}

check_install() {
  local build=$1 tree=$2
  rm -rf "$tree"
  DESTDIR="$tree" cmake --install "$build" --prefix /usr
}

check_files() {
  list_tree "$1" | compare_with_expected
}

check_desktop_entry() {
  local tree=$1
  local entry=$tree/usr/share/applications/$id.desktop
  local report
  # desktop-file-validate exits with 0 on warnings and hints (such as an entry
  # without a main category, which menus put under "Other"); here they fail.
  report=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $report"
  [ -z "$report" ] || fail "desktop-file-validate: $report"

  local icon
  icon=$(sed -n 's/^Icon=//p' "$entry")
  [ "$icon" = "$id" ] || fail "the entry's icon is '$icon', not the id $id"
  local size
  for size in 16x16 22x22 24x24 32x32 48x48 64x64 128x128 256x256; do
    [ -f "$tree/usr/share/icons/hicolor/$size/apps/$icon.png" ] || fail "no $size icon $icon.png"
  done
  [ -f "$tree/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no scalable icon $icon.svg"

  local program
  program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
  [ -x "$tree/usr/bin/$program" ] || fail "the entry starts '$program', which is not in /usr/bin"
}

check_metainfo() {
  local tree=$1 version=$2
  local metainfo=$tree/usr/share/metainfo/$id.metainfo.xml
  # No network: the homepage and the screenshot are not fetched. Pedantic
  # hints are shown and do not fail; warnings and errors do.
  appstreamcli validate --no-net --pedantic "$metainfo"
  # The tree as a whole: the desktop entry that the metadata launches is there.
  appstreamcli validate-tree --no-net --pedantic "$tree/usr"
  # Releases are listed newest first; a new version needs its entry.
  local newest
  newest=$(grep -o -m 1 '<release version="[^"]*"' "$metainfo" | cut -d '"' -f 2)
  [ "$newest" = "$version" ] || fail "the newest release in the metadata is '$newest', not $version"
}

# Starts the program as the menu does, through the entry's Exec line, with two
# files in place of %F, on Qt's offscreen platform. It must still be running
# after a few seconds (it did not fail to start and did not crash); then
# timeout ends it with SIGTERM, and the files are untouched.
check_starts() {
  local tree=$1
  local entry=$tree/usr/share/applications/$id.desktop
  files=$(mktemp -d)
  trap 'rm -rf "$files"' EXIT
  touch "$files/IMG_0001.JPG" "$files/IMG_0002.JPG"

  local -a command arguments=()
  read -r -a command <<<"$(sed -n 's/^Exec=//p' "$entry")"
  local word
  for word in "${command[@]:1}"; do
    if [ "$word" = "%F" ]; then
      arguments+=("$files/IMG_0001.JPG" "$files/IMG_0002.JPG")
    else
      arguments+=("$word")
    fi
  done
  local program
  program=$(PATH="$tree/usr/bin:$PATH" command -v "${command[0]}") ||
    fail "'${command[0]}' is not found"
  [ "$program" = "$tree/usr/bin/velloran" ] || fail "the entry starts $program"

  local status=0
  QT_QPA_PLATFORM=offscreen timeout --kill-after=10 3 "$program" "${arguments[@]}" || status=$?
  case $status in
    124) echo "running after 3 s, ended by SIGTERM" ;;
    0) fail "the program ended by itself" ;;
    *) fail "the program ended with status $status" ;;
  esac
  [ "$(ls "$files")" = "$(printf 'IMG_0001.JPG\nIMG_0002.JPG')" ] || fail "the files were changed"
}

check_package_file() {
  local deb=$1
  local -A field
  local name
  for name in Package Version Architecture Section Maintainer Depends Description; do
    field[$name]=$(dpkg-deb --field "$deb" "$name")
    [ -n "${field[$name]}" ] || fail "the package has no $name"
  done
  local expected_name="${field[Package]}_${field[Version]}_${field[Architecture]}.deb"
  [ "$(basename "$deb")" = "$expected_name" ] || fail "$(basename "$deb") is not $expected_name"
  [ "${field[Package]}" = velloran ] || fail "the package is named ${field[Package]}"

  # Nothing outside /usr, and the files are those of an install.
  local outside
  outside=$(dpkg-deb --contents "$deb" | awk '{print $6}' | grep -v '^\./usr/' | grep -vx '\./' || true)
  [ -z "$outside" ] || fail "outside /usr: $outside"
  dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's/^\.//' | LC_ALL=C sort |
    compare_with_expected

  # Releases are listed newest first; a new version needs its entry.
  local changelog_version
  changelog_version=$(dpkg-deb --fsys-tarfile "$deb" |
    tar --extract --to-stdout ./usr/share/doc/velloran/changelog.gz | gzip -d |
    sed -n '1s/^velloran (\([^)]*\)).*/\1/p')
  [ "$changelog_version" = "${field[Version]}" ] ||
    fail "the changelog's newest entry is '$changelog_version', not ${field[Version]}"

  # The libraries come from dpkg-shlibdeps; without it the package would
  # install a program that cannot start.
  local needed
  for needed in libqt6widgets6 libqt6gui6 libqt6core6 qt6-translations-l10n fonts-liberation2 \
    fonts-dejavu-core; do
    grep -Eq "(^|, )$needed( |,|$)" <<<"${field[Depends]}" ||
      fail "Depends lacks $needed: ${field[Depends]}"
  done
  echo "$(basename "$deb"): Depends: ${field[Depends]}"
}

check_package() {
  local build=$1 out=$2
  rm -rf "$out"
  cpack --config "$build/CPackConfig.cmake" -B "$out" >"$out.log" 2>&1 ||
    fail "cpack: $(cat "$out.log")"
  local -a debs=("$out"/*.deb)
  [ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single package in $out"
  check_package_file "${debs[0]}"
}

case "${1:-}" in
  install) check_install "$2" "$3" ;;
  files) check_files "$2" ;;
  desktop-entry) check_desktop_entry "$2" ;;
  metainfo) check_metainfo "$2" "$3" ;;
  starts) check_starts "$2" ;;
  package) check_package "$2" "$3" ;;
  package-file) check_package_file "$2" ;;
  *) fail "unknown check '${1:-}'" ;;
esac

#!/usr/bin/env bash
# Checks of what the install rules and the Debian package put on a system.
# CTest runs each as its own test (tests/install/CMakeLists.txt);
# scripts/package.sh runs the package check on the package it made.
#   install_checks.sh install BUILD TREE   cmake --install into TREE, prefix /usr
#   install_checks.sh files TREE           TREE holds exactly installed_files.txt
#   install_checks.sh desktop-entry TREE   the entry is valid, its icon and program are there
#   install_checks.sh metainfo TREE VERSION  appstreamcli finds no fault in the
#                                          metadata; its newest release is VERSION
#   install_checks.sh starts TREE          the menu's and the actions' commands start
#                                          the program; its --help and --version
#   install_checks.sh completions TREE     bash, zsh and fish complete velloran-cli's
#                                          commands, options, files and runs
#   install_checks.sh package BUILD OUT    CPack's package of BUILD, made in OUT, is whole
#   install_checks.sh package-file DEB     a package made elsewhere is whole
set -euo pipefail

# The programs started here speak German, whose texts the checks read,
# whatever the caller's locale (LANGUAGE decides before the other variables).
export LANGUAGE=de

here=$(cd "$(dirname "$0")" && pwd)
expected_files="$here/installed_files.txt"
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
  program=$(sed -n '0,/^Exec=/s/^Exec=\([^ ]*\).*/\1/p' "$entry")
  [ -x "$tree/usr/bin/$program" ] || fail "the entry starts '$program', which is not in /usr/bin"

  # Opened from a file manager: folders and the usual images, and the three
  # modes as actions, each starting the program in its mode.
  local types
  types=$(sed -n 's/^MimeType=//p' "$entry")
  local type
  for type in inode/directory image/jpeg image/png image/tiff; do
    [[ ";$types" == *";$type;"* ]] || fail "MimeType lacks $type: $types"
  done
  [ "$(sed -n 's/^Actions=//p' "$entry")" = "rename;renumber;cache;" ] || fail "the entry's actions"
  local action
  for action in rename renumber cache; do
    [ "$(sed -n "/^\[Desktop Action $action\]/,/^\[/s/^Exec=//p" "$entry")" = \
      "velloran --mode $action %F" ] || fail "the action $action does not start its mode"
  done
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

# Starts the program as the menu and each of the entry's actions start it,
# through their Exec lines, on Qt's offscreen platform: the menu with two
# files in place of %F, each action (--mode ...) with their folder, which
# shows the preview and waits. Each must still be running after a few
# seconds (it did not fail to start and did not crash); then timeout ends it
# with SIGTERM, and the files are untouched. The program's --help and
# --version answer without a display, and wrong use ends with status 2.
check_starts() {
  local tree=$1
  local entry=$tree/usr/share/applications/$id.desktop
  files=$(mktemp -d)
  trap 'rm -rf "$files"' EXIT
  touch "$files/IMG_0001.JPG" "$files/IMG_0002.JPG"

  local -a execs
  mapfile -t execs < <(sed -n 's/^Exec=//p' "$entry")
  [ ${#execs[@]} -eq 4 ] || fail "the entry has ${#execs[@]} Exec lines, not the menu's and three actions'"
  local -a pids=()
  local exec index=0
  for exec in "${execs[@]}"; do
    local -a command arguments=()
    read -r -a command <<<"$exec"
    local word
    for word in "${command[@]:1}"; do
      if [ "$word" = "%F" ] && [ $index -eq 0 ]; then
        arguments+=("$files/IMG_0001.JPG" "$files/IMG_0002.JPG")
      elif [ "$word" = "%F" ]; then
        arguments+=("$files")
      else
        arguments+=("$word")
      fi
    done
    local program
    program=$(PATH="$tree/usr/bin:$PATH" command -v "${command[0]}") ||
      fail "'${command[0]}' is not found"
    [ "$program" = "$tree/usr/bin/velloran" ] || fail "the entry starts $program"
    # Each in a state and settings folder of its own: none asks about another's runs.
    XDG_CONFIG_HOME="$files/.config$index" XDG_STATE_HOME="$files/.state$index" \
      QT_QPA_PLATFORM=offscreen timeout --kill-after=10 3 "$program" "${arguments[@]}" &
    pids+=($!)
    index=$((index + 1))
  done
  local pid status
  index=0
  for pid in "${pids[@]}"; do
    status=0
    wait "$pid" || status=$?
    case $status in
      124) echo "${execs[$index]}: running after 3 s, ended by SIGTERM" ;;
      0) fail "${execs[$index]}: the program ended by itself" ;;
      *) fail "${execs[$index]}: the program ended with status $status" ;;
    esac
    index=$((index + 1))
  done
  [ "$(ls "$files")" = "$(printf 'IMG_0001.JPG\nIMG_0002.JPG')" ] || fail "the files were changed"

  local program=$tree/usr/bin/velloran said
  said=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$program" --help) ||
    fail "velloran --help failed"
  grep -q '^Aufruf: velloran \[--mode rename|renumber|cache\]' <<<"$said" || fail "the help: $said"
  said=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$program" --version) ||
    fail "velloran --version failed"
  [[ "$said" =~ ^velloran\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "the version: $said"
  status=0
  said=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$program" --mode x 2>&1) || status=$?
  [ $status -eq 2 ] || fail "velloran --mode x ended with $status: $said"
}

# The command line's completions as each shell finds them in TREE: bash
# through bash-completion's loader, fish through its completion path, zsh
# through fpath. Each shell is asked for the same lines in a folder with two
# files renamed by two runs of the installed velloran-cli; undo offers the
# history's numbers of those runs, and asking runs nothing.
check_completions() {
  local tree=$1
  local work
  work=$(mktemp -d)
  # shellcheck disable=SC2064 # the folder's name now, not at the exit
  trap "rm -rf '$work'" EXIT
  cd "$work"
  export PATH="$tree/usr/bin:$PATH" XDG_STATE_HOME="$work/state"
  touch img1.jpg img2.jpg ./-x7.jpg
  velloran-cli rename --min-length 3 img1.jpg >/dev/null
  velloran-cli rename --min-length 3 img2.jpg >/dev/null

  # Every long option that the help names is known to each shell.
  local option
  for option in $(velloran-cli --help | grep -o -- '--[a-z][a-z-]*' | sort -u); do
    for file in "$tree/usr/share/bash-completion/completions/velloran-cli" \
      "$tree/usr/share/zsh/vendor-completions/_velloran-cli" \
      "$tree/usr/share/fish/vendor_completions.d/velloran-cli.fish"; do
      grep -qw -- "${option#--}" "$file" || fail "$(basename "$file") lacks $option"
    done
  done

  # LINE|EXPECTED: the completions of LINE (bash's words split at
  # spaces, "=" a word of its own as bash makes it), sorted.
  local -a cases=(
    "velloran-cli |cache history rename renumber undo"
    "velloran-cli re|rename renumber"
    "velloran-cli rename --pre|--prefix"
    "velloran-cli renumber --files|--files-from"
    "velloran-cli cache --pre|"
    "velloran-cli cache --g|--game-folders"
    "velloran-cli rename --g|"
    "velloran-cli history --v|--verbose --version"
    "velloran-cli rename im|img001.jpg img002.jpg"
    "velloran-cli undo |-x7.jpg 1 2 img001.jpg img002.jpg state"
  )
  local -a bash_only=(
    "velloran-cli rename --files-from im|img001.jpg img002.jpg"
    "velloran-cli rename --journal = im|img001.jpg img002.jpg"
    "velloran-cli rename --prefix |"
    "velloran-cli rename -- -|-x7.jpg"
  )
  local entry line expected said
  for entry in "${cases[@]}" "${bash_only[@]}"; do
    line=${entry%%|*} expected=${entry#*|}
    said=$(XDG_DATA_DIRS="$tree/usr/share" bash --norc --noprofile -c '
      source /usr/share/bash-completion/bash_completion
      _completion_loader velloran-cli
      read -r -a COMP_WORDS <<<"$1"
      [[ $1 == *" " ]] && COMP_WORDS+=("")
      COMP_CWORD=$((${#COMP_WORDS[@]} - 1)) COMP_LINE=$1 COMP_POINT=${#1}
      "$(complete -p velloran-cli | sed "s/.*-F \([^ ]*\) .*/\1/")"
      ((${#COMPREPLY[@]} == 0)) || printf "%s\n" "${COMPREPLY[@]}"' bash "$line" | LC_ALL=C sort | tr '\n' ' ')
    [ "$said" = "${expected:+$expected }" ] || fail "bash completes '$line' with '$said', not '$expected'"
  done

  if command -v fish >/dev/null; then
    for entry in "${cases[@]}"; do
      line=${entry%%|*} expected=${entry#*|}
      said=$(fish --no-config -c \
        'set -p fish_complete_path $argv[1]; complete -C $argv[2]' \
        "$tree/usr/share/fish/vendor_completions.d" "$line" |
        cut -f 1 | sed 's|/$||' | LC_ALL=C sort | tr '\n' ' ')
      [ "$said" = "${expected:+$expected }" ] || fail "fish completes '$line' with '$said', not '$expected'"
    done
  else
    echo "no fish here: its completions are not tried"
  fi

  if command -v zsh >/dev/null; then
    for entry in "${cases[@]}"; do
      line=${entry%%|*} expected=${entry#*|}
      said=$(timeout 30 zsh -f "$here/zsh_complete.zsh" \
        "$tree/usr/share/zsh/vendor-completions" "$line" | LC_ALL=C sort -u | tr '\n' ' ')
      [ "$said" = "${expected:+$expected }" ] || fail "zsh completes '$line' with '$said', not '$expected'"
    done
  else
    echo "no zsh here: its completions are not tried"
  fi
  [ "$(LC_ALL=C ls)" = "$(printf -- '-x7.jpg\nimg001.jpg\nimg002.jpg\nstate')" ] ||
    fail "the completions changed files: $(ls)"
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
  completions) check_completions "$2" ;;
  package) check_package "$2" "$3" ;;
  package-file) check_package_file "$2" ;;
  *) fail "unknown check '${1:-}'" ;;
esac

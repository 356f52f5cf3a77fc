#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks to build, run and test
# Velloran. Runs as root, or as a normal user through sudo.
#   scripts/install-deps.sh             the Linux build: window, tests, benchmarks,
#                                       the Debian package
#   scripts/install-deps.sh --windows   also the Windows cross-build and Wine
#   scripts/install-deps.sh --icons     also the SVG renderer for the icon's PNGs
#   scripts/install-deps.sh --bench     also Debian's Perl rename, which the
#                                       benchmark of velloran-cli compares with
set -euo pipefail

packages=(
  cmake g++ make
  qt6-base-dev                         # Qt Widgets and Qt Test
  qt6-translations-l10n                # Qt's own German texts for dialogs and boxes
  fonts-liberation2                    # a sans font as wide as the layout's font
  fonts-dejavu-core                    # sans-serif for the dialogs and boxes; with Liberation
                                       # alone, fontconfig gives Liberation Mono for it
  libgtest-dev libgmock-dev libbenchmark-dev
  desktop-file-utils                   # desktop-file-validate for the menu entry
  appstream                            # appstreamcli for the software centre's metadata
  dpkg-dev file                        # CPack's Debian package: dpkg-shlibdeps finds the libraries
  dosfstools exfatprogs                # mkfs.vfat, mkfs.exfat: images of cards for the tests
  fusefat exfat-fuse                   # FAT and exFAT through FUSE, mounted by the tests
  xvfb dbus-daemon at-spi2-core        # the accessibility test: a virtual display, a session
                                       # bus and the AT-SPI bus that screen readers read
  bash-completion zsh fish             # the shells whose completions of velloran-cli are tried
  locales                              # de_DE.UTF-8 and en_US.UTF-8, which the tests of the
                                       # languages run under (generated below)
)
case "${1:-}" in
  --windows)
    packages+=(
      g++-mingw-w64-x86-64-posix       # the 64-bit Windows cross-compilers
      googletest                       # GoogleTest's sources, built for Windows
      wine64                           # runs the Windows tests; no 32-bit part
      nsis zip                         # the Windows installer and portable archive
    )
    ;;
  --icons)
    packages+=(librsvg2-bin icoutils)  # rsvg-convert, icotool
    ;;
  --bench)
    packages+=(rename)                 # /usr/bin/rename (File::Rename)
    ;;
esac

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  as_root=(sudo)
fi
need_root() {
  if [ ${#as_root[@]} -gt 0 ] && ! command -v sudo >/dev/null; then
    echo "Missing: $1. Run this as root, or install sudo." >&2
    exit 1
  fi
}

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  need_root "${missing[*]}"
  echo "Installing: ${missing[*]}"
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The locales, as Debian makes them: named in /etc/locale.gen, then made by
# locale-gen. Only what is not there yet; `locale -a` spells UTF-8 "utf8".
locales=(de_DE.UTF-8 en_US.UTF-8)
missing=()
for name in "${locales[@]}"; do
  locale -a 2>/dev/null | grep -qx "${name%.UTF-8}.utf8" || missing+=("$name")
done
if [ ${#missing[@]} -gt 0 ]; then
  need_root "the locales ${missing[*]}"
  echo "Generating the locales: ${missing[*]}"
  for name in "${missing[@]}"; do
    if grep -q "^# *$name UTF-8" /etc/locale.gen; then
      "${as_root[@]}" sed -i "s/^# *$name UTF-8/$name UTF-8/" /etc/locale.gen
    elif ! grep -q "^$name UTF-8" /etc/locale.gen; then
      echo "$name UTF-8" | "${as_root[@]}" tee -a /etc/locale.gen >/dev/null
    fi
  done
  "${as_root[@]}" locale-gen
fi

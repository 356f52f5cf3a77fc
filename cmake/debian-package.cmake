# The Debian package, made by CPack from the install rules:
#   cmake --build <build> --target package   (scripts/package.sh does it all)
# gives <build>/velloran_<version>_amd64.deb, which installs under /usr only.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velloran)
set(CPACK_PACKAGE_VENDOR "The Velloran developers")
set(CPACK_PACKAGE_CONTACT "The Velloran developers <developers@velloran.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "rename batches of files by the number in their names")
# Debian's long description: CPack puts each line below the summary as it is.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Velloran is a small desktop tool with one window, in German and English,"
  "for people who keep large collections of numbered files:"
  "photos from a camera, scans, tracks, game caches. It renames a batch of"
  "files by the number in their names: each file keeps its number, with a"
  "new prefix and leading zeros, or the files are numbered afresh in the"
  "order of their numbers. It also gives the files of a game's download"
  "cache back the names that its index cache.ini lists. A new name that is"
  "already taken is never replaced. The command-line program velloran-cli"
  "does the same for scripts, with a dry run and an undo.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://velloran.example.org/)
# The libraries, Qt's among them, come from dpkg-shlibdeps; what the program
# loads only at run time is named here: Qt's German texts for its dialogs and
# boxes (where the user reads German), the font that stands in for the layout's, and the proportional font
# that fontconfig gives for sans-serif, in which Qt draws the dialogs and
# boxes (where Liberation is the only font, fontconfig's sans-serif is
# Liberation Mono).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n, fonts-liberation2, fonts-dejavu-core")

include(CPack)

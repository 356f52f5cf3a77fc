# The resources of a Windows program: icon, manifest and version
# information, compiled by windres into the .exe.
#   velloran_windows_resources(<target> <manifest in data/windows> <description>)
set(VELLORAN_WINDOWS_DATA ${PROJECT_SOURCE_DIR}/data/windows)
string(REPLACE "." "," VELLORAN_VERSION_COMMAS "${PROJECT_VERSION}.0")
set(VELLORAN_VERSION_QUAD "${PROJECT_VERSION}.0")

function(velloran_windows_resources target manifest description)
  set(VELLORAN_PROGRAM ${target})
  set(VELLORAN_DESCRIPTION ${description})
  set(VELLORAN_ICON ${VELLORAN_WINDOWS_DATA}/velloran.ico)
  set(VELLORAN_MANIFEST ${CMAKE_CURRENT_BINARY_DIR}/${target}.manifest)
  configure_file(${VELLORAN_WINDOWS_DATA}/${manifest} ${VELLORAN_MANIFEST} @ONLY)
  configure_file(${VELLORAN_WINDOWS_DATA}/velloran.rc.in
    ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc @ONLY)
  target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
endfunction()

# Checks that the desktop entry and the metainfo agree with the build:
# the command they start is the executable that is installed, the icon they
# name is the one installed, and the metainfo's newest release and the Debian
# changelog's newest entry are this version.
# Run with -DDESKTOP=... -DMETAINFO=... -DICON=... -DCHANGELOG=...
# -DEXECUTABLE=<file name> -DVERSION=<project version>.
file(READ "${DESKTOP}" desktop)
file(READ "${METAINFO}" metainfo)
file(STRINGS "${CHANGELOG}" changelog_head LIMIT_COUNT 1)
get_filename_component(icon_name "${ICON}" NAME_WLE)
set(failures "")

if(NOT desktop MATCHES "\nExec=([^\n]*)")
  string(APPEND failures "desktop entry has no Exec line\n")
elseif(NOT CMAKE_MATCH_1 STREQUAL EXECUTABLE)
  string(APPEND failures "desktop entry runs '${CMAKE_MATCH_1}', the installed program is '${EXECUTABLE}'\n")
endif()

if(NOT desktop MATCHES "\nIcon=([^\n]*)")
  string(APPEND failures "desktop entry has no Icon line\n")
elseif(NOT CMAKE_MATCH_1 STREQUAL icon_name)
  string(APPEND failures "desktop entry names icon '${CMAKE_MATCH_1}', the installed icon is '${icon_name}'\n")
endif()

if(NOT metainfo MATCHES "<binary>([^<]*)</binary>")
  string(APPEND failures "metainfo provides no binary\n")
elseif(NOT CMAKE_MATCH_1 STREQUAL EXECUTABLE)
  string(APPEND failures "metainfo provides binary '${CMAKE_MATCH_1}', the installed program is '${EXECUTABLE}'\n")
endif()

# Releases are listed newest first.
if(NOT metainfo MATCHES "<release version=\"([^\"]*)\"")
  string(APPEND failures "metainfo lists no release\n")
elseif(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  string(APPEND failures "metainfo's newest release is ${CMAKE_MATCH_1}, the program is version ${VERSION}\n")
endif()

# The first line: "<package> (<version>) <distribution>; urgency=...".
if(NOT changelog_head MATCHES "^[a-z0-9.+-]+ \\(([^)]*)\\)")
  string(APPEND failures "debian/changelog does not start with an entry\n")
elseif(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  string(APPEND failures "debian/changelog's newest entry is ${CMAKE_MATCH_1}, the program is version ${VERSION}\n")
endif()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()

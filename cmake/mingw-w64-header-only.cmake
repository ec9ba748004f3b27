include_guard(GLOBAL)
# The Windows and WebAssembly builds' nlohmann-json and CLI11: header-only,
# so the build machine's headers serve as they are. Only their own folders
# are put on the include path (a folder of links in the build tree), never the build
# machine's whole include directory, whose C library headers would take the
# place of MinGW's. plan/ and cli/ look for the packages only where these
# targets are not defined already.
set(rc_headers ${CMAKE_BINARY_DIR}/header-only)
file(MAKE_DIRECTORY ${rc_headers})
foreach(entry "nlohmann_json::nlohmann_json;nlohmann/json.hpp;nlohmann"
              "CLI11::CLI11;CLI/CLI.hpp;CLI")
  list(GET entry 0 target)
  list(GET entry 1 header)
  list(GET entry 2 folder)
  unset(rc_found CACHE)
  find_path(rc_found ${header} PATHS /usr/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  if(NOT rc_found)
    message(FATAL_ERROR "${header} is missing (scripts/setup.sh installs it)")
  endif()
  file(CREATE_LINK ${rc_found}/${folder} ${rc_headers}/${folder} SYMBOLIC)
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${rc_headers})
  unset(rc_found CACHE)
endforeach()

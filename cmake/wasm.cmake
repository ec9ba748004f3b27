# WebAssembly build with Debian's emscripten: the calculation, the plan and
# the command line's option reader for the web page (web/), and the
# calculation's texts (calc_dump) to compare with x86-64's under Node. On
# wasm32 `long double` is a 128-bit software type, so the calculation takes
# the integer model of the 80-bit format (the preset sets RC_SOFT_EXTENDED).
# The header-only libraries (nlohmann-json, CLI11) come from the build
# machine's include directory, their headers alone, as for Windows.
#
#   cmake --preset wasm && cmake --build --preset wasm
find_program(RC_EM_CONFIG em-config REQUIRED)
execute_process(COMMAND ${RC_EM_CONFIG} EMSCRIPTEN_ROOT OUTPUT_VARIABLE RC_EMSCRIPTEN_ROOT
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
include(${RC_EMSCRIPTEN_ROOT}/cmake/Modules/Platform/Emscripten.cmake)

set(CMAKE_PROJECT_INCLUDE ${CMAKE_CURRENT_LIST_DIR}/mingw-w64-header-only.cmake)

# emcc's JavaScript optimiser needs Debian's acorn, which Node finds by
# itself only when it is Debian's own Node: every link names its folder.
find_path(RC_NODE_MODULES acorn/package.json PATHS /usr/share/nodejs /usr/lib/nodejs
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=${RC_NODE_MODULES})

# C++ exceptions carry the calculation's errors: WebAssembly's own, which
# every current browser and Node have, cost nothing until one is thrown.
set(CMAKE_CXX_FLAGS_INIT -fwasm-exceptions)
set(CMAKE_EXE_LINKER_FLAGS_INIT -fwasm-exceptions)

# Its C++ library (libc++ 13) has neither the std::ranges algorithms nor
# std::bit_cast: the sources it builds use the iterator algorithms and
# calc/bit_cast.h.

# Cross build for 64-bit Windows with Debian's MinGW-w64 compiler
# (x86_64-w64-mingw32-g++-posix), linked statically (the C++ library, libgcc
# and winpthreads inside the program: no DLL beside it), run under wine. No
# Qt; GoogleTest is built from its sources (RC_GTEST_SOURCE_DIR). The
# header-only libraries of the plan and the command line (nlohmann-json,
# CLI11) are taken from the build machine's include directory, their headers
# alone (cmake/mingw-w64-header-only.cmake).
#
#   cmake -S . -B build/windows/x87 -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
#         -DRC_GTEST_SOURCE_DIR=/usr/src/googletest -DRC_BUILD_UI=OFF -DRC_BUILD_BENCH=OFF \
#         -DRC_CLI_BATCH=OFF
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(RC_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${RC_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${RC_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${RC_MINGW_TRIPLET}-windres)
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

set(CMAKE_FIND_ROOT_PATH /usr/${RC_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_PROJECT_INCLUDE ${CMAKE_CURRENT_LIST_DIR}/mingw-w64-header-only.cmake)

# wine64 runs 64-bit programs alone; the `wine` package's launcher is not
# needed.
find_program(RC_WINE NAMES wine64 wine PATHS /usr/lib/wine REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${RC_WINE})

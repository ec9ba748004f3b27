# Cross build of the calculation, its text dump and its tests for one Debian
# architecture, with Debian's cross compiler g++-<triplet>, linked statically
# (the cross packages carry the static C and C++ libraries) so that qemu-user
# runs the programs without the target's shared libraries. GoogleTest is
# built from its sources (RC_GTEST_SOURCE_DIR). No Qt.
#
#   cmake -S . -B build/cross/armhf -DCMAKE_TOOLCHAIN_FILE=cmake/debian-cross.cmake \
#         -DRC_CROSS_TRIPLET=arm-linux-gnueabihf -DRC_CROSS_QEMU=qemu-arm \
#         -DRC_GTEST_SOURCE_DIR=/usr/src/googletest -DRC_BUILD_UI=OFF -DRC_BUILD_BENCH=OFF
set(CMAKE_SYSTEM_NAME Linux)
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES RC_CROSS_TRIPLET RC_CROSS_QEMU)
if(NOT RC_CROSS_TRIPLET OR NOT RC_CROSS_QEMU)
  message(FATAL_ERROR "debian-cross.cmake needs RC_CROSS_TRIPLET (e.g. arm-linux-gnueabihf) and RC_CROSS_QEMU (e.g. qemu-arm)")
endif()
string(REGEX REPLACE "-.*" "" CMAKE_SYSTEM_PROCESSOR "${RC_CROSS_TRIPLET}")
set(CMAKE_C_COMPILER ${RC_CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${RC_CROSS_TRIPLET}-g++)
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
# Notes on ABI changes between old compilers are of no concern here.
set(CMAKE_CXX_FLAGS_INIT -Wno-psabi)

set(CMAKE_FIND_ROOT_PATH /usr/${RC_CROSS_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

find_program(RC_CROSS_EMULATOR ${RC_CROSS_QEMU} REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${RC_CROSS_EMULATOR})

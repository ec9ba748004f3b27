# Cross build for arm64 (aarch64) on a Debian amd64 machine with the arm64
# architecture added: the cross compiler g++-aarch64-linux-gnu, the ":arm64"
# development packages in their multiarch directories, and qemu-user to run
# the results (tests run through CMAKE_CROSSCOMPILING_EMULATOR).
#
#   cmake -S . -B build/arm64 -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

# Libraries and CMake packages of the target only; programs of the host.
set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

# Qt's code generators (moc, uic, rcc) are the host's.
set(QT_HOST_PATH /usr CACHE PATH "Host Qt installation")

# The programs run with the arm64 system libraries of libc6:arm64, dynamic
# loader included (/lib/ld-linux-aarch64.so.1), so no "-L" prefix: the
# cross toolchain's own loader under /usr/aarch64-linux-gnu is a different
# build of the C library, and with it any program that starts a thread (Qt,
# Qt Test) hangs.
find_program(RC_QEMU_AARCH64 qemu-aarch64)
if(RC_QEMU_AARCH64)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${RC_QEMU_AARCH64})
endif()


# Cross build for 64-bit ARM with Debian's cross compiler
# (g++-aarch64-linux-gnu); the tests run under user-mode emulation
# (qemu-user-static) against the arm64 libraries of Debian's multiarch
# (libgtest-dev:arm64, libmpfr-dev:arm64). scripts/setup.sh installs all of it.
#
#   cmake -S . -B build-arm64 -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake
#
# There is no Qt for the target: the build is the Qt-free core only
# (QUELMORA_CORE_ONLY, set below).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# Headers and libraries of the target only; programs of the host.
set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Multiarch keeps the arm64 libraries under /usr/lib/aarch64-linux-gnu and
# the shared headers under /usr/include: both count as inside the root.
list(APPEND CMAKE_FIND_ROOT_PATH /)
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")

# ctest and test discovery run the binaries through the emulator.
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/qemu-aarch64-static -L /usr/aarch64-linux-gnu)

set(QUELMORA_CORE_ONLY ON CACHE BOOL "Build only the Qt-free core and its tests")

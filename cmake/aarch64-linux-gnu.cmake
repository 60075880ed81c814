# Cross build for ARM64 boards with Debian's cross compiler
# (g++-aarch64-linux-gnu). The target's libraries (libc6:arm64, and for the
# tests libgtest-dev:arm64) come from Debian's arm64 architecture installed
# beside the host's (dpkg --add-architecture arm64); programs built here run
# on the PC through qemu-user and binfmt_misc (scripts/bootstrap sets both up).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# Target packages live in the multiarch folders of the host's root.
set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

# Programs of the build (tests discovered at build time, help texts for the
# man pages) run under qemu-user when binfmt_misc does not start it itself.
find_program(VORN_QEMU_AARCH64 qemu-aarch64)
if(VORN_QEMU_AARCH64)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${VORN_QEMU_AARCH64})
endif()

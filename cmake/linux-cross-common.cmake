# The part of the Linux cross toolchain files that every target shares:
# Debian's cross compiler for the triplet, every program linked statically,
# and every test program run under qemu-user, which needs no system image
# for a static program.
# REQUIRES: CHART2AUTO_CROSS_TRIPLET names the target; CHART2AUTO_QEMU_CPU
# names qemu-user's program for its processor (qemu-CPU).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${CHART2AUTO_CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${CHART2AUTO_CROSS_TRIPLET}-g++)

set(CMAKE_FIND_ROOT_PATH /usr/${CHART2AUTO_CROSS_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
# Cached, so that the cross-check and the scripts find it in the build.
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/qemu-${CHART2AUTO_QEMU_CPU} CACHE FILEPATH
    "Runs this build's programs on this machine")

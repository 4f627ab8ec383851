# The part of the mingw-w64 toolchain files that both targets share.
# REQUIRES: CHART2AUTO_MINGW_TRIPLET names the target.
set(CMAKE_C_COMPILER ${CHART2AUTO_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${CHART2AUTO_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${CHART2AUTO_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${CHART2AUTO_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# No link time in the image's header: the same sources give the same bytes.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++ -Wl,--no-insert-timestamp")

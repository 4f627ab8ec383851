# Cross-compiles for 32-bit Windows with Debian's mingw-w64; see
# mingw-w64-x86_64.cmake. The processor flags are those of the 32-bit Linux
# build (i686.cmake), whose tests run them.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)
set(CHART2AUTO_MINGW_TRIPLET i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/i686.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake)

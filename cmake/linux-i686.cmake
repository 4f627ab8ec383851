# Cross-compiles for 32-bit x86 Linux with Debian's g++-i686-linux-gnu: the
# build whose tests, under qemu-i386, run what only 32-bit hosts take (a
# 32-bit size_t, the extended arithmetic without unsigned __int128), with
# the processor flags of the 32-bit Windows build (i686.cmake).
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CHART2AUTO_CROSS_TRIPLET i686-linux-gnu)
set(CHART2AUTO_QEMU_CPU i386)
include(${CMAKE_CURRENT_LIST_DIR}/i686.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross-common.cmake)

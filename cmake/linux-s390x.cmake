# Cross-compiles for s390x Linux with Debian's g++-s390x-linux-gnu: a
# big-endian target, where every record layout goes through the byte-order
# fallback. The tests run under qemu-s390x.
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(CHART2AUTO_CROSS_TRIPLET s390x-linux-gnu)
set(CHART2AUTO_QEMU_CPU s390x)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross-common.cmake)

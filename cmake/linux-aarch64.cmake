# Cross-compiles for arm64 Linux with Debian's g++-aarch64-linux-gnu;
# the tests run under qemu-aarch64.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CHART2AUTO_CROSS_TRIPLET aarch64-linux-gnu)
set(CHART2AUTO_QEMU_CPU aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross-common.cmake)

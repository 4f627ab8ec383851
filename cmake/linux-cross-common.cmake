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

# CHART2AUTO_MULTIARCH_LIBC (the release builds): the C library of Debian's
# own package for the target (libc6-dev:ARCH, /usr/lib/TRIPLET), which has
# every update of the release, in place of the cross toolchain's copy, which
# stays at the version the toolchain was built with. The compiler keeps its
# own header search less the copy's folder, so that the package's headers
# (/usr/include/TRIPLET, /usr/include) are the ones found; -B takes the start
# files from the package, -L its libraries.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES CHART2AUTO_MULTIARCH_LIBC)
if(CHART2AUTO_MULTIARCH_LIBC)
  set(chart2auto_libc_dir /usr/lib/${CHART2AUTO_CROSS_TRIPLET})
  foreach(lang_option C:c CXX:c++)
    string(REPLACE ":" ";" lang_option ${lang_option})
    list(GET lang_option 0 lang)
    list(GET lang_option 1 option)
    execute_process(COMMAND ${CMAKE_${lang}_COMPILER} -x${option} -E -v /dev/null
                    OUTPUT_QUIET ERROR_VARIABLE search)
    string(REGEX REPLACE ".*#include <...> search starts here:\n(.*)\nEnd of search list.*" "\\1"
           search "${search}")
    string(REPLACE "\n" ";" search "${search}")
    set(flags -nostdinc)
    foreach(dir IN LISTS search)
      string(STRIP "${dir}" dir)
      file(REAL_PATH "${dir}" real)
      if(NOT real STREQUAL "/usr/${CHART2AUTO_CROSS_TRIPLET}/include")
        list(APPEND flags -isystem ${dir})
      endif()
    endforeach()
    list(JOIN flags " " CMAKE_${lang}_FLAGS_INIT)
  endforeach()
  string(APPEND CMAKE_EXE_LINKER_FLAGS_INIT " -B${chart2auto_libc_dir}/ -L${chart2auto_libc_dir}")
endif()

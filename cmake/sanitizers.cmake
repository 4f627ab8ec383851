# Builds under stress. Included before any target is defined, so that every
# target, the core library included, is built the same way.
#
#   CHART2AUTO_SANITIZE  AddressSanitizer and UndefinedBehaviorSanitizer; the
#                        first finding ends the process.
#   CHART2AUTO_FUZZ      libFuzzer harnesses in fuzz/ (clang only), built with
#                        both sanitizers and coverage on the whole converter.

option(CHART2AUTO_SANITIZE "Build everything with AddressSanitizer and UBSan" OFF)
option(CHART2AUTO_FUZZ "Build the libFuzzer harnesses (clang)" OFF)

if(CHART2AUTO_SANITIZE OR CHART2AUTO_FUZZ)
  set(chart2auto_sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all
      -fno-omit-frame-pointer)
  add_compile_options(${chart2auto_sanitizers})
  add_link_options(${chart2auto_sanitizers})
endif()

if(CHART2AUTO_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "CHART2AUTO_FUZZ needs clang (configure with CXX=clang++)")
  endif()
  # Coverage for the fuzzer everywhere; only the harnesses link its main().
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

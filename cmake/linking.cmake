# How chart2auto is linked. A run does little more than 32 reads and 31
# writes, so the process start weighs as much as the conversion: a static
# link spares every run the dynamic loader's work on libstdc++ (`make bench`
# measures the process against its floor).
#
#   - chart2auto is linked statically on Linux, and not position-independent,
#     which saves the start-up relocations; the report's address stays an
#     offset from the image start. Sanitized builds stay dynamic, as their
#     runtimes require.
#   - Release builds optimize across files (LTO): the six-byte encoding and
#     the text copies are inlined into the conversion.

option(CHART2AUTO_STATIC "Link chart2auto statically (Linux)" ON)

if(NOT CHART2AUTO_SANITIZE AND NOT CHART2AUTO_FUZZ)
  include(CheckIPOSupported)
  check_ipo_supported(RESULT chart2auto_ipo_supported OUTPUT chart2auto_ipo_output LANGUAGES CXX)
  if(chart2auto_ipo_supported)
    set(CMAKE_INTERPROCEDURAL_OPTIMIZATION_RELEASE ON)
  endif()
endif()

# chart2auto_link_statically(TARGET): the static link described above.
function(chart2auto_link_statically target)
  if(CHART2AUTO_STATIC AND CMAKE_SYSTEM_NAME STREQUAL "Linux"
     AND NOT CHART2AUTO_SANITIZE AND NOT CHART2AUTO_FUZZ)
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
    target_link_options(${target} PRIVATE -static -no-pie)
  endif()
endfunction()

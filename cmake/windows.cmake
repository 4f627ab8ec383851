# The Windows build: the system libraries the platform layer calls, and
# GoogleTest compiled from Debian's sources with the cross compiler.

target_link_libraries(chart2auto_run PUBLIC kernel32 user32)

if(CHART2AUTO_TESTS)
  # The test programs start as the converter does: extended precision.
  include(${CMAKE_CURRENT_LIST_DIR}/googletest_from_source.cmake)
  chart2auto_googletest_from_source(${PROJECT_SOURCE_DIR}/tests/windows/test_main.cc)
  target_link_libraries(chart2auto_gtest_main PUBLIC chart2auto_core)
endif()

# chart2auto_version_resource(TARGET DESCRIPTION): the program's version
# resource (packaging/windows/version.rc.in), compiled with windres: file and
# product version, description and copyright, as Windows shows them.
enable_language(RC)
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE chart2auto_copyright REGEX "^Copyright " LIMIT_COUNT 1)
function(chart2auto_version_resource target description)
  set(CHART2AUTO_PROGRAM ${target})
  set(CHART2AUTO_DESCRIPTION ${description})
  set(CHART2AUTO_COPYRIGHT ${chart2auto_copyright})
  set(resource ${PROJECT_BINARY_DIR}/version/${target}.rc)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/version.rc.in ${resource} @ONLY)
  target_sources(${target} PRIVATE ${resource})
endfunction()

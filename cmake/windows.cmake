# The Windows build: the system libraries the platform layer calls, and
# GoogleTest compiled from Debian's sources with the cross compiler.

target_link_libraries(chart2auto_run PUBLIC kernel32 user32)

if(CHART2AUTO_TESTS)
  # The test programs start as the converter does: extended precision.
  include(${CMAKE_CURRENT_LIST_DIR}/googletest_from_source.cmake)
  chart2auto_googletest_from_source(${PROJECT_SOURCE_DIR}/tests/windows/test_main.cc)
  target_link_libraries(chart2auto_gtest_main PUBLIC chart2auto_core)
endif()

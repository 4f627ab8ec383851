# The Windows build: the system libraries the platform layer calls, and
# GoogleTest compiled from Debian's sources with the cross compiler.

target_link_libraries(chart2auto_run PUBLIC kernel32 user32)

if(CHART2AUTO_TESTS)
  set(CHART2AUTO_GTEST_SOURCE /usr/src/googletest/googletest CACHE PATH
      "GoogleTest's sources (Debian package googletest)")
  add_library(chart2auto_gtest STATIC ${CHART2AUTO_GTEST_SOURCE}/src/gtest-all.cc)
  target_include_directories(chart2auto_gtest SYSTEM PUBLIC ${CHART2AUTO_GTEST_SOURCE}/include)
  target_include_directories(chart2auto_gtest PRIVATE ${CHART2AUTO_GTEST_SOURCE})
  # Third-party code: no warnings of ours, and built quickly (no debug
  # information, light optimisation), since it takes the longest to compile.
  target_compile_options(chart2auto_gtest PRIVATE -w -g0 -O1)
  add_library(GTest::gtest ALIAS chart2auto_gtest)

  # The test programs start as the converter does: extended precision.
  add_library(chart2auto_gtest_main STATIC ${PROJECT_SOURCE_DIR}/tests/windows/test_main.cc)
  target_link_libraries(chart2auto_gtest_main PUBLIC chart2auto_gtest chart2auto_core)
  add_library(GTest::gtest_main ALIAS chart2auto_gtest_main)
endif()

# GoogleTest compiled from Debian's sources with the cross compiler, for the
# targets that the packaged library was not built for.

set(CHART2AUTO_GTEST_SOURCE /usr/src/googletest/googletest CACHE PATH
    "GoogleTest's sources (Debian package googletest)")

# chart2auto_googletest_from_source(MAIN_SOURCE): GTest::gtest, and
# GTest::gtest_main with MAIN_SOURCE as the test programs' entry point.
function(chart2auto_googletest_from_source main_source)
  add_library(chart2auto_gtest STATIC ${CHART2AUTO_GTEST_SOURCE}/src/gtest-all.cc)
  target_include_directories(chart2auto_gtest SYSTEM PUBLIC ${CHART2AUTO_GTEST_SOURCE}/include)
  target_include_directories(chart2auto_gtest PRIVATE ${CHART2AUTO_GTEST_SOURCE})
  # Third-party code: no warnings of ours, and built quickly (no debug
  # information, light optimisation), since it takes the longest to compile.
  target_compile_options(chart2auto_gtest PRIVATE -w -g0 -O1)
  add_library(GTest::gtest ALIAS chart2auto_gtest)

  add_library(chart2auto_gtest_main STATIC ${main_source})
  target_link_libraries(chart2auto_gtest_main PUBLIC chart2auto_gtest)
  add_library(GTest::gtest_main ALIAS chart2auto_gtest_main)
endfunction()

# GoogleTest compiled with the project's own compiler from the sources Debian ships (package
# googletest), for a target that has no GoogleTest library of its own. Gives GTest::gtest_main, as
# find_package(GTest) does.
set(GOOGLETEST_SOURCE_DIR /usr/src/googletest/googletest CACHE PATH "GoogleTest's sources")
if(NOT EXISTS ${GOOGLETEST_SOURCE_DIR}/src/gtest-all.cc)
  message(FATAL_ERROR "No GoogleTest sources in ${GOOGLETEST_SOURCE_DIR} (Debian package googletest)")
endif()
add_library(gtest_from_source STATIC
  ${GOOGLETEST_SOURCE_DIR}/src/gtest-all.cc
  ${GOOGLETEST_SOURCE_DIR}/src/gtest_main.cc
)
target_include_directories(gtest_from_source SYSTEM PUBLIC ${GOOGLETEST_SOURCE_DIR}/include)
target_include_directories(gtest_from_source PRIVATE ${GOOGLETEST_SOURCE_DIR})
# Not our code: its warnings are not ours to fix. Unoptimised, it compiles in half the time, and
# the tests spend their time in the code they test.
target_compile_options(gtest_from_source PRIVATE -w -O0)
add_library(GTest::gtest_main ALIAS gtest_from_source)
# The test lists are read when the tests run, not after each link: the programs are for another
# processor.
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)

# What is never shipped: the headless host, the tools built on it, and the tests.
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
find_package(OpenSSL REQUIRED) # For a server with a certificate of its own making.

dolgaran_library(support tests/support EXCEPT loaded/ USES app sdl)
target_include_directories(support PUBLIC tests)

dolgaran_library(autoplay tools/autoplay EXCEPT main.cpp USES support)
target_include_directories(autoplay PUBLIC tools)
add_executable(dolgaran-autoplay tools/autoplay/main.cpp)
target_link_libraries(dolgaran-autoplay PRIVATE autoplay)

dolgaran_sources(benchmarks tools/bench)
add_executable(dolgaran-bench ${benchmarks})
target_link_libraries(dolgaran-bench PRIVATE autoplay benchmark::benchmark_main)

# One program for each folder of tests/, named test-<folder>. The target "tests" builds them all.
enable_testing()
include(GoogleTest)
add_custom_target(tests)
file(GLOB folders CONFIGURE_DEPENDS LIST_DIRECTORIES ON RELATIVE ${PROJECT_SOURCE_DIR}/tests tests/*)
list(REMOVE_ITEM folders support)
foreach(folder IN LISTS folders)
  dolgaran_sources(sources tests/${folder})
  if(NOT sources)
    continue()
  endif()
  add_executable(test-${folder} EXCLUDE_FROM_ALL ${sources})
  target_link_libraries(test-${folder} PRIVATE autoplay GTest::gmock_main PkgConfig::HTTPLIB)
  target_compile_definitions(test-${folder} PRIVATE DOLGARAN_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  target_compile_options(test-${folder} PRIVATE -O0) # Optimising a test takes longer than running it.
  gtest_discover_tests(test-${folder} DISCOVERY_MODE PRE_TEST TEST_PREFIX ${folder}. PROPERTIES TIMEOUT 600)
  add_dependencies(tests test-${folder})
endforeach()
add_dependencies(test-app dolgaran) # It plays the real program.
target_link_libraries(test-host PRIVATE OpenSSL::Crypto)

# A library that a test loads as the program runs, as the software OpenGL loads its own.
add_library(thread-locals MODULE tests/support/loaded/thread_locals.cpp)
target_compile_definitions(test-host PRIVATE DOLGARAN_THREAD_LOCALS="$<TARGET_FILE:thread-locals>")
add_dependencies(test-host thread-locals)

include(${CMAKE_CURRENT_LIST_DIR}/playthroughs.cmake)

# Where the build lays out the game's assets (assets/CMakeLists.txt); the target larder_assets fills it.
set(LARDER_ASSET_DIR ${PROJECT_BINARY_DIR}/assets)

# larder_library(NAME [EXCLUDE regex] DEPS ...): one CMake library per source folder, globbing its files.
function(larder_library name)
  cmake_parse_arguments(ARG "" "EXCLUDE" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${ARG_EXCLUDE}")
  endif()
  if(NOT sources)
    # A folder whose first .cpp has not landed yet still makes a (nearly empty) library, so its users link.
    set(placeholder ${CMAKE_CURRENT_BINARY_DIR}/${name}_placeholder.cpp)
    file(CONFIGURE OUTPUT ${placeholder} CONTENT "// Generated: ${name} has no sources yet.\n")
    set(sources ${placeholder})
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  target_precompile_headers(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src/engine/pch.h)
endfunction()

# larder_test(NAME SOURCES... DEPS ...): a GoogleTest binary registered with CTest.
function(larder_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  # The test entry point sets what every test runs with (no display or sound device, leak suppressions).
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} larder_test_main GTest::gtest GTest::gmock)
  target_precompile_headers(${name} REUSE_FROM larder_pch_test)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST)
endfunction()

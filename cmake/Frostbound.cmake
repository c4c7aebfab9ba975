# Shared helpers for the project's targets.

# frostbound_library(<name> DEPS <targets...>)
# A static library made of every .cpp under the calling folder.
function(frostbound_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# frostbound_tests(<folder> DEPS <targets...>)
# One GoogleTest executable per top-level folder, made of every .cpp under
# tests/<folder>; each test case becomes a ctest entry.
function(frostbound_tests folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp")
  if(NOT sources)
    return()
  endif()
  set(target ${folder}_tests)
  add_executable(${target} ${sources})
  target_include_directories(${target} PRIVATE "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_precompile_headers(${target} PRIVATE <gtest/gtest.h> <gmock/gmock.h>)
  target_compile_definitions(${target} PRIVATE
    FROSTBOUND_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    FROSTBOUND_DATA_DIR="${PROJECT_SOURCE_DIR}/data")
  gtest_discover_tests(${target}
    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
    DISCOVERY_TIMEOUT 120
    PROPERTIES ENVIRONMENT "FROSTBOUND_TEST_TMP=${CMAKE_BINARY_DIR}/test-tmp")
endfunction()

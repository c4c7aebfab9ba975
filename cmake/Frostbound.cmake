# Shared helpers for the project's targets.

# frostbound_library(<name> [DIRS <folders...>] [EXCLUDE <folders...>] DEPS <targets...>)
# A static library made of every .cpp under the calling folder (or under the
# given DIRS of it), leaving out the EXCLUDE folders (relative to the calling
# folder), which are libraries of their own.
function(frostbound_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;EXCLUDE;DEPS" ${ARGN})
  set(globs "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(ARG_DIRS)
    list(TRANSFORM ARG_DIRS PREPEND "${CMAKE_CURRENT_SOURCE_DIR}/" OUTPUT_VARIABLE globs)
    list(TRANSFORM globs APPEND "/*.cpp")
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${globs})
  foreach(dir ${ARG_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${dir}/")
  endforeach()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# frostbound_tests(<folder> [NAME <name>] [DIRS <folders...>] [EXCLUDE <folders...>]
#                  DEPS <targets...>)
# One GoogleTest executable per top-level folder (<folder>_tests, or <name>_tests),
# made of every .cpp under tests/<folder> (or under the given DIRS of it),
# leaving out the EXCLUDE folders; each test case becomes a ctest entry.
# SERIAL: the cases run one at a time with no other test beside them (for
# runs of the game in real time, whose frames a loaded machine would stretch).
function(frostbound_tests folder)
  cmake_parse_arguments(ARG "SERIAL" "NAME" "DIRS;EXCLUDE;DEPS" ${ARGN})
  set(root "${CMAKE_CURRENT_SOURCE_DIR}/${folder}")
  set(globs "${root}/*.cpp")
  if(ARG_DIRS)
    list(TRANSFORM ARG_DIRS PREPEND "${root}/" OUTPUT_VARIABLE globs)
    list(TRANSFORM globs APPEND "/*.cpp")
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${globs})
  foreach(dir ${ARG_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "^${root}/${dir}/")
  endforeach()
  if(NOT sources)
    return()
  endif()
  if(ARG_NAME)
    set(target ${ARG_NAME}_tests)
  else()
    set(target ${folder}_tests)
  endif()
  add_executable(${target} ${sources})
  target_include_directories(${target} PRIVATE "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_precompile_headers(${target} PRIVATE <gtest/gtest.h> <gmock/gmock.h>)
  target_compile_definitions(${target} PRIVATE
    FROSTBOUND_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    FROSTBOUND_DATA_DIR="${PROJECT_SOURCE_DIR}/data")
  set(serial FALSE)
  if(ARG_SERIAL)
    set(serial TRUE)
  endif()
  gtest_discover_tests(${target}
    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
    DISCOVERY_TIMEOUT 120
    PROPERTIES ENVIRONMENT "FROSTBOUND_TEST_TMP=${CMAKE_BINARY_DIR}/test-tmp" RUN_SERIAL ${serial})
endfunction()

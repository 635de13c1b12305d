# Compiler settings, and the functions that turn a folder into a library or a test program.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Scene code gains nothing from more than -O1 and builds much faster with it; the hot libraries ask for OPTIMIZED.
add_compile_options(-O1 -g1 -pipe -Wall -Wextra -Werror -Wno-missing-field-initializers
                    -Wno-range-loop-construct)
add_compile_definitions(GLM_FORCE_CTOR_INIT _GLIBCXX_ASSERTIONS)

option(PIMBLE_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(PIMBLE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
                      -Wno-maybe-uninitialized)
  add_link_options(-fsanitize=address,undefined)
endif()

# pimble_library(<folder of src> [OPTIMIZED] [USES <library>...] [PRIVATE <library>...] [EXCLUDE <regex>])
# makes pimble_<folder> of all the sources below that folder.
function(pimble_library folder)
  cmake_parse_arguments(ARG "OPTIMIZED" "EXCLUDE" "USES;PRIVATE" ${ARGN})
  string(REPLACE "/" "_" name "pimble_${folder}")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp")
  if(ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${ARG_EXCLUDE}")
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_PRIVATE})
  if(ARG_OPTIMIZED AND NOT PIMBLE_SANITIZE)
    target_compile_options(${name} PRIVATE -O2)
  endif()
endfunction()

# pimble_tests(<folder of tests>) makes the program <folder>_tests of all the sources below that folder.
function(pimble_tests folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tests/${folder}/*_test.cpp")
  if(NOT sources)
    return()
  endif()
  string(REPLACE "/" "_" name "${folder}_tests")
  add_executable(${name} ${sources})
  target_compile_options(${name} PRIVATE -O0)
  target_link_libraries(${name} PRIVATE pimble_test_support pimble_players GTest::gtest_main)
  # Many run at once, so each gives the software rasterizer two threads, as a small machine has: there the picture
  # beneath a change is copied rather than drawn, which the tests' frames drawn in full then check on any machine.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES TIMEOUT 600 ENVIRONMENT LP_NUM_THREADS=2)
endfunction()

# Helpers that keep every folder's CMakeLists.txt to a line or two.
# A module is one folder of sources built as a static library named dd_<name>;
# its sources are the .cpp files of that folder.

function(dd_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wnon-virtual-dtor
                         $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local>
                         $<$<CXX_COMPILER_ID:Clang>:-Wshadow-uncaptured-local>)
  if(DD_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

function(dd_sanitize target)
  if(DD_SANITIZE)
    # _GLIBCXX_ASSERTIONS turns out-of-range operator[] and friends into checked aborts.
    target_compile_definitions(${target} PUBLIC _GLIBCXX_ASSERTIONS)
    # With DD_FUZZ the top CMakeLists.txt already puts the sanitizers on everything (and leaves out
    # the one check clang 14 cannot build with coverage); adding them here again would bring it back.
    if(NOT DD_FUZZ)
      target_compile_options(${target} PUBLIC -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
      target_link_options(${target} PUBLIC -fsanitize=address,undefined)
    endif()
  endif()
endfunction()

# dd_module(<name> [DEPS targets...])
function(dd_module name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_library(dd_${name} STATIC ${sources})
  target_include_directories(dd_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(dd_${name} PUBLIC ${ARG_DEPS})
  dd_warnings(dd_${name})
  dd_sanitize(dd_${name})
endfunction()

# dd_test(<name> [DEPS targets...]): every .cpp of the folder in one GoogleTest program.
function(dd_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()  # a folder whose tests are not written yet
  endif()
  add_executable(test_${name} ${sources})
  target_link_libraries(test_${name} PRIVATE ${ARG_DEPS} dd_testkit GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(test_${name} PRIVATE DD_ASSETS_DIR="${DD_ASSETS_DIR}"
                             DD_FIXTURES_DIR="${PROJECT_SOURCE_DIR}/tests/fixtures")
  dd_warnings(test_${name})
  dd_sanitize(test_${name})
  gtest_discover_tests(test_${name} DISCOVERY_MODE PRE_TEST PROPERTIES TIMEOUT 120)
endfunction()

# dd_subdirs(): add every subfolder that has a CMakeLists.txt, so a new module needs no edit here.
function(dd_subdirs)
  file(GLOB children RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

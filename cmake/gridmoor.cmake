# gm_folder(<folder> DEPS <libraries>)
#
# Makes gm_<name> (slashes become underscores) from <folder>/*.cpp, and, when
# tests/<folder>/ holds tests, the test program test_<name> registered with
# CTest.  A folder without sources yet is an interface library, so that the
# dependency graph can name it before its first file exists.
function(gm_folder folder)
  cmake_parse_arguments(GM "" "" "DEPS" ${ARGN})
  string(REPLACE "/" "_" name "${folder}")
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${folder}/*.cpp")
  # A folder's main.cpp is a program's entry point, not library code.
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(sources)
    add_library(gm_${name} STATIC ${sources})
    target_link_libraries(gm_${name} PUBLIC ${GM_DEPS})
    # The model, the formula engine and the function bodies call each other;
    # the linker gets the cycle of archives often enough to resolve it.
    set_property(TARGET gm_${name} PROPERTY LINK_INTERFACE_MULTIPLICITY 4)
  else()
    add_library(gm_${name} INTERFACE)
    target_link_libraries(gm_${name} INTERFACE ${GM_DEPS})
  endif()
  file(GLOB tests CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tests/${folder}/*.cpp")
  if(tests)
    add_executable(test_${name} ${tests})
    target_link_libraries(test_${name} PRIVATE gm_${name} GTest::gtest GTest::gtest_main GTest::gmock)
    target_compile_definitions(test_${name} PRIVATE GM_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
    add_test(NAME ${name} COMMAND test_${name})
    set_tests_properties(${name} PROPERTIES TIMEOUT 900
      ENVIRONMENT "LC_ALL=C.UTF-8;GM_HEADLESS=1;ASAN_OPTIONS=detect_leaks=1:abort_on_error=1;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
  endif()
endfunction()

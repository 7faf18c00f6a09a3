# CTest tests made of groups of GoogleTest tests: each group runs in one
# process of its test program, so the suite does not pay for starting a
# sanitized Qt program once per test. The tests of a suite go together, at
# most VENDRA_TEST_GROUP_SIZE of them; a test of a parameterized or typed
# suite runs alone, since such tests are the heavy, table-driven ones and run
# side by side best. Each group writes its GoogleTest XML report (every
# test's time) to <build>/tests/test_reports/<group>.xml for test.sh.
#
# Included by tests/CMakeLists.txt, this file defines
# vendra_discover_test_groups(target); run as a script after each build of a
# test program it lists the program's tests and writes their groups.

set(VENDRA_TEST_GROUP_SIZE 12)

if(NOT CMAKE_SCRIPT_MODE_FILE)
  set(_vendra_test_groups_script ${CMAKE_CURRENT_LIST_FILE})

  function(vendra_discover_test_groups target)
    set(_tests_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_groups.cmake")
    set(_include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_groups_include.cmake")
    add_custom_command(
      TARGET ${target} POST_BUILD
      BYPRODUCTS "${_tests_file}"
      COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
              ${CMAKE_COMMAND}
              -D "TEST_EXECUTABLE=$<TARGET_FILE:${target}>"
              -D "TEST_TARGET=${target}"
              -D "CTEST_FILE=${_tests_file}"
              -D "REPORT_DIR=${CMAKE_CURRENT_BINARY_DIR}/test_reports"
              -D "GROUP_SIZE=${VENDRA_TEST_GROUP_SIZE}"
              -P "${_vendra_test_groups_script}"
      VERBATIM)
    file(WRITE "${_include_file}"
         "if(EXISTS \"${_tests_file}\")\n"
         "  include(\"${_tests_file}\")\n"
         "else()\n"
         "  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\n"
         "endif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${_include_file}")
  endfunction()
  return()
endif()

# --- Script mode: list the tests of TEST_EXECUTABLE and write CTEST_FILE. ---

execute_process(
  COMMAND "${TEST_EXECUTABLE}" --gtest_list_tests
  OUTPUT_VARIABLE _listing
  ERROR_VARIABLE _errors
  RESULT_VARIABLE _result
  TIMEOUT 120)
if(NOT _result EQUAL 0)
  message(FATAL_ERROR "${TEST_EXECUTABLE} --gtest_list_tests failed (${_result}):\n${_errors}")
endif()

# The tests in order, each as "suite.test"; the suites whose tests go alone.
set(_tests "")
set(_suite "")
set(_alone FALSE)
string(REPLACE "\n" ";" _lines "${_listing}")
foreach(_line IN LISTS _lines)
  if(_line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
    # A suite: "Suite." or "Prefix/Suite/0.  # TypeParam = ..."
    set(_suite "${CMAKE_MATCH_1}")
    string(FIND "${_suite}" "/" _slash)
    set(_alone FALSE)
    if(_slash GREATER -1)
      set(_alone TRUE)
    endif()
  elseif(_line MATCHES "^  ([^ ]+)( .*)?$")
    set(_test "${CMAKE_MATCH_1}")
    string(FIND "${_test}" "/" _slash)
    if(_alone OR _slash GREATER -1)
      list(APPEND _tests "!${_suite}.${_test}")
    else()
      list(APPEND _tests "${_suite}.${_test}")
      if(NOT DEFINED "_count_${_suite}")
        set("_count_${_suite}" 0)
      endif()
      math(EXPR "_count_${_suite}" "${_count_${_suite}} + 1")
    endif()
  endif()
endforeach()

set(_out "")
# One CTest test running the GoogleTest tests of `filter` (":"-separated).
macro(_vendra_add_group name filter)
  string(REGEX REPLACE "[^A-Za-z0-9_.-]" "_" _report "${name}")
  string(APPEND _out
         "add_test([==[${name}]==] [==[${TEST_EXECUTABLE}]==] [==[--gtest_filter=${filter}]==] "
         "[==[--gtest_output=xml:${REPORT_DIR}/${TEST_TARGET}.${_report}.xml]==])\n"
         "set_tests_properties([==[${name}]==] PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)\n")
endmacro()

set(_group "")
set(_group_suite "")
set(_group_count 0)
set(_chunk 0)
macro(_vendra_flush_group)
  if(_group_count GREATER 0)
    if(${_count_${_group_suite}} GREATER GROUP_SIZE)
      math(EXPR _chunk "${_chunk} + 1")
      _vendra_add_group("${_group_suite}#${_chunk}" "${_group}")
    else()
      _vendra_add_group("${_group_suite}" "${_group}")
    endif()
    set(_group "")
    set(_group_count 0)
  endif()
endmacro()

foreach(_full IN LISTS _tests)
  if(_full MATCHES "^!(.*)$")
    _vendra_add_group("${CMAKE_MATCH_1}" "${CMAKE_MATCH_1}")
    continue()
  endif()
  string(REGEX REPLACE "\\.[^.]*$" "" _suite "${_full}")
  if(NOT _suite STREQUAL _group_suite OR _group_count EQUAL GROUP_SIZE)
    _vendra_flush_group()
    if(NOT _suite STREQUAL _group_suite)
      set(_chunk 0)
    endif()
    set(_group_suite "${_suite}")
  endif()
  if(_group_count EQUAL 0)
    set(_group "${_full}")
  else()
    set(_group "${_group}:${_full}")
  endif()
  math(EXPR _group_count "${_group_count} + 1")
endforeach()
_vendra_flush_group()

file(WRITE "${CTEST_FILE}" "${_out}")

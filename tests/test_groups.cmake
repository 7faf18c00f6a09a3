# CTest tests made of groups of GoogleTest tests: each group runs in one
# process of its test program, so the suite does not pay for starting a
# sanitized Qt program, and for building its shared fixtures, once per test.
# Tests go into a group in their program's order until the group's tests took
# about VENDRA_TEST_GROUP_SECONDS in an earlier run (tests/test_times.txt; a
# test not listed there counts as a short one), so that the groups are even
# and many enough to keep every core busy. Each group writes its GoogleTest
# XML report (every test's time) to <build>/tests/test_reports/<group>.xml for
# test.sh; scripts/refresh-test-times.sh turns those into tests/test_times.txt.
#
# Included by tests/CMakeLists.txt, this file defines
# vendra_discover_test_groups(target); run as a script after each build of a
# test program it lists the program's tests and writes their groups.

set(VENDRA_TEST_GROUP_SECONDS 10)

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
              -D "GROUP_SECONDS=${VENDRA_TEST_GROUP_SECONDS}"
              -D "TIMES_FILE=${CMAKE_CURRENT_SOURCE_DIR}/test_times.txt"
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

# The tests in order, each as "suite.test" ("Prefix/Suite.Test/Param" for a
# parameterized one).
set(_tests "")
set(_suite "")
string(REPLACE "\n" ";" _lines "${_listing}")
foreach(_line IN LISTS _lines)
  if(_line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
    # A suite: "Suite." or "Prefix/Suite/0.  # TypeParam = ..."
    set(_suite "${CMAKE_MATCH_1}")
  elseif(_line MATCHES "^  ([^ ]+)( .*)?$")
    list(APPEND _tests "${_suite}.${CMAKE_MATCH_1}")
  endif()
endforeach()

# Times of an earlier run, in milliseconds: "suite.test seconds" per line.
set(_default_ms 200)
if(EXISTS "${TIMES_FILE}")
  file(STRINGS "${TIMES_FILE}" _time_lines)
  foreach(_line IN LISTS _time_lines)
    if(_line MATCHES "^([^ ]+) ([0-9]+)\\.([0-9][0-9])")
      math(EXPR _ms "${CMAKE_MATCH_2} * 1000 + ${CMAKE_MATCH_3} * 10")
      set("_ms_${CMAKE_MATCH_1}" ${_ms})
    endif()
  endforeach()
endif()
math(EXPR _limit_ms "${GROUP_SECONDS} * 1000")

set(_out "")
# One CTest test running the GoogleTest tests of `filter` (":"-separated).
# The groups of the fuzz corpora's replay are labelled "replay": a run that
# fuzzes the harnesses from their corpora afterwards (./test.sh --fuzz, CI)
# replays the corpora there and leaves these groups out (ctest -LE replay).
macro(_vendra_add_group name filter replay)
  string(REGEX REPLACE "[^A-Za-z0-9_.-]" "_" _report "${name}")
  set(_labels "")
  if(${replay})
    set(_labels " LABELS replay")
  endif()
  string(APPEND _out
         "add_test([==[${name}]==] [==[${TEST_EXECUTABLE}]==] [==[--gtest_filter=${filter}]==] "
         "[==[--gtest_output=xml:${REPORT_DIR}/${TEST_TARGET}.${_report}.xml]==])\n"
         "set_tests_properties([==[${name}]==] PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen"
         "${_labels})\n")
endmacro()

# A group is named by its first and last suites ("Suite" when it holds one),
# with "#2", "#3", ... when a name comes again (a long suite in several groups).
# A group holds replay tests only or none.
set(_group "")
set(_group_replay OFF)
set(_group_ms 0)
set(_first_suite "")
set(_last_suite "")
macro(_vendra_flush_group)
  if(NOT _group STREQUAL "")
    if(_first_suite STREQUAL _last_suite)
      set(_name "${_first_suite}")
    else()
      set(_name "${_first_suite}+${_last_suite}")
    endif()
    if(DEFINED "_used_${_name}")
      math(EXPR "_used_${_name}" "${_used_${_name}} + 1")
      set(_name "${_name}#${_used_${_name}}")
    else()
      set("_used_${_name}" 1)
    endif()
    _vendra_add_group("${_name}" "${_group}" _group_replay)
    set(_group "")
    set(_group_ms 0)
  endif()
endmacro()

foreach(_full IN LISTS _tests)
  set(_ms ${_default_ms})
  if(DEFINED "_ms_${_full}")
    set(_ms ${_ms_${_full}})
  endif()
  set(_replay OFF)
  if(_full MATCHES "^Fuzz/CorpusReplay\\.")
    set(_replay ON)
  endif()
  math(EXPR _with "${_group_ms} + ${_ms}")
  if(_with GREATER _limit_ms OR NOT _replay STREQUAL _group_replay)
    _vendra_flush_group()
  endif()
  string(REGEX REPLACE "\\.[^.]*$" "" _suite "${_full}")
  if(_group STREQUAL "")
    set(_group "${_full}")
    set(_group_replay ${_replay})
    set(_first_suite "${_suite}")
  else()
    set(_group "${_group}:${_full}")
  endif()
  set(_last_suite "${_suite}")
  math(EXPR _group_ms "${_group_ms} + ${_ms}")
endforeach()
_vendra_flush_group()

file(WRITE "${CTEST_FILE}" "${_out}")

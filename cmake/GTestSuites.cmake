# One CTest test per GoogleTest suite instead of one per case: each case in its own process paid
# the sanitized game libraries' start (most of a second) three thousand times over.
#
#   vorlane_discover_suites(TARGET LABEL FILTER [ENVIRONMENT ...])
#
# registers, at test time (the list comes from the built program, as gtest_discover_tests'
# PRE_TEST mode does), a test named "<Suite>.*" for every suite that FILTER selects, labelled
# LABEL, running `TARGET --gtest_filter=<Suite>.*`. `ctest -R 'InitLoadTest\.'` still selects a
# suite; one case runs through the program itself (`startup_tests --gtest_filter=...`).
# Larger suites are given a larger COST so that a first run, with no timings recorded yet, starts
# them first and the long ones do not end up last.
function(vorlane_discover_suites target label filter)
  cmake_parse_arguments(PARSE_ARGV 3 arg "" "" "ENVIRONMENT")
  set(base "${CMAKE_CURRENT_BINARY_DIR}/${target}_${label}")
  set(list_file "${base}_suites.cmake")
  set(include_file "${base}_include.cmake")
  set(weight 1)
  if(label STREQUAL "scene")
    set(weight 3)
  elseif(label STREQUAL "e2e")
    set(weight 10)
  endif()
  file(GENERATE OUTPUT "${include_file}" CONTENT "\
set(program \"$<TARGET_FILE:${target}>\")
set(list_file \"${list_file}\")
if(NOT EXISTS \"\${list_file}\" OR \"\${program}\" IS_NEWER_THAN \"\${list_file}\")
  include(\"${CMAKE_CURRENT_FUNCTION_LIST_DIR}/GTestSuitesList.cmake\")
  vorlane_write_suite_list(\"\${program}\" \"${filter}\" \"${label}\" \"${weight}\" \"\${list_file}\"
                           \"${arg_ENVIRONMENT}\")
endif()
include(\"\${list_file}\")
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()

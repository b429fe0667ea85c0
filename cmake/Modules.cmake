# Each layer's sources are the .cpp files under its folder, so adding a file needs no edit here.
function(vorlane_sources out dir)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS "${dir}/*.cpp")
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Links a program with the layers it needs: ENGINE, PLATFORM (with engine) or GAME (all three).
# With VORLANE_SHARED_LAYERS the same levels name the shared libraries.
function(vorlane_link_layers target level)
  if(VORLANE_SHARED_LAYERS)
    if(level STREQUAL "ENGINE")
      target_link_libraries(${target} PRIVATE vorlane_engine_shared)
    elseif(level STREQUAL "PLATFORM")
      target_link_libraries(${target} PRIVATE vorlane_platform_shared)
    else()
      target_link_libraries(${target} PRIVATE vorlane_game_shared)
    endif()
  elseif(level STREQUAL "ENGINE")
    target_link_libraries(${target} PRIVATE vorlane_engine)
  elseif(level STREQUAL "PLATFORM")
    target_link_libraries(${target} PRIVATE vorlane_platform vorlane_engine)
  else()
    target_link_libraries(${target} PRIVATE vorlane_game vorlane_platform vorlane_engine)
  endif()
endfunction()

# The headers nearly every source of a layer includes, precompiled (VORLANE_PCH). A precompiled
# header holds only for the flags it was built with, position-independent code included, so
# targets with the same flags share one (REUSE_FROM): each copy is some 150 MB, one per target
# filled the disk of a small build machine.
# Test programs add GoogleTest.
function(vorlane_precompile target)
  if(NOT VORLANE_PCH)
    return()
  endif()
  cmake_parse_arguments(PARSE_ARGV 1 arg "TESTS" "REUSE_FROM" "")
  if(arg_REUSE_FROM)
    target_precompile_headers(${target} REUSE_FROM ${arg_REUSE_FROM})
    return()
  endif()
  set(headers <algorithm> <chrono> <coroutine> <filesystem> <functional> <map> <memory>
              <optional> <sstream> <string> <string_view> <unordered_map> <variant> <vector>
              <glm/glm.hpp> <glm/gtc/quaternion.hpp> <nlohmann/json.hpp>
              "${PROJECT_SOURCE_DIR}/src/engine/Component.h"
              "${PROJECT_SOURCE_DIR}/src/engine/Engine.h"
              "${PROJECT_SOURCE_DIR}/src/engine/GameObject.h")
  if(arg_TESTS)
    list(APPEND headers <gmock/gmock.h> <gtest/gtest.h>)
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()

# Unity batches (VORLANE_UNITY): the sources of one folder, up to eight at a time in name order.
# Batches never cross folders, so a file added to one folder moves no other folder's batches, and
# the names a source keeps to itself (its anonymous namespace) need only differ from those of the
# other sources of its folder, which scripts/check-sources checks.
function(vorlane_unity_batches target)
  if(NOT VORLANE_UNITY)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(paths)
  foreach(source ${sources})
    if(NOT IS_ABSOLUTE ${source})
      set(source ${source_dir}/${source})
    endif()
    list(APPEND paths ${source})
  endforeach()
  list(SORT paths)
  set(previous "")
  set(count 0)
  foreach(source ${paths})
    get_filename_component(folder ${source} DIRECTORY)
    if(NOT folder STREQUAL previous)
      set(count 0)
      set(previous ${folder})
    endif()
    math(EXPR batch "${count} / 8")
    file(RELATIVE_PATH folder_name ${PROJECT_SOURCE_DIR} ${folder})
    string(MAKE_C_IDENTIFIER "${folder_name}_${batch}" group)
    set_source_files_properties(${source} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP ${group})
    math(EXPR count "${count} + 1")
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()

# Each layer's sources are the .cpp files under its folder, so adding a file needs no edit here.
function(vorlane_sources out dir)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS "${dir}/*.cpp")
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Links a program with the layers it needs: ENGINE, PLATFORM (with engine) or GAME (all three).
function(vorlane_link_layers target level)
  if(level STREQUAL "ENGINE")
    target_link_libraries(${target} PRIVATE vorlane_engine)
  elseif(level STREQUAL "PLATFORM")
    target_link_libraries(${target} PRIVATE vorlane_platform vorlane_engine)
  else()
    target_link_libraries(${target} PRIVATE vorlane_game vorlane_platform vorlane_engine)
  endif()
endfunction()

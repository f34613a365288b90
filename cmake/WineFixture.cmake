# The ctest fixture "wine" of the cross build: the build folder's prefix, created once (its first
# creation takes 10-15 s), and one Xvfb for the whole run. Every test run under Wine requires it
# through orvo_requires_wine(), so ctest creates both before the first such test, even with -R or
# in parallel, and stops the display after the last one.
set(ORVO_WINE_SCRIPTS ${PROJECT_SOURCE_DIR}/scripts)

add_test(NAME wine_prefix COMMAND ${ORVO_WINE_SCRIPTS}/wine-prefix ${CMAKE_BINARY_DIR})
add_test(NAME wine_display_start
  COMMAND ${ORVO_WINE_SCRIPTS}/wine-display ${CMAKE_BINARY_DIR} start)
add_test(NAME wine_display_stop
  COMMAND ${ORVO_WINE_SCRIPTS}/wine-display ${CMAKE_BINARY_DIR} stop)
set_tests_properties(wine_prefix wine_display_start PROPERTIES FIXTURES_SETUP wine)
set_tests_properties(wine_display_stop PROPERTIES FIXTURES_CLEANUP wine)
set_tests_properties(wine_prefix PROPERTIES TIMEOUT 300)

# orvo_requires_wine(test): the test runs under Wine. When its program (a target of the same
# name) links DLLs of this build, Wine finds them through WINEPATH.
function(orvo_requires_wine test)
  # A program stuck in a dialog under Wine must not hold CI for ctest's default 25 minutes.
  set_tests_properties(${test} PROPERTIES FIXTURES_REQUIRED wine TIMEOUT 300)
  if(NOT TARGET ${test})
    return()
  endif()
  get_target_property(libs ${test} LINK_LIBRARIES)
  set(dirs)
  foreach(lib ${libs})
    if(TARGET ${lib})
      get_target_property(type ${lib} TYPE)
      if(type STREQUAL "SHARED_LIBRARY")
        list(APPEND dirs "Z:$<TARGET_FILE_DIR:${lib}>")
      endif()
    endif()
  endforeach()
  if(dirs)
    list(REMOVE_DUPLICATES dirs)
    list(JOIN dirs "\\;" winepath)
    set_tests_properties(${test} PROPERTIES ENVIRONMENT "WINEPATH=${winepath}")
  endif()
endfunction()

# orvo_takes_activation(test...): the tests check or take the focus and the active window, which
# every Wine program on the display shares; they take turns instead of taking it from each other.
function(orvo_takes_activation)
  set_tests_properties(${ARGN} PROPERTIES RESOURCE_LOCK wine_activation)
endfunction()

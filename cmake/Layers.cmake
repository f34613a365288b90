# The product's folders are layers, each one static library orvo_<folder>, bottom to top:
#   the platform (win32: the stand-in or the system), afx, settings, calendar, render, dialogs,
#   plugin.
# A layer uses only layers below it. Its headers are reached as "<folder>/File.h" through an
# include root of its own under the build folder, which holds that folder alone; a target sees
# the roots of the layers it links and no others, so including a header of a layer above fails
# to compile (tests/layers checks that). Sources include headers with their folder, always; a
# path that climbs out of the folder ("../") fails the layer's build.
#
# orvo_layer(<folder> SOURCES <file>... [PUBLIC <layer>...] [PRIVATE <layer>...])
#   PUBLIC names the layers the folder's headers include, PRIVATE those only its sources
#   include; a layer is named by its folder (settings, calendar, ...), the platform by its
#   target (win32, afx). Every layer links afx publicly. Layers must be added bottom to top:
#   naming one that is not defined yet (one above) is a configure error.
#
# orvo_layer_headers(<target> <folder> <header>...): an interface target whose include root
#   holds only the named headers of the folder, for a user that may see those and nothing else
#   of the layer (the host sees the plug-in's exports header this way). The headers include
#   nothing but the platform's, so the target brings only win32.
#
# A new layer, for example dialogs/ between render and plugin: dialogs/CMakeLists.txt calls
#   orvo_layer(dialogs SOURCES ... PUBLIC settings PRIVATE calendar render)
# the top CMakeLists.txt adds the folder in its place in the order, the layers above name it
# (plugin: PRIVATE dialogs), and tests/layers gets a probe that it cannot reach plugin/.

set(ORVO_LAYER_ROOTS ${CMAKE_BINARY_DIR}/layers)
set(ORVO_INCLUDES_IN_SIGHT ${CMAKE_CURRENT_LIST_DIR}/IncludesInSight.cmake)

# orvo_includes_in_sight(<target> <folder>): the target's sources compile only once no file of
# the folder includes anything by a path that leaves it (cmake/IncludesInSight.cmake).
function(orvo_includes_in_sight target folder)
  set(dir ${PROJECT_SOURCE_DIR}/${folder})
  file(GLOB files CONFIGURE_DEPENDS ${dir}/*.h ${dir}/*.cpp ${dir}/*.c)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}_includes_in_sight.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DFOLDER=${dir} -DSTAMP=${stamp} -P ${ORVO_INCLUDES_IN_SIGHT}
    DEPENDS ${files} ${ORVO_INCLUDES_IN_SIGHT}
    COMMENT "Checking that the includes of ${folder}/ stay in sight" VERBATIM)
  add_custom_target(${target}_includes_in_sight DEPENDS ${stamp})
  add_dependencies(${target} ${target}_includes_in_sight)
endfunction()

function(orvo_layer_target out name)
  if(TARGET orvo_${name})
    set(${out} orvo_${name} PARENT_SCOPE)
  elseif(TARGET ${name})
    set(${out} ${name} PARENT_SCOPE)
  else()
    message(FATAL_ERROR "${CMAKE_CURRENT_SOURCE_DIR}: '${name}' is no layer below this one")
  endif()
endfunction()

function(orvo_layer folder)
  cmake_parse_arguments(L "" "" "SOURCES;PUBLIC;PRIVATE" ${ARGN})
  set(root ${ORVO_LAYER_ROOTS}/${folder})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)

  set(target orvo_${folder})
  add_library(${target} STATIC ${L_SOURCES})
  target_include_directories(${target} PUBLIC ${root})
  target_link_libraries(${target} PUBLIC afx)
  foreach(scope PUBLIC PRIVATE)
    foreach(name ${L_${scope}})
      orvo_layer_target(dependency ${name})
      target_link_libraries(${target} ${scope} ${dependency})
    endforeach()
  endforeach()
  orvo_warnings(${target})
  orvo_cp932_texts(${target})
  orvo_includes_in_sight(${target} ${folder})
endfunction()

function(orvo_layer_headers target folder)
  set(root ${ORVO_LAYER_ROOTS}/${target})
  file(MAKE_DIRECTORY ${root}/${folder})
  foreach(header ${ARGN})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder}/${header} ${root}/${folder}/${header} SYMBOLIC)
  endforeach()
  add_library(${target} INTERFACE)
  target_include_directories(${target} INTERFACE ${root})
  target_link_libraries(${target} INTERFACE win32)
endfunction()

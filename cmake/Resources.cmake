# Resources from one script for both builds.
#
# orvo_resource_library(name script [DEPENDS file...]) makes an object library that gives every
# module linking it the resources of script: in the Windows build its resource section, natively
# the compiled .res bytes (windres -O res), which the module registers with the stand-in when it
# is loaded; the target's property ORVO_RESOURCE_FILE names that .res file. DEPENDS names the
# files the script includes.
#
# orvo_embedded_resources(name script cpp_var res_var [DEPENDS file...]), natively only: the
# source name.cpp that registers the compiled script name.res, for a module to compile among its
# own (the stand-in's).
if(NOT WIN32)
  find_program(ORVO_WINDRES NAMES i686-w64-mingw32-windres REQUIRED)
endif()
set(ORVO_RESOURCE_EMBEDDING ${PROJECT_SOURCE_DIR}/res)

function(orvo_embedded_resources name script cpp_var res_var)
  cmake_parse_arguments(R "" "" "DEPENDS" ${ARGN})
  get_filename_component(script ${script} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  get_filename_component(script_dir ${script} DIRECTORY)
  set(here ${ORVO_RESOURCE_EMBEDDING})
  set(res_file ${CMAKE_CURRENT_BINARY_DIR}/${name}.res)
  set(cpp_file ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
  add_custom_command(OUTPUT ${res_file}
    COMMAND ${ORVO_WINDRES} -c 65001 -I ${script_dir} -O res ${script} ${res_file}
    DEPENDS ${script} ${R_DEPENDS}
    COMMENT "Compiling resources ${script}"
    VERBATIM)
  add_custom_command(OUTPUT ${cpp_file}
    COMMAND ${CMAKE_COMMAND} -DRESOURCE_FILE=${res_file}
            -DTEMPLATE=${here}/ModuleResources.cpp.in -DOUTPUT=${cpp_file}
            -P ${here}/EmbedResources.cmake
    DEPENDS ${res_file} ${here}/ModuleResources.cpp.in
            ${here}/EmbedResources.cmake
    COMMENT "Embedding ${name}.res"
    VERBATIM)
  set(${cpp_var} ${cpp_file} PARENT_SCOPE)
  set(${res_var} ${res_file} PARENT_SCOPE)
endfunction()

function(orvo_resource_library name script)
  cmake_parse_arguments(R "" "" "DEPENDS" ${ARGN})
  get_filename_component(script ${script} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  if(WIN32)
    add_library(${name} OBJECT ${script})
    if(R_DEPENDS)
      set_source_files_properties(${script} PROPERTIES OBJECT_DEPENDS "${R_DEPENDS}")
    endif()
    return()
  endif()
  orvo_embedded_resources(${name} ${script} cpp_file res_file DEPENDS ${R_DEPENDS})
  add_library(${name} OBJECT ${cpp_file})
  set_target_properties(${name} PROPERTIES ORVO_RESOURCE_FILE ${res_file})
  target_link_libraries(${name} PRIVATE win32)
  orvo_warnings(${name})
endfunction()

# orvo_windows_module(target): makes a SHARED library target the plug-in module OrvoCalDxl.dxl.
# Its exports come from plugin/OrvoCalDxl.def alone, and it carries its C and C++ runtimes, so
# it imports nothing but the system DLLs (kernel32, user32, gdi32, comctl32, comdlg32, msvcrt).
enable_language(RC)
# The script is UTF-8, and so is everything it includes.
string(APPEND CMAKE_RC_FLAGS " -c 65001")

function(orvo_windows_module target)
  set_target_properties(${target} PROPERTIES PREFIX "" SUFFIX ".dxl")
  target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/plugin/OrvoCalDxl.def)

  # The resources: res/ compiles its script as orvo_resources; without that target the script
  # itself is compiled here. Linked once, whoever links it.
  get_target_property(links ${target} LINK_LIBRARIES)
  if(TARGET orvo_resources)
    if(NOT orvo_resources IN_LIST links)
      target_link_libraries(${target} PRIVATE orvo_resources)
    endif()
  elseif(EXISTS ${PROJECT_SOURCE_DIR}/res/OrvoCalDxl.rc)
    target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/res/OrvoCalDxl.rc)
    # Files the script names (includes, bitmaps) are found next to it.
    set_property(SOURCE ${PROJECT_SOURCE_DIR}/res/OrvoCalDxl.rc APPEND PROPERTY
      INCLUDE_DIRECTORIES ${PROJECT_SOURCE_DIR}/res)
  endif()

  target_link_options(${target} PRIVATE
    -static -static-libgcc -static-libstdc++
    # Only the .def file exports, and a name there never binds to a stdcall function.
    -Wl,--exclude-all-symbols -Wl,--disable-stdcall-fixup)
endfunction()

# orvo_windows_module(target): makes a SHARED library target the plug-in module OrvoCalDxl.dxl.
# Its exports come from plugin/OrvoCalDxl.def alone, and it carries its C and C++ runtimes, so
# it imports nothing but the system DLLs (kernel32, user32, gdi32, comctl32, comdlg32, msvcrt).

function(orvo_windows_module target)
  set_target_properties(${target} PROPERTIES PREFIX "" SUFFIX ".dxl")
  target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/plugin/OrvoCalDxl.def)

  target_link_options(${target} PRIVATE
    -static -static-libgcc -static-libstdc++
    # Only the .def file exports, and a name there never binds to a stdcall function.
    -Wl,--exclude-all-symbols -Wl,--disable-stdcall-fixup)
endfunction()

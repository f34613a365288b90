# orvo_split_debug(target...): with ORVO_SPLIT_DEBUG on (the release presets), each target's
# debugging information moves out of it after the link, into <file>.debug beside it; the
# program or library itself is left stripped of it and of the symbols it does not need to run.
# An ELF file also names its debug file (.gnu_debuglink) for the debugger; a Windows module
# carries no such section, so that it holds nothing but what runs.
option(ORVO_SPLIT_DEBUG "Keep debugging information in separate files and strip the binaries" OFF)

function(orvo_split_debug)
  if(NOT ORVO_SPLIT_DEBUG)
    return()
  endif()
  foreach(target ${ARGN})
    set(file $<TARGET_FILE:${target}>)
    if(WIN32)
      set(link)
    else()
      set(link --add-gnu-debuglink=${file}.debug)
    endif()
    add_custom_command(TARGET ${target} POST_BUILD
      COMMAND ${CMAKE_OBJCOPY} --only-keep-debug ${file} ${file}.debug
      COMMAND ${CMAKE_OBJCOPY} --strip-debug --strip-unneeded ${link} ${file}
      COMMENT "Moving the debugging information of ${target} into its .debug file" VERBATIM)
  endforeach()
endfunction()

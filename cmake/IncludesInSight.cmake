# cmake -DFOLDER=<folder> -DSTAMP=<file> -P IncludesInSight.cmake
# Fails when a source or header of FOLDER includes a file by a path that leaves the folder
# ("../", an absolute path). A quoted include is looked up beside its file first, so such a path
# reaches any folder of the source tree, past the include roots that keep the layers above out
# of sight. Touches STAMP when every include is in order.
cmake_minimum_required(VERSION 3.25)
file(GLOB files LIST_DIRECTORIES false "${FOLDER}/*.h" "${FOLDER}/*.cpp" "${FOLDER}/*.c")
set(faults "")
foreach(file IN LISTS files)
  file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
  foreach(line IN LISTS lines)
    if(line MATCHES "include[ \t]*[\"<]([^\">]*)[\">]")
      set(path "${CMAKE_MATCH_1}")
      if(path MATCHES "(^|[/\\\\])\\.\\.([/\\\\]|$)" OR path MATCHES "^([/\\\\]|[A-Za-z]:)")
        string(APPEND faults "\n  ${file}: ${path}")
      endif()
    endif()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "includes that leave their folder, past the layers' include roots:${faults}")
endif()
file(TOUCH "${STAMP}")

# The release number: the version record's four parts and, after the dash, the count of releases
# made of that version. The zip's name, the Linux package and `orvocal --version` take it from
# here; `cmake -P cmake/Release.cmake` prints it for scripts.
set(ORVO_RELEASE 1.4.0.1-1)

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${ORVO_RELEASE}")
endif()

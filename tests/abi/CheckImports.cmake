# cmake -DOBJDUMP=... -DMODULE=... -P CheckImports.cmake
# Fails when the module imports from any DLL but the system ones a host is sure to have: a
# runtime DLL (libstdc++, libgcc, winpthread) would keep the plug-in from loading elsewhere.
cmake_minimum_required(VERSION 3.25)
set(allowed kernel32.dll user32.dll gdi32.dll comctl32.dll comdlg32.dll msvcrt.dll)

execute_process(COMMAND ${OBJDUMP} -p ${MODULE}
  OUTPUT_VARIABLE dump RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} -p ${MODULE} failed: ${errors}")
endif()

string(REGEX MATCHALL "DLL Name: [^\n]+" lines "${dump}")
set(imported)
set(unexpected)
foreach(line ${lines})
  string(REGEX REPLACE "DLL Name: *" "" dll "${line}")
  string(STRIP "${dll}" dll)
  string(TOLOWER "${dll}" dll)
  list(APPEND imported ${dll})
  if(NOT dll IN_LIST allowed)
    list(APPEND unexpected ${dll})
  endif()
endforeach()

# Every module imports kernel32; without it the dump was not read right.
if(NOT "kernel32.dll" IN_LIST imported)
  message(FATAL_ERROR "no import of kernel32.dll found in the dump of ${MODULE}")
endif()
if(unexpected)
  message(FATAL_ERROR "${MODULE} imports from ${unexpected}; allowed are only ${allowed}")
endif()
message(STATUS "imports: ${imported}")

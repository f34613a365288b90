# cmake -DOBJDUMP=... -DMODULE=... -P CheckExports.cmake
# The export table as the host sees it: exactly these undecorated names at these ordinals, the
# module named OrvoCalDxl.dxl, and the seven do-nothing names on one shared entry point.
# EditHelper (8) joins with the settings sheet.
cmake_minimum_required(VERSION 3.25)
set(expected
  CalcDefaultRect=1 DoDrawExMenu=2 DoTimer=3 DrawChip=4 DrawExAbout=5 DrawExConfigure=6
  DrawExSpecification=7
  ExchangeSendString=9 GetDrawExMenu=10 GetMemoString=11 GetSaveData=12 GetTimerSpan=13
  InitializeChip=14 MouseClik=15 Resize=16 UnInitializeChip=17 Update=18 Zoom=19)
set(shared DoDrawExMenu DoTimer ExchangeSendString GetDrawExMenu GetMemoString MouseClik Resize)

execute_process(COMMAND ${OBJDUMP} -p ${MODULE}
  OUTPUT_VARIABLE dump RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} -p ${MODULE} failed: ${errors}")
endif()

set(failures)
if(NOT dump MATCHES "\nName[ \t]+[0-9a-fA-F]+ ([^\n]+)\n")
  message(FATAL_ERROR "${MODULE} has no export table")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL "OrvoCalDxl.dxl")
  list(APPEND failures "export directory names the module '${CMAKE_MATCH_1}'")
endif()
if(NOT dump MATCHES "Ordinal Base[ \t]+([0-9]+)")
  message(FATAL_ERROR "no ordinal base in the dump of ${MODULE}")
endif()
set(base ${CMAKE_MATCH_1})

# Export address table: "[index] +base[ordinal] rva Export RVA".
string(REGEX MATCHALL "\\+base\\[ *[0-9]+\\] [0-9a-fA-F]+ Export RVA" slots "${dump}")
foreach(slot ${slots})
  string(REGEX MATCH "\\[ *([0-9]+)\\] ([0-9a-fA-F]+)" ignored "${slot}")
  set(rva_of_${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
endforeach()

# Name table, after its heading: "[ordinal - base] name".
string(FIND "${dump}" "[Ordinal/Name Pointer] Table" at)
if(at LESS 0)
  message(FATAL_ERROR "no name table in the dump of ${MODULE}")
endif()
string(SUBSTRING "${dump}" ${at} -1 names_part)
string(REGEX MATCH "Table\n(([ \t]+\\[ *[0-9]+\\] [^\n]+\n)+)" ignored "${names_part}")
string(REGEX MATCHALL "\\[ *[0-9]+\\] [^\n]+" entries "${CMAKE_MATCH_1}")

set(found)
foreach(entry ${entries})
  string(REGEX MATCH "\\[ *([0-9]+)\\] (.+)" ignored "${entry}")
  math(EXPR ordinal "${CMAKE_MATCH_1} + ${base}")
  set(name "${CMAKE_MATCH_2}")
  list(APPEND found "${name}")
  set(ordinal_of_${name} ${ordinal})
  if(name MATCHES "[@?]|^_")
    list(APPEND failures "decorated name '${name}'")
  endif()
endforeach()

set(expected_names)
foreach(pair ${expected})
  string(REPLACE "=" ";" pair "${pair}")
  list(GET pair 0 name)
  list(GET pair 1 ordinal)
  list(APPEND expected_names ${name})
  if(NOT DEFINED ordinal_of_${name})
    list(APPEND failures "${name} is not exported by name")
  elseif(NOT ordinal_of_${name} EQUAL ordinal)
    list(APPEND failures "${name} has ordinal ${ordinal_of_${name}}, not ${ordinal}")
  elseif(NOT DEFINED rva_of_${ordinal})
    list(APPEND failures "${name} (ordinal ${ordinal}) has no address")
  endif()
endforeach()
foreach(name ${found})
  if(NOT name IN_LIST expected_names)
    list(APPEND failures "unexpected export '${name}'")
  endif()
endforeach()

# The shared names have one address, and no other export has it.
list(GET shared 0 first)
set(shared_rva "${rva_of_${ordinal_of_${first}}}")
foreach(name ${expected_names})
  if(NOT DEFINED ordinal_of_${name})
    continue()
  endif()
  set(rva "${rva_of_${ordinal_of_${name}}}")
  if(name IN_LIST shared AND NOT rva STREQUAL shared_rva)
    list(APPEND failures "${name} is at ${rva}, not at the shared entry ${shared_rva}")
  elseif(NOT name IN_LIST shared AND rva STREQUAL shared_rva)
    list(APPEND failures "${name} lies on the shared entry ${shared_rva}")
  endif()
endforeach()

if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "export table of ${MODULE}:\n  ${text}")
endif()
list(LENGTH found count)
message(STATUS "${count} exports as expected")

# Sources are UTF-8. The narrow texts of the product, of the stand-in and the class library it
# runs on, and of the tests and benchmarks that compare them are code page 932 at run time, as
# the system's are: those targets compile with ORVO_CP932_OPTIONS, through orvo_cp932_texts()
# or for a whole folder with add_compile_options(). The host converts at its own edge and keeps
# UTF-8 texts, as does everything of the toolchain and the system headers (<chrono> has a µ).
# clang, which the fuzz build needs, has no code page 932 execution charset: there every target
# keeps UTF-8 literals, which the fuzz targets never compare.
add_compile_options(-finput-charset=UTF-8)
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  set(ORVO_CP932_OPTIONS)
else()
  set(ORVO_CP932_OPTIONS -fexec-charset=CP932)
endif()

function(orvo_cp932_texts)
  foreach(target ${ARGN})
    target_compile_options(${target} PRIVATE ${ORVO_CP932_OPTIONS})
  endforeach()
endfunction()

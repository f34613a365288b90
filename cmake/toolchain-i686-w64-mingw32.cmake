# 32-bit Windows with mingw-w64. Test programs run under Wine through scripts/wine-run, which
# keeps a prefix and an X display of its own inside the build folder.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(ORVO_MINGW_TRIPLE i686-w64-mingw32)
# The posix thread model: GoogleTest needs std::mutex, which the win32 model of GCC 12 lacks.
# Linked statically, its thread library adds no DLL.
set(CMAKE_C_COMPILER ${ORVO_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ORVO_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${ORVO_MINGW_TRIPLE}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${ORVO_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The real windows.h would otherwise turn min and max into macros.
set(CMAKE_C_FLAGS_INIT "-DNOMINMAX")
set(CMAKE_CXX_FLAGS_INIT "-DNOMINMAX")
# Every program and DLL of the build carries its C and C++ runtimes: no mingw DLL to ship or to
# find under Wine.
set(ORVO_STATIC_RUNTIMES "-static -static-libgcc -static-libstdc++")
set(CMAKE_EXE_LINKER_FLAGS_INIT ${ORVO_STATIC_RUNTIMES})
set(CMAKE_SHARED_LINKER_FLAGS_INIT ${ORVO_STATIC_RUNTIMES})
set(CMAKE_MODULE_LINKER_FLAGS_INIT ${ORVO_STATIC_RUNTIMES})

cmake_path(SET ORVO_WINE_RUN NORMALIZE "${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run")
# ORVO_WINE_TEST keeps a test on the build's virtual display even where a person's is set.
set(CMAKE_CROSSCOMPILING_EMULATOR env ORVO_WINE_TEST=1 ${ORVO_WINE_RUN} ${CMAKE_BINARY_DIR})

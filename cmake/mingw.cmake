# Cross-compiles for Windows with MinGW-w64. MINGW_PROCESSOR is i686 or x86_64.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES MINGW_PROCESSOR)

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${MINGW_PROCESSOR})
set(CMAKE_CXX_COMPILER ${MINGW_PROCESSOR}-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER ${MINGW_PROCESSOR}-w64-mingw32-windres)

# The `wine` command starts a program of the other width by handing it to a second process, a step that sometimes fails
# on a busy machine. So a 64-bit program is started by the 64-bit loader itself, where there is one.
if(MINGW_PROCESSOR STREQUAL x86_64)
    find_program(OSTMERE_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CACHE)
else()
    find_program(OSTMERE_WINE NAMES wine NO_CACHE)
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR ${OSTMERE_WINE})

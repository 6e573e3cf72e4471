# Fails unless FILE exports exactly the names in EXPORTS and imports nothing that Windows does not come with.
cmake_minimum_required(VERSION 3.25)

set(system_dlls
    advapi32 comctl32 comdlg32 crypt32 gdi32 kernel32 msvcrt ole32 shell32 shlwapi user32 winhttp winmm wintrust)

execute_process(COMMAND ${OBJDUMP} --private-headers ${FILE} OUTPUT_VARIABLE headers COMMAND_ERROR_IS_FATAL ANY)

string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${headers}")
list(TRANSFORM imports TOLOWER)
list(TRANSFORM imports REPLACE "^dll name: (.*)\\.dll$" "\\1")
if(NOT "kernel32" IN_LIST imports)
    message(FATAL_ERROR "Cannot read the imports of ${FILE}")
endif()
list(REMOVE_ITEM imports ${system_dlls})
if(imports)
    message(FATAL_ERROR "${FILE} imports DLLs that are not the system's: ${imports}")
endif()

string(REGEX MATCH "\\[Ordinal/Name Pointer\\] Table\n(\t[^\n]+\n)*" table "${headers}")
string(REGEX MATCHALL "[^ \t\n]+\n" exported "${table}")
list(TRANSFORM exported STRIP)
list(POP_FRONT exported) # the table's heading
list(SORT exported)
list(SORT EXPORTS)
if(NOT "${exported}" STREQUAL "${EXPORTS}")
    message(FATAL_ERROR "${FILE} exports [${exported}] instead of [${EXPORTS}]")
endif()

# Every preset lays a runnable installation out in this folder.
set(DIST_DIR ${PROJECT_BINARY_DIR}/dist)

# Builds a program or module straight into `folder` of the installation, as `name`.exe or `name`.DLL.
function(stage target folder name)
    cmake_path(APPEND DIST_DIR ${folder} OUTPUT_VARIABLE directory)
    set_target_properties(${target} PROPERTIES
        OUTPUT_NAME ${name} RUNTIME_OUTPUT_DIRECTORY ${directory} LIBRARY_OUTPUT_DIRECTORY ${directory})
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "MODULE_LIBRARY")
        set_target_properties(${target} PROPERTIES PREFIX "" SUFFIX ".DLL")
    endif()
endfunction()

# deliver(<target> <folder> <name> [EXPORTS <entry point>...])
#
# Stages one of the suite's own programs or plug-ins and adds it to the install component "suite". The build fails
# unless it exports exactly these entry points and imports system DLLs only.
function(deliver target folder name)
    cmake_parse_arguments(arg "" "" "EXPORTS" ${ARGN})
    stage(${target} ${folder} ${name})
    install(TARGETS ${target} DESTINATION ${folder} COMPONENT suite)
    add_custom_command(TARGET ${target} POST_BUILD VERBATIM
        COMMAND ${CMAKE_COMMAND} -DOBJDUMP=${CMAKE_OBJDUMP} -DFILE=$<TARGET_FILE:${target}> "-DEXPORTS=${arg_EXPORTS}"
                -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/check_linkage.cmake)
endfunction()

# What a release chooses. Override with -D when configuring; the code reads them from build_settings.h.
set(OSTMERE_BUILD_STAMP "Dec 2026" CACHE STRING "Identifies the build: three-letter month, blank, year")

configure_file(${CMAKE_CURRENT_LIST_DIR}/build_settings.h.in ${PROJECT_BINARY_DIR}/generated/build_settings.h @ONLY)

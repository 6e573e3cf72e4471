# What a release chooses. Override with -D when configuring; the code reads them from build_settings.h.
set(OSTMERE_BUILD_STAMP "Dec 2026" CACHE STRING "Identifies the build: three-letter month, blank, year")
set(OSTMERE_UPDATE_HOST "127.0.0.1" CACHE STRING "Host name of the update server")
set(OSTMERE_UPDATE_PORT 0 CACHE STRING "Port of the update server; 0 for the default of HTTP")
set(OSTMERE_WEB_HOST "www.quarnel.example" CACHE STRING "Host name of the maker's web site, with the online manual")
set(OSTMERE_STORE_HOST "store.quarnel.example" CACHE STRING "Host name of the store site")

configure_file(${CMAKE_CURRENT_LIST_DIR}/build_settings.h.in ${PROJECT_BINARY_DIR}/generated/build_settings.h @ONLY)

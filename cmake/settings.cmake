# What a release chooses. Override with -D when configuring; the code reads them from build_settings.h.
set(OSTMERE_BUILD_STAMP "Dec 2026" CACHE STRING "Identifies the build: three-letter month, blank, year")
set(OSTMERE_UPDATE_HOST "127.0.0.1" CACHE STRING "Host name of the update server")
set(OSTMERE_UPDATE_PORT 0 CACHE STRING "Port of the update server; 0 for the default of HTTP")
set(OSTMERE_UPDATE_SIGNER "" CACHE STRING
    "SHA-256 fingerprint of the certificate that signs update programs; without one the updater runs none")
set(OSTMERE_WEB_HOST "www.quarnel.example" CACHE STRING "Host name of the maker's web site, with the online manual")
set(OSTMERE_STORE_HOST "store.quarnel.example" CACHE STRING "Host name of the store site")

# A mistyped fingerprint would ship an updater that refuses every update, its own repair included.
string(REGEX REPLACE "[: ]" "" update_signer_digits "${OSTMERE_UPDATE_SIGNER}")
string(REPEAT "[0-9A-Fa-f]" 64 sha256_pattern)
if(NOT "${update_signer_digits}" MATCHES "^(${sha256_pattern})?$")
    message(FATAL_ERROR "OSTMERE_UPDATE_SIGNER must be 64 hexadecimal digits, with or without colons")
endif()

configure_file(${CMAKE_CURRENT_LIST_DIR}/build_settings.h.in ${PROJECT_BINARY_DIR}/generated/build_settings.h @ONLY)

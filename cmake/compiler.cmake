set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_CHECKED "-Og -D_GLIBCXX_ASSERTIONS -fstack-protector-strong \
-fsanitize=undefined,float-cast-overflow -fsanitize-undefined-trap-on-error")

add_compile_definitions(UNICODE _UNICODE NOMINMAX WIN32_LEAN_AND_MEAN _WIN32_WINNT=0x0601)
add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:-Wall;-Wextra;-Werror>")
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    # Rounds floats as the 64-bit build does, so that both builds compute the same figures.
    add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:-msse2;-mfpmath=sse>")
endif()

# A deliverable imports system DLLs only.
add_link_options(-static $<$<CONFIG:Release>:-s>)

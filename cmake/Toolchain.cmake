# Compiler and linker settings shared by every target.

set(CORVANE_SANITIZER "" CACHE STRING "address, thread, or empty for none")
if(CORVANE_SANITIZER STREQUAL "address")
    set(fuzzers_by_default ON)
else()
    set(fuzzers_by_default OFF)
endif()
# The fuzzers need the address sanitizer's coverage to find anything; only its build runs them.
option(CORVANE_FUZZERS "Build the fuzzers" ${fuzzers_by_default})
set(CORVANE_PREBUILT_ASSETS "" CACHE PATH "Use the assets of another build instead of building them again")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)

if(CORVANE_PREBUILT_ASSETS)
    set(CORVANE_ASSET_DIR ${CORVANE_PREBUILT_ASSETS})
else()
    set(CORVANE_ASSET_DIR ${PROJECT_BINARY_DIR}/assets)
endif()

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wformat=2 -Wnon-virtual-dtor -Werror)
# The game's formulas must round exactly as the server's do.
add_compile_options(-ffp-contract=off)
# The same flags everywhere, so that libraries and programs share one precompiled header.
add_compile_options(-fPIC -fno-semantic-interposition -pthread)
add_link_options(-fuse-ld=mold -pthread LINKER:--as-needed)

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ 12 reports these falsely from inside std::string and std::optional.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -fpch-preprocess)
else()
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

if(CORVANE_SANITIZER STREQUAL "address")
    add_compile_options(-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
    # Linked into every target made after this line, so that each sanitized program carries the same options.
    add_library(sanitizer_options OBJECT ${PROJECT_SOURCE_DIR}/tools/sanitizer/SanitizerOptions.cpp)
    link_libraries(sanitizer_options)
elseif(CORVANE_SANITIZER STREQUAL "thread")
    add_compile_options(-fsanitize=thread)
    add_link_options(-fsanitize=thread)
else()
    add_link_options(LINKER:-z,defs)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

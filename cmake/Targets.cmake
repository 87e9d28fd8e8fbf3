# Helpers that give every target the same shape.

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
set(CORVANE_STANDARD_HEADERS
    <algorithm> <array> <atomic> <chrono> <cmath> <cstdint> <filesystem> <functional> <map> <memory> <mutex> <optional>
    <set> <span> <string> <string_view> <thread> <unordered_map> <utility> <vector>)

add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_precompile_headers(precompiled PRIVATE ${CORVANE_STANDARD_HEADERS})

# corvane_sources(<variable> <folder>...): every C++ source in and below the folders.
function(corvane_sources variable)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

function(corvane_configure target)
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
    target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# corvane_module(<name> <source>...): objects that become part of whatever links the module directly.
function(corvane_module name)
    add_library(${name} OBJECT ${ARGN} ${PROJECT_BINARY_DIR}/precompiled.cpp)
    corvane_configure(${name})
endfunction()

function(corvane_program name)
    add_executable(${name} ${ARGN})
    corvane_configure(${name})
    # Programs load the built assets, so building one of them makes those first.
    if(NOT name STREQUAL "corvane-assets")
        add_dependencies(${name} assets)
    endif()
endfunction()

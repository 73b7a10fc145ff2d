# Checked builds, in a build folder of their own (scripts/sanitize.sh):
#   ORVANE_SANITIZERS  "address,undefined" or "thread": every target, JUCE included.
#   ORVANE_FUZZ        clang only: coverage for libFuzzer everywhere, and the fuzz targets.
set(ORVANE_SANITIZERS "" CACHE STRING "Sanitizers for a checked build (address,undefined or thread)")
option(ORVANE_FUZZ "Build the libFuzzer targets (clang)" OFF)

# Sized deallocation is on by default in GCC, which the normal build uses.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-fsized-deallocation>)
endif()

if(ORVANE_SANITIZERS)
    add_compile_options(-fsanitize=${ORVANE_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${ORVANE_SANITIZERS})
endif()

if(ORVANE_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "ORVANE_FUZZ needs clang (libFuzzer): -DCMAKE_CXX_COMPILER=clang++-14")
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# The plug-in module of a checked build takes the sanitizer runtime from the program that
# loads it, so it keeps references to it that only resolve at load time.
function(orvane_allow_sanitizer_runtime_from_host target)
    if(ORVANE_SANITIZERS OR ORVANE_FUZZ)
        target_link_options(${target} PRIVATE "-Wl,-z,undefs")
    endif()
endfunction()

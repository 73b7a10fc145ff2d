# libFuzzer targets (ORVANE_FUZZ, clang): each runs on its committed corpus in ctest, and
# scripts/fuzz.sh runs them for longer.

# The targets and their sources come from the table scripts/fuzz.sh reads too.
set(ORVANE_FUZZ_TARGETS)
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/targets.txt rows REGEX "^[a-z]")
foreach(row IN LISTS rows)
    string(REGEX MATCHALL "[^ \t]+" fields "${row}")
    list(GET fields 0 target)
    list(GET fields 1 ORVANE_FUZZ_SOURCE_${target})
    list(APPEND ORVANE_FUZZ_TARGETS ${target})
endforeach()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/targets.txt)

foreach(target ${ORVANE_FUZZ_TARGETS})
    add_executable(fuzz_${target} ${CMAKE_CURRENT_LIST_DIR}/${ORVANE_FUZZ_SOURCE_${target}})
    target_link_options(fuzz_${target} PRIVATE -fsanitize=fuzzer)
    target_include_directories(fuzz_${target} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../unit ${CMAKE_CURRENT_LIST_DIR}/..)
    if(target STREQUAL "path_file")
        target_link_libraries(fuzz_${target} PRIVATE orvane_hosting)
    elseif(target STREQUAL "preset_file")
        target_link_libraries(fuzz_${target} PRIVATE Orvane X11)
    else()
        # The engine's objects, with JUCE from the shared code.
        target_link_libraries(fuzz_${target} PRIVATE orvane_engine Orvane)
    endif()

    # Every input once: the seeds and every input that ever crashed a target. The preset
    # target opens the window, so it runs under Xvfb.
    set(display)
    if(target STREQUAL "preset_file")
        set(display xvfb-run -a -s "-screen 0 1920x1200x24")
    endif()
    add_test(NAME fuzz_replay_${target}
        COMMAND ${display} $<TARGET_FILE:fuzz_${target}> -runs=0 -timeout=30 -rss_limit_mb=3072
                ${CMAKE_CURRENT_LIST_DIR}/corpus/${target})
    set_tests_properties(fuzz_replay_${target} PROPERTIES
        ENVIRONMENT "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/lsan-suppressions.txt")
endforeach()

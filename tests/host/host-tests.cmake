# orvane-host's own pieces (timelines, plots, summaries, LV2 presets), linked from the
# hosting library that already compiles JUCE.
add_executable(orvane_host_tests
    host/main.cpp
    host/ChoiceArgumentTest.cpp
    host/GeneratedSignalTest.cpp
    host/IldPlotTest.cpp
    host/PassThroughCheckTest.cpp
    host/PathTimelineTest.cpp
    host/PlotImageTest.cpp
    host/ProgressModeTest.cpp
    host/RenderReportTest.cpp
    host/RunOutputsTest.cpp)
target_compile_definitions(orvane_host_tests PRIVATE ORVANE_LV2_URI="${ORVANE_LV2_URI}")
target_link_libraries(orvane_host_tests PRIVATE orvane_hosting GTest::gtest)
add_test(NAME host_tools COMMAND orvane_host_tests)

# Compares screenshots pixel by pixel, with the JUCE the hosting library already compiles.
add_executable(orvane_png_difference host/PngDifference.cpp)
target_link_libraries(orvane_png_difference PRIVATE orvane_hosting)

# The README's tables of SOFA import refusals are the ones the code gives.
add_test(NAME host_readme_messages
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/host/readme-messages.sh $<TARGET_FILE:orvane-host> ${CMAKE_SOURCE_DIR}/README.md)
# The README's counts in words are the plug-in's own.
add_test(NAME host_readme_counts
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/host/readme-counts.sh $<TARGET_FILE:orvane-host> ${ORVANE_BUNDLE_DIR}
            ${CMAKE_SOURCE_DIR}/README.md)

# The program as people use it, against the real bundle.
foreach(script render-feedback batch-render streaming-render info-and-plots output-places unreadable-states
               head-pose-render hrtf-interpolation hrtf-interpolation-measure command-line-refusals)
    string(REPLACE "-" "_" name "host_${script}")
    add_test(NAME ${name}
        COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/host/${script}.sh $<TARGET_FILE:orvane-host> ${ORVANE_BUNDLE_DIR})
endforeach()

# The version the project declares.
add_test(NAME host_version COMMAND orvane-host --version)
set_tests_properties(host_version PROPERTIES PASS_REGULAR_EXPRESSION "^orvane-host ${PROJECT_VERSION}\n$")

# The HRTF interpolation measurement's maths on signals whose answers are known.
add_test(NAME host_hrtf_measures COMMAND /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/host/hrtf-measures-test.py)

# A file replacement held open half way, for the test of what a killed writer leaves.
add_executable(orvane_held_write host/HeldWrite.cpp)
target_link_libraries(orvane_held_write PRIVATE orvane_hosting)
add_test(NAME host_abandoned_temporary_files
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/host/abandoned-temporary-files.sh $<TARGET_FILE:orvane-host> ${ORVANE_BUNDLE_DIR}
            $<TARGET_FILE:orvane_held_write>)

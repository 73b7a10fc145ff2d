# The Windows build's checks, run under Wine by scripts/windows/check.sh (the tests above run
# through the toolchain's emulator). The Linux build beside it is the reference its renders,
# imports, states, refusals and window pictures are compared with.

# SHA-256 of a file by another program: Linux's sha256sum, which Wine cannot start.
set_tests_properties(unit PROPERTIES ENVIRONMENT
    "GTEST_FILTER=-SofaImportIdentityTest.NamesTheProfileAfterTheFileAndHashesItsBytes")

# Windows repaint after their first frame, under Wine too.
target_sources(orvane_unit_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/VerticalBlankStandInTest.cpp)

set(ORVANE_LINUX_BUILD "${PROJECT_SOURCE_DIR}/build" CACHE PATH "The Linux build the Windows build is compared with")
set(ORVANE_VALIDATORS_DIR "${PROJECT_SOURCE_DIR}/../shared/tools" CACHE PATH "Folder of vst3-validator.exe")

# Compares two pictures of the window, with the JUCE the hosting library already compiles.
add_executable(orvane_frame_difference windows/FrameDifference.cpp)
target_link_libraries(orvane_frame_difference PRIVATE orvane_hosting)

# The scripts run the Windows programs through Wine themselves, beside the Linux ones; a
# check whose Linux reference is missing is skipped.
set(ORVANE_WINDOWS_CHECKS ${CMAKE_CURRENT_SOURCE_DIR}/windows)
set(ORVANE_WINDOWS_HOST $<TARGET_FILE:orvane-host>)
set(ORVANE_WINDOWS_BUNDLE $<TARGET_FILE_DIR:Orvane_VST3>/../..)
set(ORVANE_WINDOWS_CONVERTER $<TARGET_FILE:orvane-hrtf-convert>)
add_test(NAME windows_demo_renders
    COMMAND bash ${ORVANE_WINDOWS_CHECKS}/demo-renders.sh ${ORVANE_WINDOWS_HOST} ${ORVANE_WINDOWS_BUNDLE} ${ORVANE_LINUX_BUILD})
add_test(NAME windows_sofa_import
    COMMAND bash ${ORVANE_WINDOWS_CHECKS}/sofa-import.sh ${ORVANE_WINDOWS_HOST} ${ORVANE_WINDOWS_BUNDLE}
            ${ORVANE_WINDOWS_CONVERTER} ${ORVANE_LINUX_BUILD})
add_test(NAME windows_saved_states
    COMMAND bash ${ORVANE_WINDOWS_CHECKS}/saved-states.sh ${ORVANE_WINDOWS_HOST} ${ORVANE_WINDOWS_BUNDLE} ${ORVANE_LINUX_BUILD})
add_test(NAME windows_refusals
    COMMAND bash ${ORVANE_WINDOWS_CHECKS}/refusals.sh ${ORVANE_WINDOWS_HOST} ${ORVANE_WINDOWS_BUNDLE}
            ${ORVANE_WINDOWS_CONVERTER} ${ORVANE_LINUX_BUILD})
add_test(NAME windows_first_frames
    COMMAND bash ${ORVANE_WINDOWS_CHECKS}/first-frames.sh ${ORVANE_WINDOWS_HOST} ${ORVANE_WINDOWS_BUNDLE}
            $<TARGET_FILE:Orvane_Standalone> $<TARGET_FILE:orvane_frame_difference> ${ORVANE_LINUX_BUILD})
add_test(NAME windows_driven_window
    COMMAND bash ${ORVANE_WINDOWS_CHECKS}/driven-window.sh ${ORVANE_WINDOWS_HOST} ${ORVANE_WINDOWS_BUNDLE}
            ${PROJECT_SOURCE_DIR}/scripts/demo/circle-path.json ${ORVANE_LINUX_BUILD})
set_tests_properties(windows_demo_renders windows_sofa_import windows_saved_states windows_refusals windows_first_frames
                     windows_driven_window
    PROPERTIES SKIP_RETURN_CODE 77)

# Steinberg's validator for Windows on the bundle.
add_test(NAME windows_validator_vst3
    COMMAND bash ${ORVANE_WINDOWS_CHECKS}/run-validator.sh ${ORVANE_VALIDATORS_DIR} ${ORVANE_WINDOWS_BUNDLE})
set_tests_properties(windows_validator_vst3 PROPERTIES SKIP_RETURN_CODE 77)

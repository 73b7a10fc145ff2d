# Installing and packaging, into temporary folders only.
add_test(NAME install_and_package
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/install/install-and-package.sh ${PROJECT_BINARY_DIR}
            $<TARGET_FILE:orvane-host> ${ORVANE_LV2_URI} $<TARGET_FILE:orvane_bundle_tests>)

# A program started by name from another folder (as the Standalone app is, from its desktop
# entry) finds the SOFA reader beside itself: the unit tests' binary, through PATH.
add_test(NAME install_reader_beside_a_program_started_by_name
    COMMAND env PATH=$<TARGET_FILE_DIR:orvane_unit_tests> orvane_unit_tests
            --gtest_filter=IsolatedConversion.TheReadersResultIsTheConversionInThisProcess
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/install)

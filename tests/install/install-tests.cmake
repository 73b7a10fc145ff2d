# Installing and packaging, into temporary folders only.
add_test(NAME install_and_package
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/install/install-and-package.sh ${PROJECT_BINARY_DIR}
            $<TARGET_FILE:orvane-host> ${ORVANE_LV2_URI})

# The LV2 bundle: its description read by lilv, and renders in Ardour compared with the VST3's.
set(ORVANE_LV2_DIR "$<TARGET_FILE_DIR:Orvane_LV2>/..")
add_test(NAME lv2_bundle
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/lv2/lv2-bundle.sh ${ORVANE_LV2_DIR} ${ORVANE_LV2_URI}
            $<TARGET_FILE:orvane-host> ${ORVANE_BUNDLE_DIR})
add_test(NAME lv2_in_ardour
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/lv2/lv2-in-ardour.sh $<TARGET_FILE:orvane-host> ${ORVANE_BUNDLE_DIR}
            ${ORVANE_LV2_DIR})
set_tests_properties(lv2_bundle lv2_in_ardour PROPERTIES SKIP_RETURN_CODE 77)
